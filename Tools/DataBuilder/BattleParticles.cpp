/*
 * Places particle components on scene objects and fills in their settings, for both the legacy
 * classes and the newer particle system. The legacy parts and a glow material are joined into the
 * trail object, while the newer system takes its material from the caller. Failure comes back as
 * null or false, and what was added before it stays in the scene.
 */
#include "Tools/DataBuilder/BattleParticles.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/TrailEmitter.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/SceneBuild.h"

// Each part is tried only when the one before it was placed, so a renderer that is not null proves
// all three are there. After a false result `parts` may still hold the emitter or the animator.
bool AddLegacyParticles(SceneBuild& scene, GameObject& object, LegacyParticles& parts) {
    parts.emitter = scene.AddComponent<EllipsoidParticleEmitter>(object, kClassEllipsoidParticleEmitter);
    parts.animator = parts.emitter != nullptr ? scene.AddComponent<ParticleAnimator>(object, kClassParticleAnimator) : nullptr;
    parts.renderer = parts.animator != nullptr ? scene.AddComponent<ParticleRenderer>(object, kClassParticleRenderer) : nullptr;
    return parts.renderer != nullptr;
}

Material* AddParticleMaterial(SceneBuild& scene, const BattleAssets& assets, const char* name) {
    Material* material = scene.AddLevelObject<Material>(kClassMaterial);
    if (material == nullptr) return nullptr;
    material->SetName(name);
    material->SetShader(assets.shaders.particleGlow);
    // Entries are keyed by the index of the property's name, not its text, and writing through
    // this reference changes the material itself.
    auto& properties = material->GetSavedProperties();
    properties.m_Colors[Quillet::FastPropertyName("_TintColor").index] = ColorRGBAf(1, 1, 1, 1);
    properties.m_TexEnvs[Quillet::FastPropertyName("_MainTex").index].m_Texture = PPtr<Texture>(assets.textures.glow);
    return material;
}

GameObject* AddTrailEmitter(SceneBuild& scene, const BattleAssets& assets) {
    GameObject* object = scene.AddGameObject(Game::Names::kTrailEmitterObject);
    LegacyParticles parts;
    Material* material =
        object != nullptr && AddLegacyParticles(scene, *object, parts) ? AddParticleMaterial(scene, assets, "TrailParticles") : nullptr;
    // A null material stands for every earlier failure: no object, a missing particle part or no
    // material. Past this test the object and its parts need no further checks.
    if (material == nullptr || !scene.AddScript<Game::TrailEmitter>(*object)) return nullptr;
    // The trail behaviour places every particle; the emitter only keeps them, in the world.
    parts.emitter->emit = false;
    parts.emitter->useWorldSpace = true;
    // Each particle keeps the colour it was shed in until its life runs out.
    parts.animator->doesAnimateColor = false;
    parts.renderer->SetMaterialCount(1);
    parts.renderer->SetMaterial(PPtr<Material>(material), 0);
    return object;
}

ParticleSystem* AddParticleSystem(SceneBuild& scene, GameObject& object, const ParticleSettings& settings, Material& material) {
    ParticleSystem* system = scene.AddComponent<ParticleSystem>(object, kClassParticleSystem);
    ParticleSystemRenderer* renderer =
        system != nullptr ? scene.AddComponent<ParticleSystemRenderer>(object, kClassParticleSystemRenderer) : nullptr;
    if (renderer == nullptr) return nullptr;
    ParticleSystemMainSettings& main = system->GetSettings();
    main.lengthInSec = settings.cycleSeconds;
    main.looping = settings.looping;
    main.playOnAwake = settings.playOnAwake;
    main.moveWithTransform = false;
    InitialModule& initial = system->GetInitialModule();
    initial.startLifetime.scalar = settings.lifetime;
    initial.startSpeed.scalar = settings.speed;
    initial.startSize.scalar = settings.size;
    initial.startColor.maxColor = settings.colour;
    EmissionModule& emission = system->GetEmissionModule();
    emission.rate.scalar = settings.rate;
    // With rate 5, burst 10 and a looping cycle of 2 seconds, each cycle sheds 10 particles at
    // once and about 10 more over its length. The count is kept in 16 bits, so `burst` must not
    // exceed 65535.
    if (settings.burst > 0) {
        emission.m_BurstCount = 1;
        emission.burstTimes[0] = 0.0f;
        emission.burstCounts[0] = uint16_t(settings.burst);
    }
    ShapeModule& shape = system->GetShapeModule();
    shape.type = kShapeSphere;
    shape.radius = settings.radius;
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(&material), 0);
    return system;
}
