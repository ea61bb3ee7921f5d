/*
 * Assembles the common parts of the battle's prefabs by adding objects and components to a scene
 * under construction. Enemy roots and shots both stand on the trigger body, and shots and cube
 * parts get their size from the transform's scale. The handles turn built objects into references
 * that script fields can hold, as the spawn pool does for its prefabs. Nothing added before a
 * failure is taken back here.
 */
#include "Tools/DataBuilder/BattlePrefabParts.h"

#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/ModelEventRelay.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SkinnedModels.h"

namespace Names = Game::Names;

// The radius is in the object's own space, so a scale set on the object later also scales the
// trigger.
bool AddTriggerBody(SceneBuild& scene, GameObject& object, float radius) {
    SphereCollider* collider = scene.AddComponent<SphereCollider>(object, kClassSphereCollider);
    Rigidbody* body = scene.AddComponent<Rigidbody>(object, kClassRigidbody);
    if (collider == nullptr || body == nullptr) return false;
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return true;
}

// `model` can be set even when the result is null, since later steps may still fail; callers must
// test the returned root.
GameObject* AddEnemyRoot(SceneBuild& scene, const BattleAssets& assets, const char* name, float size, bool shooter,
                         GameObject*& model, EnemyLook look) {
    GameObject* root = scene.AddGameObject(name);
    model = root != nullptr ? scene.AddGameObject(Names::kVehicleModelChild, Vector3f(0, 0, 0), 0, root) : nullptr;
    std::vector<GameObject*> bones;
    // The null test on the model also covers a missing root, so it has to come first. The relay
    // sits on the model, not the root, because animation events reach only scripts on the object
    // that plays the clip.
    if (model == nullptr || !SetTagByName(*root, Names::kEnemyTag) || !AddTriggerBody(scene, *root, size) ||
        !AddSkinnedModel(scene, *model, EnemyFigure(size, shooter, look), *assets.models.figure, bones) ||
        !scene.AddScript<Game::ModelEventRelay>(*model))
        return nullptr;
    // A copy, so that adding the shooter's clips leaves the shared enemy list as it was for the
    // next enemy.
    std::vector<AnimationClip*> clips = assets.clips.enemy;
    if (shooter) clips.insert(clips.end(), assets.clips.shooter.begin(), assets.clips.shooter.end());
    return AddClipAnimation(scene, *model, clips, true) ? root : nullptr;
}

GameObject* AddShot(SceneBuild& scene, const BattleAssets& assets, const char* name, float size, Material& colour) {
    GameObject* shot = scene.AddGameObject(name);
    if (shot == nullptr || !AddTriggerBody(scene, *shot, 0.5f) || !AddPrimitive(scene, *shot, *assets.sphere, colour))
        return nullptr;
    // The scale sizes sphere and trigger together: at size 0.4 the trigger's radius of 0.5 becomes
    // 0.2 in the world.
    shot->GetTransformPtr()->SetLocalScale(Vector3f(size, size, size));
    return shot;
}

bool AddShieldContact(SceneBuild& scene, GameObject& shot) {
    GameObject* contact = scene.AddGameObject("ShieldContact", Vector3f(0, 0, 0), Names::kShieldContactLayer, &shot);
    // Solid and switched on, unlike the shot's own trigger. As a child it takes on the shot's
    // scale, so its radius of 0.5 keeps matching the trigger's, and with no body of its own it
    // belongs to the shot's kinematic one.
    return contact != nullptr && AddSphereCollider(scene, *contact, 0.5f, false, true) != nullptr;
}

GameObject* AddCubePart(SceneBuild& scene, const BattleAssets& assets, GameObject& parent, const char* name, const Vector3f& at,
                        const Vector3f& size, Material& look) {
    GameObject* part = scene.AddGameObject(name, at, 0, &parent);
    if (part == nullptr || !AddPrimitive(scene, *part, *assets.cube, look)) return nullptr;
    // The scale stretches anything hung below the part as well, so further parts belong under
    // `parent`.
    part->GetTransformPtr()->SetLocalScale(size);
    return part;
}

SphereCollider* AddSphereCollider(SceneBuild& scene, GameObject& object, float radius, bool trigger, bool enabled) {
    SphereCollider* collider = scene.AddComponent<SphereCollider>(object, kClassSphereCollider);
    if (collider == nullptr) return nullptr;
    collider->SetRadius(radius);
    collider->SetIsTrigger(trigger);
    collider->SetEnabled(enabled);
    return collider;
}

ScriptRef<OrvexEngine::Transform> TransformHandle(GameObject& object) {
    return SceneBuild::Handle<OrvexEngine::Transform>(*object.GetTransformPtr());
}

ScriptRef<OrvexEngine::GameObject> ObjectHandle(GameObject& object) { return SceneBuild::Handle<OrvexEngine::GameObject>(object); }

// Every prefab gets an entry of its own, so 3 prefabs with a preload of 4 ask for 12 instances.
// Prefabs must not be null; an empty list still gives a valid, empty pool.
bool AddSpawnPool(SceneBuild& scene, const char* name, const std::vector<GameObject*>& prefabs, int preload) {
    GameObject* object = scene.AddGameObject((std::string(name) + "Pool").c_str());
    ScriptRef<Plugins::SpawnPool> pool = object != nullptr ? scene.AddScript<Plugins::SpawnPool>(*object) : nullptr;
    if (!pool) return false;
    pool->poolName = ScriptString::FromUtf8(name);
    for (GameObject* prefab : prefabs) {
        ScriptRef<Plugins::PrefabPool> prefabPool = New<Plugins::PrefabPool>();
        prefabPool->prefab = TransformHandle(*prefab);
        prefabPool->preloadCount = preload;
        pool->configuredPrefabPools->Add(prefabPool);
    }
    return true;
}

// Children are not searched and the class must match exactly, so an enemy root, whose figure is on
// its model child, gives null.
MeshRenderer* RendererOf(GameObject& object) {
    for (int i = 0; i < object.GetComponentCount(); ++i)
        if (object.GetComponentClassIDAtIndex(i) == kClassMeshRenderer) return static_cast<MeshRenderer*>(object.GetComponentPtrAtIndex(i));
    return nullptr;
}

bool AddToLevelPreload(const BuildObjectTable& table, const std::vector<Object*>& objects) {
    const std::vector<Object*> shared = table.ObjectsOf(LevelSharedAssetsFileName(0));
    // The class test is what makes the cast below valid, and the empty test must precede
    // `front()`. On false nothing has been added. Objects are appended without looking for
    // duplicates, so each should be passed once.
    if (shared.empty() || shared.front()->GetClassID() != kClassPreloadData) return false;
    PreloadData& preload = *static_cast<PreloadData*>(shared.front());
    for (Object* object : objects) preload.m_Assets.push_back(PPtr<Object>(object));
    return true;
}
