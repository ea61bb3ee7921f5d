#include "Tools/DataBuilder/BattleVehicle.h"

#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/SurfaceBody.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SkinnedModels.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using SystemField = ScriptRef<OrvexEngine::ParticleSystem> Game::PlayerVehicle::*;

// The drive turns the rig about the planet's centre by speed / radius degrees a second at full
// throttle: about 13 degrees a second on the surface.
constexpr float kVehicleSpeed = 400.0f;
constexpr float kBodyRadius = 1.0f;
// The feet sit fore and aft along the direction of travel.
constexpr float kFootReach = 1.0f;
// The weapon mount stands on the turret, above the hull: aiming turns it about its own z axis.
const Vector3f kMountPosition(0, 0.9f, 0);

// A particle system of the vehicle: where it sits on the rig and how it emits. Looping systems
// stream at `rate` a second; the others burst `burst` particles once.
struct Emission {
    const char* name;
    SystemField field;
    Vector3f position;
    bool looping;
    float rate;
    int burst;
    float lifetime;
    float speed;
    float size;
    float radius;
    ColorRGBA32 colour;
};

const ColorRGBA32 kDust(205, 170, 115, 255);
// The slow dust puffs under the hull; the fast sprays trail from the end that leads away from the
// direction of travel (forward throttle drives towards +x).
const Emission kSystems[] = {
    {"DustSlow", &Game::PlayerVehicle::dustSlow, {0, -0.9f, 0}, true, 8, 0, 0.7f, 0.6f, 0.5f, 0.6f, kDust},
    {"DustMedium", &Game::PlayerVehicle::dustMedium, {0, -0.9f, 0}, true, 20, 0, 0.8f, 1.2f, 0.7f, 0.8f, kDust},
    {"DustFastLeft", &Game::PlayerVehicle::dustFastLeft, {0.9f, -0.9f, 0}, true, 40, 0, 0.9f, 2.5f, 0.9f, 0.4f, kDust},
    {"DustFastRight", &Game::PlayerVehicle::dustFastRight, {-0.9f, -0.9f, 0}, true, 40, 0, 0.9f, 2.5f, 0.9f, 0.4f, kDust},
    {"StunEffect", &Game::PlayerVehicle::stunEffect, {0, 0.8f, 0}, true, 20, 0, 0.6f, 1.5f, 0.4f, 0.8f, {255, 220, 60, 255}},
    {"ShieldEffect", &Game::PlayerVehicle::shieldEffect, {0, 0, 0}, true, 30, 0, 0.5f, 0.3f, 0.6f, 1.4f, {110, 190, 255, 255}},
    {"HitEffect", &Game::PlayerVehicle::hitEffect, {0, 0, 0}, false, 0, 20, 0.4f, 6.0f, 0.5f, 0.5f, {255, 60, 40, 255}},
    {"DeathEffect", &Game::PlayerVehicle::deathEffect, {0, 0, 0}, false, 0, 40, 0.8f, 9.0f, 0.8f, 0.8f, {255, 110, 30, 255}},
    {"SpawnEffect", &Game::PlayerVehicle::spawnEffect, {0, 0, 0}, false, 0, 30, 0.7f, 4.0f, 0.6f, 1.0f, {200, 230, 255, 255}},
};

// Bones: the model, the chest (the upper body) and the turret on it. The wheels ride the model, so
// that the chest rocks on them.
ModelRecipe VehicleFigure() {
    enum { kModel, kChest, kTurret };
    ModelRecipe recipe{"VehicleFigure",
                       {{Names::kVehicleModelChild, -1, {}}, {Names::kVehicleMixChest, kModel, {}}, {kVehicleTurretChild, kChest, {0, 0.7f, 0}}},
                       {}};
    std::vector<ModelPart>& parts = recipe.parts;
    parts.push_back({PartShape::Box, Shade::Sun, kChest, -1, {0, -0.05f, 0}, {2.0f, 0.55f, 1.2f}, {}, {}});
    parts.push_back({PartShape::Box, Shade::Charcoal, kChest, -1, {0, 0.26f, 0}, {1.6f, 0.12f, 1.0f}, {}, {}});
    parts.push_back({PartShape::Box, Shade::Bone, kChest, -1, {1.0f, 0.0f, 0}, {0.06f, 0.15f, 0.8f}, {}, {}});
    parts.push_back({PartShape::Lathe, Shade::Sun, kTurret, -1, {0, 0.55f, 0}, {0.9f, 0.45f, 0.8f}, {}, DomeOutline()});
    parts.push_back({PartShape::Lathe, Shade::Steel, kTurret, -1, {0.6f, 0.62f, 0}, {0.16f, 0.8f, 0.16f}, {0, 0, -90}, CapsuleOutline(0.8f)});
    for (float x : {-0.65f, 0.65f})
        for (float z : {-0.5f, 0.5f}) {
            parts.push_back({PartShape::Lathe, Shade::Tyre, kModel, -1, {x, -0.68f, z}, {0.6f, 0.25f, 0.6f}, {90, 0, 0}, CylinderOutline()});
            parts.push_back({PartShape::Lathe, Shade::Steel, kModel, -1, {x, -0.68f, z}, {0.3f, 0.27f, 0.3f}, {90, 0, 0}, CylinderOutline()});
        }
    return recipe;
}

// The vehicle plays each when its moment comes.
ParticleSettings SettingsOf(const Emission& emission) {
    return {.cycleSeconds = emission.looping ? 1.0f : emission.lifetime, .looping = emission.looping, .playOnAwake = false,
            .lifetime = emission.lifetime, .speed = emission.speed, .size = emission.size, .rate = emission.rate,
            .burst = emission.burst, .radius = emission.radius, .colour = emission.colour};
}

bool AddParticleSystems(SceneBuild& scene, const BattleAssets& assets, GameObject& vehicle, Game::PlayerVehicle& player) {
    Material* material = AddParticleMaterial(scene, assets, "VehicleParticles");
    if (material == nullptr) return false;
    for (const Emission& emission : kSystems) {
        GameObject* object = scene.AddGameObject(emission.name, emission.position, 0, &vehicle);
        ParticleSystem* system = object != nullptr ? AddParticleSystem(scene, *object, SettingsOf(emission), *material) : nullptr;
        if (system == nullptr) return false;
        player.*emission.field = SceneBuild::Handle<OrvexEngine::ParticleSystem>(*system);
    }
    return true;
}

// The model child, whose clips the vehicle plays from its start; its chest, returned, is the
// upper body.
GameObject* AddVehicleModel(SceneBuild& scene, const BattleAssets& assets, GameObject& vehicle) {
    GameObject* model = scene.AddGameObject(Names::kVehicleModelChild, Vector3f(0, 0, 0), 0, &vehicle);
    std::vector<GameObject*> bones;
    if (model == nullptr || !AddSkinnedModel(scene, *model, VehicleFigure(), *assets.models.figure, bones) ||
        !AddClipAnimation(scene, *model, assets.clips.vehicle, false))
        return nullptr;
    return bones[1];
}

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<Game::PlayerVehicle> AddVehicle(SceneBuild& scene, const BattleAssets& assets, const Vector3f& position, GameObject*& vehicle) {
    using namespace ORVEX_FILE_ID;
    vehicle = scene.AddGameObject("Vehicle", position);
    GameObject* upperBody = vehicle != nullptr ? AddVehicleModel(scene, assets, *vehicle) : nullptr;
    GameObject* front = upperBody != nullptr ? scene.AddGameObject("FrontFoot", Vector3f(kFootReach, 0, 0), 0, vehicle) : nullptr;
    GameObject* rear = front != nullptr ? scene.AddGameObject("RearFoot", Vector3f(-kFootReach, 0, 0), 0, vehicle) : nullptr;
    GameObject* mount = rear != nullptr ? scene.AddGameObject("WeaponMount", kMountPosition, 0, vehicle) : nullptr;
    SphereCollider* collider = mount != nullptr ? scene.AddComponent<SphereCollider>(*vehicle, kClassSphereCollider) : nullptr;
    Rigidbody* body = collider != nullptr ? scene.AddComponent<Rigidbody>(*vehicle, kClassRigidbody) : nullptr;
    if (body == nullptr || !SetTagByName(*vehicle, Names::kPlayerTag)) return nullptr;
    collider->SetRadius(kBodyRadius);
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
    ScriptRef<Game::SurfaceBody> surface = scene.AddScript<Game::SurfaceBody>(*vehicle);
    ScriptRef<Game::PlayerVehicle> player = surface ? scene.AddScript<Game::PlayerVehicle>(*vehicle) : nullptr;
    if (!player || !AddParticleSystems(scene, assets, *vehicle, *player)) return nullptr;
    player->rig = TransformHandle(*vehicle);
    player->aimPivot = TransformHandle(*mount);
    player->speedFactor = kVehicleSpeed;
    player->upperBody = TransformHandle(*upperBody);
    player->frontFoot = TransformHandle(*front);
    player->rearFoot = TransformHandle(*rear);
    return player;
}
