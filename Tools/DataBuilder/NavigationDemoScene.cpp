/*
 * Builds the data folder of a one-level navigation demo: agents, a wall with a gap that a carving
 * crate shuttles in, and an off-mesh link up to a ledge. The mesh is baked first, and the scene
 * callback picks up the mesh and the link's reference through captured variables. The visible
 * boxes are made separately from the baked polygons, so the constants both use must agree. Each
 * step reports failure by null or false, which stops the steps after it.
 */
#include "Tools/DataBuilder/NavigationDemoScene.h"

#include <string>
#include <vector>

#include "Managed/Game/Demos/CrowdDirector.h"
#include "Managed/Game/Demos/HoleWatch.h"
#include "Managed/OrvexEngine/NavMeshAgent.h"
#include "Managed/TestTools/Samples/ShuttleDemo.h"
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
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/PhysicsDemoParts.h"
#include "Tools/DataBuilder/NavMeshBake.h"
#include "Tools/DataBuilder/NavTileSetWriter.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using Agents = ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::NavMeshAgent>>>;

// Two tiles across, two of ground and one of ledge deep, each of three by three squares.
constexpr float kTileSize = 12.0f;
constexpr int kTilesAcross = 2;
constexpr int kCells = 3;
constexpr float kAgentRadius = 0.4f;
constexpr float kAgentSpeed = 4.0f;
// Re-carved once it has moved this far.
constexpr float kCrateMoveThreshold = 0.3f;
constexpr float kCrateHeight = 1.0f;
// From the ground's left side to the gap the crate shuttles in.
const Vector3f kWallCentre(7.0f, 1.0f, 10.0f);
// Covers x 0 to 14 and z 9.5 to 10.5 on ground 24 wide, so the gap runs from x = 14 to 24.
const Vector3f kWallHalfSize(7.0f, 1.0f, 0.5f);
// Up the cliff at the ground's far side onto the ledge.
const Vector3f kLinkStart(6.0f, 0.0f, 22.5f);
// The ledge's tiles begin at z = 24, so the link starts 1.5 before the cliff and lands 1.5 beyond
// it.
const Vector3f kLinkEnd(6.0f, kNavigationDemoLedgeHeight, 25.5f);
// Index into the tile list, which is filled row by row, two to a row. The link starts at x = 6, z
// = 22.5, which is column 0 of row 1: 1 * 2 + 0 = 2. If the start moves to another cell this must
// follow, or the bake refuses the link as starting outside its tile.
constexpr int kLinkTile = 2;

// A null entry is a colour that could not be made. The scene steps dereference these pointers, so
// AllMade has to pass first.
struct Looks {
    Material* ground = nullptr;
    Material* ledge = nullptr;
    Material* wall = nullptr;
    Material* crate = nullptr;
    Material* agent = nullptr;
    Material* link = nullptr;
};

// The colours are matched to the members of Looks by position alone, so both orders must change
// together.
Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    return {assets.Colour(objects, "Ground", ColorRGBAf(0.3f, 0.36f, 0.3f, 1)),
            assets.Colour(objects, "Ledge", ColorRGBAf(0.42f, 0.42f, 0.52f, 1)),
            assets.Colour(objects, "Wall", ColorRGBAf(0.62f, 0.62f, 0.62f, 1)),
            assets.Colour(objects, "Crate", ColorRGBAf(0.9f, 0.45f, 0.15f, 1)),
            assets.Colour(objects, "Agent", ColorRGBAf(0.95f, 0.85f, 0.2f, 1)),
            assets.Colour(objects, "LinkEnd", ColorRGBAf(0.2f, 0.85f, 0.9f, 1))};
}

// A material added to Looks has to be added to this list too, or its failure goes unnoticed.
bool AllMade(const Looks& looks) {
    for (Material* look : {looks.ground, looks.ledge, looks.wall, looks.crate, looks.agent, looks.link})
        if (look == nullptr) return false;
    return true;
}

// The ground's tiles, the ledge's beyond them with the link up to it, and the wall cut out.
NavMesh* BakeLevelMesh(BuildObjects& objects, DemoAssets& assets, uint32_t& linkRef) {
    // The tile size is set before the loop because NavGridTile works out world positions from it.
    // The tile and polygon maximums stay 0 and are derived from the six tiles.
    NavAuthoredTileSet set;
    set.tileWidth = kTileSize;
    set.tileDepth = kTileSize;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < kTilesAcross; ++column)
            set.tiles.push_back(NavGridTile(set, column, row, kCells, row == 2 ? kNavigationDemoLedgeHeight : 0.0f));
    // Keeps the defaults for the rest: usable in both directions, radius 0.5, area 0.
    NavAuthoredOffMeshLink link;
    link.start = kLinkStart;
    link.end = kLinkEnd;
    set.tiles[kLinkTile].offMeshLinks.push_back(link);
    NavBakedMesh baked;
    std::string error;
    // Only the wall is cut at bake time. The crate moves, so it is left out here and carves
    // through its obstacle component instead.
    const bool made = BakeNavTileSet(set, {{kWallCentre, kWallHalfSize}}, baked, error);
    // The second test protects the front() call below, which needs at least one link.
    if (!made || baked.offMeshLinks.empty()) {
        ErrorString("The navigation demonstration's mesh cannot be baked: " + (made ? std::string("it has no off-mesh link") : error));
        return nullptr;
    }
    // Made only after the bake has succeeded, so a failed bake adds no mesh object; linkRef too is
    // written only on success.
    NavMesh* navMesh = objects.Make<NavMesh>(kClassNavMesh);
    if (navMesh == nullptr) return nullptr;
    navMesh->SetName("NavigationDemoMesh");
    navMesh->SetMeshData(baked.blob.data(), baked.blob.size());
    assets.made.push_back(navMesh);
    linkRef = baked.offMeshLinks.front();
    return navMesh;
}

// Sizes are full extents, hence the doubled wall half size. The ground box is 0.5 thick and
// centred at -0.25, which puts its top at y = 0 where the mesh lies; the ledge box rises from 0 to
// the ledge height. The ground depth must equal the two tile rows, 24, for boxes and mesh to line
// up.
bool AddLevel(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    const float width = kTileSize * kTilesAcross, ledgeDepth = kTileSize;
    const float ground = kNavigationDemoGroundDepth, ledge = kNavigationDemoLedgeHeight;
    return AddPhysicsDemoBox(scene, assets, "Ground", Vector3f(width * 0.5f, -0.25f, ground * 0.5f), Vector3f(width, 0.5f, ground),
                        *looks.ground) != nullptr &&
           AddPhysicsDemoBox(scene, assets, "Ledge", Vector3f(width * 0.5f, ledge * 0.5f, ground + ledgeDepth * 0.5f),
                        Vector3f(width, ledge, ledgeDepth), *looks.ledge) != nullptr &&
           AddPhysicsDemoBox(scene, assets, "Wall", kWallCentre, kWallHalfSize * 2.0f, *looks.wall) != nullptr;
}

// The baked link's component, its ends marked where the agents jump off and land.
bool AddLink(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, uint32_t linkRef) {
    const Vector3f marker(0.4f, 0.1f, 0.4f);
    GameObject* start = scene.AddGameObject("LinkStart", kLinkStart);
    GameObject* end = start != nullptr ? scene.AddGameObject("LinkEnd", kLinkEnd) : nullptr;
    // Each object is made only if the one before it was, so a non-null link below also proves that
    // both ends exist.
    GameObject* object = end != nullptr && AddDemoBlock(scene, assets, start, "Look", Vector3f(), marker, *looks.link) != nullptr &&
                                 AddDemoBlock(scene, assets, end, "Look", Vector3f(), marker, *looks.link) != nullptr
                             ? scene.AddGameObject("Link")
                             : nullptr;
    OffMeshLink* link = object != nullptr ? scene.AddComponent<OffMeshLink>(*object, kClassOffMeshLink) : nullptr;
    if (link == nullptr) return false;
    link->SetStart(start->GetTransformPtr());
    link->SetEnd(end->GetTransformPtr());
    // The reference encodes a tile slot and polygon index, so it fits only the mesh from the same
    // bake.
    link->SetBakedLink(linkRef);
    return true;
}

// Returns null as soon as one agent fails, so a non-null array has every slot filled.
Agents AddAgents(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    Agents agents = ScriptArrayOf<ScriptRef<OrvexEngine::NavMeshAgent>>::Create(kNavigationDemoAgents);
    const float height = kNavigationDemoAgentHeight;
    for (int i = 0; i < kNavigationDemoAgents; ++i) {
        const std::string name = "Agent" + std::to_string(i);
        // The offset gives each agent its own place around the common start. The object's origin
        // is at the feet, so the block is raised by half its height.
        GameObject* object = scene.AddGameObject(name.c_str(), kNavigationDemoStart + NavigationDemoPlaceOffset(i));
        NavMeshAgent* agent = object != nullptr && AddDemoBlock(scene, assets, object, "Look", Vector3f(0, height * 0.5f, 0),
                                                                Vector3f(2 * kAgentRadius, height, 2 * kAgentRadius), *looks.agent) != nullptr
                                  ? scene.AddComponent<NavMeshAgent>(*object, kClassNavMeshAgent)
                                  : nullptr;
        if (agent == nullptr) return nullptr;
        agent->SetRadius(kAgentRadius);
        agent->SetHeight(height);
        agent->SetSpeed(kAgentSpeed);
        // An acceleration of 16 brings an agent to its speed of 4 in a quarter of a second.
        agent->SetAcceleration(4 * kAgentSpeed);
        agent->SetAngularSpeed(360.0f);
        agents->Set(i, SceneBuild::Handle<OrvexEngine::NavMeshAgent>(*agent));
    }
    return agents;
}

// Turned so that its forward, along which it shuttles, is +x.
bool AddCrate(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, const Agents& agents) {
    // The block's width, the obstacle's radius and the watch's half size all come from the same
    // constant, so that what is seen, carved and watched stays the same size.
    const float size = 2 * kNavigationDemoCrateHalfSize;
    GameObject* crate = scene.AddGameObject(kNavigationDemoCrate, kNavigationDemoCrateStart);
    NavMeshObstacle* obstacle = crate != nullptr && AddDemoBlock(scene, assets, crate, "Look", Vector3f(0, kCrateHeight * 0.5f, 0),
                                                                 Vector3f(size, kCrateHeight, size), *looks.crate) != nullptr
                                    ? scene.AddComponent<NavMeshObstacle>(*crate, kClassNavMeshObstacle)
                                    : nullptr;
    ScriptRef<TestTools::Samples::ShuttleDemo> shuttle = obstacle != nullptr ? scene.AddScript<TestTools::Samples::ShuttleDemo>(*crate) : nullptr;
    ScriptRef<Game::HoleWatch> watch = shuttle ? scene.AddScript<Game::HoleWatch>(*crate) : nullptr;
    // One test covers the whole chain: the watch is added only if the crate, its block, the
    // obstacle and the shuttle were all made.
    if (!watch) return false;
    crate->GetTransformPtr()->SetLocalRotation(DemoLookAlong(Vector3f(1, 0, 0)));
    obstacle->SetCarve(true);
    obstacle->SetRadius(kNavigationDemoCrateHalfSize);
    obstacle->SetHeight(kCrateHeight);
    obstacle->SetMoveThreshold(kCrateMoveThreshold);
    shuttle->speed = kNavigationDemoCrateSpeed;
    // Travel divided by speed, so a new speed changes how long a leg takes but not how far the
    // crate goes.
    shuttle->legDuration = kNavigationDemoCrateTravel / kNavigationDemoCrateSpeed;
    shuttle->startDelay = kNavigationDemoCratePause;
    watch->agents = agents;
    watch->halfSize = kNavigationDemoCrateHalfSize;
    watch->reportAt = kNavigationDemoReportSeconds;
    return true;
}

bool AddDirector(SceneBuild& scene, const Agents& agents) {
    GameObject* object = scene.AddGameObject("Director");
    ScriptRef<Game::CrowdDirector> director = object != nullptr ? scene.AddScript<Game::CrowdDirector>(*object) : nullptr;
    if (!director) return false;
    director->agents = agents;
    // Half the ledge height lies midway between the ground at 0 and the ledge top, so small height
    // differences on either level do not cross it.
    director->ledgeHeight = kNavigationDemoLedgeHeight * 0.5f;
    return true;
}

// Both callbacks capture these locals by reference, so they may run only while this call lasts,
// the bake before the scene.
bool BuildNavigationDemo(BuildObjects& objects, BuildObjectTable& table) {
    uint32_t linkRef = 0;
    NavMesh* navMesh = nullptr;
    const auto bake = [&objects, &linkRef, &navMesh](DemoAssets& assets) {
        navMesh = BakeLevelMesh(objects, assets, linkRef);
        return navMesh != nullptr;
    };
    return BuildDemoStage(objects, table, MakeLooks, AllMade, bake, [&linkRef, &navMesh](SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
        NavMeshSettings* settings = scene.AddLevelObject<NavMeshSettings>(kClassNavMeshSettings);
        if (settings == nullptr) return false;
        settings->SetNavMesh(navMesh);
        // The eye is straight above the point it looks at, so the view is from overhead.
        const Vector3f eye = kNavigationDemoViewCentre + Vector3f(0, kNavigationDemoViewHeight, 0);
        if (AddDemoView(scene, eye, kNavigationDemoViewCentre).camera == nullptr || !AddLevel(scene, assets, looks) ||
            !AddLink(scene, assets, looks, linkRef))
            return false;
        // The agents come before the crate and the director because both of those keep the array.
        // Finish runs last, and only if everything else was added.
        const Agents agents = AddAgents(scene, assets, looks);
        return agents && AddCrate(scene, assets, looks, agents) && AddDirector(scene, agents) && scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

// The folder holds this one level, and its objects come from BuildNavigationDemo.
bool RunNavigationDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kNavigationDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildNavigationDemo(objects, table); });
}
