/*
 * Builds a one-level data folder for a networked session: a spawnable prefab among the shared
 * assets, and a level holding the session's script, a crate and a ball, each object with a network
 * view. The prefab is made first, because both the level's network manager and the session's
 * script must refer to it. The level's own objects follow, and a failure at any step makes the
 * callback return false.
 */
#include "Tools/DataBuilder/NetworkSessionScene.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SampleScripts/SampleNetworkSession.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// The prefab after the scripts the build files among the shared assets.
constexpr int kPrefabPathID = kExtraAssetPathID + 100;

// Numbering starts at 1 because AddView takes 0 to mean that no scene ID is to be set. Each view
// in the level needs a number of its own here.
enum SceneViewID : uint32_t { kSessionView = 1, kCrateView, kBallView };

// Adds a view that watches `observed`, which may be null for a view that synchronises no state.
// With sceneID 0 the view ID is left untouched, as for the prefab, whose copies come into being at
// run time and cannot share one fixed ID.
NetworkView* AddView(SceneBuild& scene, GameObject& object, Component* observed, int synchronization, uint32_t sceneID) {
    NetworkView* view = scene.AddComponent<NetworkView>(object, kClassNetworkView);
    if (view == nullptr) return nullptr;
    view->SetObserved(observed);
    view->SetStateSynchronization(synchronization);
    if (sceneID != 0) view->SetViewID(NetworkViewID::Scene(0, sceneID));
    return view;
}

GameObject* AddSpawnPrefab(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    // This second SceneBuild files its objects in the shared assets instead of the level, starting
    // at the prefab's path ID. It has a Finish of its own, which must succeed before the prefab is
    // handed out.
    SceneBuild prefabs(objects, table, scripts, 0, LevelSharedAssetsFileName(0), kPrefabPathID);
    GameObject* spawn = prefabs.AddGameObject("NetworkSpawn");
    if (spawn == nullptr ||
        AddView(prefabs, *spawn, spawn->QueryComponentExactClassID(kClassTransform), NetworkView::kSyncReliableDelta, 0) == nullptr ||
        !prefabs.Finish())
        return nullptr;
    return spawn;
}

// Looks through the objects already filed under level 0, so the network manager must be in the
// table before this runs. The first manager found gets the prefab and the search ends; finding
// none is logged and fails the build.
bool RegisterNetworkPrefab(const BuildObjectTable& table, GameObject& prefab) {
    for (Object* object : table.ObjectsOf(LevelFileName(0)))
        if (object->GetClassID() == kClassNetworkManager) {
            // The GUID is the key the prefab is entered under, taken from the header's four words
            // so that other code can name the same prefab.
            static_cast<NetworkManager*>(object)->SetNetworkPrefab(
                NetworkAssetGUID{{kNetworkSpawnGUID[0], kNetworkSpawnGUID[1], kNetworkSpawnGUID[2], kNetworkSpawnGUID[3]}}, &prefab);
            return true;
        }
    ErrorString("The network session's folder has no network manager");
    return false;
}

// The session's view observes nothing and has synchronisation off: it is there for the script's
// calls, not for state.
bool AddSession(SceneBuild& scene, GameObject& spawn) {
    GameObject* session = scene.AddGameObject("NetworkSession");
    if (session == nullptr || AddView(scene, *session, nullptr, NetworkView::kSyncOff, kSessionView) == nullptr) return false;
    ScriptRef<SampleScripts::SampleNetworkSession> script = scene.AddScript<SampleScripts::SampleNetworkSession>(*session);
    if (!script) return false;
    // The script gets a handle to the prefab itself, the same object the manager has under the
    // GUID.
    script->spawnPrefab = SceneBuild::Handle<OrvexEngine::GameObject>(spawn);
    return true;
}

bool AddCrateAndBall(SceneBuild& scene) {
    GameObject* crate = scene.AddGameObject("NetworkCrate");
    if (crate == nullptr || AddView(scene, *crate, crate->QueryComponentExactClassID(kClassTransform), NetworkView::kSyncReliableDelta, kCrateView) == nullptr)
        return false;
    GameObject* ball = scene.AddGameObject("NetworkBall", Vector3f(0, 0, 5));
    Rigidbody* body = ball != nullptr ? scene.AddComponent<Rigidbody>(*ball, kClassRigidbody) : nullptr;
    if (body == nullptr) return false;
    // Only the state it is sent moves it on the client.
    body->SetUseGravity(false);
    // No property of the collider is set, so the plain Component type is enough here. The view
    // observes the body, where the crate's observes the transform.
    return scene.AddComponent<Component>(*ball, kClassSphereCollider) != nullptr &&
           AddView(scene, *ball, body, NetworkView::kSyncUnreliable, kBallView) != nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

bool RunNetworkSessionDataFolderBuild(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    const LevelScenes levels = {LevelScenePath(kNetworkSessionScene)};
    return RunLevelsDataFolderBuild(folder, levels, [&](BuildObjects& objects, BuildObjectTable& table) {
        // The scripts are numbered from the first extra path ID and the prefab starts 100 further
        // on, which bounds the room the scripts have.
        BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
        GameObject* spawn = AddSpawnPrefab(objects, table, scripts);
        if (spawn == nullptr || !RegisterNetworkPrefab(table, *spawn)) return false;
        SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
        return AddSession(scene, *spawn) && AddCrateAndBall(scene) && scene.Finish();
    });
}
