/*
 * Builds a one-level data folder for agents to walk in: a navigation mesh asset is filed among
 * level 0's shared assets, and the level's settings object points at it. The entry function gives
 * the level builder a callback, which sets up the scripts and the scene, adds the contents through
 * helpers that return null or false on failure, and finishes the scene only when everything was
 * made. The mesh comes first, because the settings object is added only once there is a mesh to
 * refer to.
 */
#include "Tools/DataBuilder/NavigationScene.h"

#include <vector>

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/NavTileSetWriter.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace NavigationScene;

// With this width the two tiles meet at x = 20, so the link's ends at x = 18 and x = 22 lie 2 m to
// either side of the border, one on each tile.
constexpr float kTileSize = 20.0f;
constexpr int kCells = 4;

// The ground x 0..20 and the ledge x 20..40: their border lies 3 m apart in height, so no walk
// crosses it.
NavMesh* MakeIslands(BuildObjects& objects, BuildObjectTable& table) {
    // The tile size goes in before the tiles, because NavGridTile is handed the set itself.
    NavAuthoredTileSet set;
    set.tileWidth = kTileSize;
    set.tileDepth = kTileSize;
    set.tiles = {NavGridTile(set, 0, 0, kCells, 0.0f), NavGridTile(set, 1, 0, kCells, kLedgeHeight)};
    std::vector<uint8_t> blob;
    std::string error;
    if (!WriteNavTileSet(set, blob, error)) {
        ErrorString("The navigation islands cannot be written: " + error);
        return nullptr;
    }
    NavMesh* navMesh = objects.Make<NavMesh>(kClassNavMesh);
    // The mesh takes the first extra path ID of the shared assets; the scripts are numbered from
    // the next one, so the two do not collide.
    if (navMesh == nullptr || !table.Assign(*navMesh, LevelSharedAssetsFileName(0), kExtraAssetPathID)) return nullptr;
    navMesh->SetName("NavigationIslands");
    navMesh->SetMeshData(blob.data(), blob.size());
    return navMesh;
}

NavMeshAgent* AddAgent(SceneBuild& scene, const char* name, const Vector3f& position) {
    GameObject* object = scene.AddGameObject(name, position);
    return object != nullptr ? scene.AddComponent<NavMeshAgent>(*object, kClassNavMeshAgent) : nullptr;
}

// The link holds the transforms of two objects of its own rather than positions, so both ends must
// exist before it is made.
bool AddLink(SceneBuild& scene) {
    GameObject* start = scene.AddGameObject("LinkStart", kLinkStart);
    GameObject* end = scene.AddGameObject("LinkEnd", kLinkEnd);
    GameObject* object = start != nullptr && end != nullptr ? scene.AddGameObject("Link") : nullptr;
    OffMeshLink* link = object != nullptr ? scene.AddComponent<OffMeshLink>(*object, kClassOffMeshLink) : nullptr;
    if (link == nullptr) return false;
    link->SetStart(start->GetTransformPtr());
    link->SetEnd(end->GetTransformPtr());
    return true;
}

bool AddCrate(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject(kCrate, kCrateStart);
    NavMeshObstacle* crate = object != nullptr ? scene.AddComponent<NavMeshObstacle>(*object, kClassNavMeshObstacle) : nullptr;
    if (crate == nullptr) return false;
    crate->SetCarve(true);
    // Centred on z = 17, the crate spans z 15.5 to 18.5, clear of the straight line along z = 10
    // from the first agent to the link's start.
    crate->SetRadius(kCrateHalfSize);
    crate->SetHeight(1.0f);
    return true;
}

bool AddScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table) {
    NavMesh* navMesh = MakeIslands(objects, table);
    NavMeshSettings* settings = navMesh != nullptr ? scene.AddLevelObject<NavMeshSettings>(kClassNavMeshSettings) : nullptr;
    if (settings == nullptr) return false;
    settings->SetNavMesh(navMesh);
    // The second agent is made only after the first, so one null check covers both. The first
    // keeps the component's own defaults.
    NavMeshAgent* second = AddAgent(scene, kFirstAgent, kFirstAgentStart) != nullptr ? AddAgent(scene, kSecondAgent, kSecondAgentStart) : nullptr;
    if (second == nullptr) return false;
    // Small and quick to stop, so that it halts at its stopping distance.
    second->SetStoppingDistance(kSecondAgentStoppingDistance);
    second->SetRadius(0.2f);
    second->SetAcceleration(100.0f);
    return AddLink(scene) && AddCrate(scene);
}

}}  // namespace ::ORVEX_FILE_ID

bool RunNavigationDataFolderBuild(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    const LevelScenes levels = {LevelScenePath(kSceneName)};
    return RunLevelsDataFolderBuild(folder, levels, [&](BuildObjects& objects, BuildObjectTable& table) {
        BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID + 1);
        SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
        return AddScene(scene, objects, table) && scene.Finish();
    });
}
