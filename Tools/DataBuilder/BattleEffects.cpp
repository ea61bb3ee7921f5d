#include "Tools/DataBuilder/BattleEffects.h"

#include "Managed/Game/PooledParticleEffect.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// What tells a hit from a death: the burst's size and spread and how long it shows.
struct BurstShape {
    const char* name;
    int sparks;
    float seconds;
    float speed;
    float sparkSize;
    float flashSize;
};

// The director places a hit 4 units in front of the enemy as the camera sees it; a death's flash
// covers the enemy where it was.
constexpr BurstShape kHitBurst{"HitEffect", 12, 0.35f, 6.0f, 1.0f, 1.2f};
constexpr BurstShape kDeathBurst{"DeathEffect", 30, 0.6f, 10.0f, 1.5f, 3.0f};

// One burst at the start of a short cycle that does not loop, its sparks flying out of a sphere.
ParticleSettings BurstOf(const BurstShape& shape) {
    return {.cycleSeconds = shape.seconds, .looping = false, .playOnAwake = true, .lifetime = shape.seconds, .speed = shape.speed,
            .size = shape.sparkSize, .rate = 0.0f, .burst = shape.sparks, .radius = 0.5f};
}

GameObject* AddBurst(SceneBuild& scene, const BattleAssets& assets, const BurstShape& shape, Material& flashGlow, Material& sparks) {
    GameObject* effect = scene.AddGameObject(shape.name);
    GameObject* flash = effect != nullptr ? scene.AddGameObject("Flash", Vector3f(0, 0, 0), 0, effect) : nullptr;
    ParticleSystem* system = flash != nullptr ? AddParticleSystem(scene, *effect, BurstOf(shape), sparks) : nullptr;
    // The burst hands itself back to the pool it came from once its sparks are gone.
    if (system == nullptr || !AddPrimitive(scene, *flash, *assets.sphere, flashGlow) || !scene.AddScript<Game::PooledParticleEffect>(*effect))
        return nullptr;
    flash->GetTransformPtr()->SetLocalScale(Vector3f(shape.flashSize, shape.flashSize, shape.flashSize));
    return effect;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddBattleEffects(SceneBuild& prefabs, const BattleAssets& assets, BattleEffects& made) {
    using namespace ORVEX_FILE_ID;
    // A hit bursts in the colour of the shot that made it; a death in the fire's.
    made.hit = AddBurst(prefabs, assets, kHitBurst, *assets.shot, *assets.hitSparks);
    made.death = made.hit != nullptr ? AddBurst(prefabs, assets, kDeathBurst, *assets.spark, *assets.deathSparks) : nullptr;
    return made.death != nullptr;
}

void GiveDirectorEffects(Game::WaveDirector& director, const BattleEffects& effects) {
    auto systemOf = [](GameObject& effect) {
        return SceneBuild::Handle<OrvexEngine::ParticleSystem>(*effect.QueryComponentExactClassID(kClassParticleSystem));
    };
    director.hitEffectPrefab = systemOf(*effects.hit);
    director.deathEffectPrefab = systemOf(*effects.death);
}
