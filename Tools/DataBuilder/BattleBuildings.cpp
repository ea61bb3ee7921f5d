#include "Tools/DataBuilder/BattleBuildings.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingFx.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

struct BuildingPlace {
    const char* name;
    float angle;   // degrees, as the enemies' orbit angles count them
};
constexpr BuildingPlace kBuildings[] = {{"Building1", 60.0f}, {"Building2", 240.0f}};
constexpr float kBuildingSize = 3.0f;
// Each building's one block counts once in the manager's total, which sizes the display's step bar.
constexpr int32_t kBlockValue = 1;

// A glow that never stops on its own: sparks rising off the roof, slow and few for the normal
// state, fast and many for the alert.
struct GlowShape {
    const char* name;
    float rate;
    float speed;
    float lifetime;
    float size;
};
constexpr GlowShape kNormalGlow{"NormalEffect", 6.0f, 1.5f, 1.2f, 0.6f};
constexpr GlowShape kAlertGlow{"AlertEffect", 30.0f, 5.0f, 0.6f, 0.9f};
// Above the roof, in the building's own (scaled) space.
const Vector3f kGlowPlace(0.0f, 0.6f, 0.0f);

// The building's Fx plays it: nothing starts it when the scene loads.
ParticleSystem* AddGlow(SceneBuild& scene, GameObject& building, const GlowShape& shape, Material& sparks) {
    GameObject* object = scene.AddGameObject(shape.name, kGlowPlace, 0, &building);
    const ParticleSettings glow{.cycleSeconds = 5.0f, .looping = true, .playOnAwake = false, .lifetime = shape.lifetime,
                                .speed = shape.speed, .size = shape.size, .rate = shape.rate, .burst = 0, .radius = 0.3f};
    return object != nullptr ? AddParticleSystem(scene, *object, glow, sparks) : nullptr;
}

bool AddFx(SceneBuild& scene, const BattleAssets& assets, GameObject& building) {
    ScriptRef<Game::BuildingFx> fx = scene.AddScript<Game::BuildingFx>(building);
    ParticleSystem* normal = fx ? AddGlow(scene, building, kNormalGlow, *assets.buildingSparks) : nullptr;
    ParticleSystem* alert = normal != nullptr ? AddGlow(scene, building, kAlertGlow, *assets.deathSparks) : nullptr;
    if (alert == nullptr) return false;
    fx->NormalEffect = SceneBuild::Handle<OrvexEngine::ParticleSystem>(*normal);
    fx->AlertEffect = SceneBuild::Handle<OrvexEngine::ParticleSystem>(*alert);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddBuildings(SceneBuild& scene, const BattleAssets& assets, float planetRadius) {
    using namespace ORVEX_FILE_ID;
    GameObject* managerObject = scene.AddGameObject("Buildings");
    ScriptRef<Game::BuildingManager> manager = managerObject != nullptr ? scene.AddScript<Game::BuildingManager>(*managerObject) : nullptr;
    if (!manager) return nullptr;
    for (int i = 0; i < int(std::size(kBuildings)); ++i) {
        const BuildingPlace& place = kBuildings[i];
        // A building takes its angle from its parent's roll when it wakes.
        GameObject* pivot = scene.AddGameObject((std::string(place.name) + "Pivot").c_str(), Vector3f(0, 0, 0), 0, managerObject);
        GameObject* object = pivot != nullptr ? scene.AddGameObject(place.name, Vector3f(0, planetRadius + 1.5f, 0), 0, pivot) : nullptr;
        ScriptRef<Game::Building> building = object != nullptr ? scene.AddScript<Game::Building>(*object) : nullptr;
        if (!building || !AddPrimitive(scene, *object, *assets.cube, *assets.building) || !AddFx(scene, assets, *object)) return nullptr;
        pivot->GetTransformPtr()->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), place.angle * kPI / 180.0f));
        object->GetTransformPtr()->SetLocalScale(Vector3f(kBuildingSize, kBuildingSize, kBuildingSize));
        building->BuildingId = i + 1;
        building->BlockValue = kBlockValue;
        manager->Buildings->Add(building);
    }
    return managerObject;
}
