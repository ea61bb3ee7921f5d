/*
 * Builds the objects the navigation tests run on, using the engine's own object model. Blobs come
 * from authored tile sets, MakeNavMesh turns a blob into a loaded asset, and MakeLive or
 * MakeSceneSettings hands its mesh to the manager, after which activated agents and obstacles can
 * take part. Callers own what the Make functions return and destroy it with the matching helper. A
 * listener registered during static initialisation starts the object model before the tests run.
 */
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

class NavigationListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        OrvexTest::StartObjectModel();
    }
};

// The comma expression exists for its side effect: it runs before main, so no test file needs
// set-up code. The listener list takes ownership of the new object.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new NavigationListener), true);

AABB s_MeshBounds;

}}  // namespace ::ORVEX_FILE_ID

namespace NavigationTest {

bool Logged(const OrvexTest::LogCapture& log, const std::string& message, int mode) {
    // The whole text must match, but one shared mode bit is enough.
    for (const OrvexTest::LoggedMessage& line : log.Get())
        if (line.message == message && (line.mode & mode) != 0) return true;
    return false;
}

NavAuthoredTileSet FlatSet() {
    NavAuthoredTileSet set;
    set.tileWidth = 20.0f;
    set.tileDepth = 20.0f;
    set.tiles.push_back(NavTestMeshes::gridTile(set, 0, 0, 4));
    return set;
}

std::vector<unsigned char> FlatBlob() { return NavTestMeshes::writeSet(FlatSet()); }

// A blob that cannot be built still yields an asset, only with a null tile mesh, and the caller
// must destroy it all the same.
NavMesh* MakeNavMesh(const std::vector<unsigned char>& blob) {
    auto* navMesh = static_cast<NavMesh*>(Object::Produce(kClassNavMesh, 0, kMemNavigation, kCreateDefault));
    navMesh->SetMeshData(blob.data(), blob.size());
    navMesh->FinishLoad(0);
    return navMesh;
}

// Needs no settings object. The height query may be null, as it is for FlatBlob.
void MakeLive(NavMesh& navMesh) { GetNavMeshManager()->SetNavMesh(navMesh.GetNavTileMesh(), navMesh.GetHeightMeshQuery()); }

NavMeshAgent& MakeAgent(const Vector3f& position) {
    GameObject* object = CreateGameObjectWithHideFlags("agent", false, 0, "Transform", "NavMeshAgent", nullptr);
    object->GetTransformPtr()->SetPosition(position);
    // Activated only after it is positioned, so the agent is placed on the mesh at `position` and
    // not at the origin.
    object->Activate();
    return *static_cast<NavMeshAgent*>(object->QueryComponentExactClassID(kClassNavMeshAgent));
}

// Takes the whole game object, so the agent reference is dead afterwards.
void DestroyAgent(NavMeshAgent& agent) { DestroyObjectHighLevel(agent.GetGameObjectPtr()); }

NavMeshSettings& MakeSceneSettings(NavMesh* navMesh) {
    auto* settings = static_cast<NavMeshSettings*>(Object::Produce(kClassNavMeshSettings, 0, kMemNavigation, kCreateDefault));
    SetManagerPtrInContext(kNavMeshSettingsIndex, settings);
    settings->SetNavMesh(navMesh);
    settings->FinishLoad(0);
    return *settings;
}

void DestroySceneSettings(NavMeshSettings& settings) { Object::DestroySingleObject(&settings); }

GameObject& MakePoint(const Vector3f& position) {
    GameObject* object = CreateGameObjectWithHideFlags("point", true, 0, "Transform", nullptr);
    object->GetTransformPtr()->SetPosition(position);
    return *object;
}

void DestroyNavMesh(NavMesh* navMesh) { Object::DestroySingleObject(navMesh); }

// `extent` is half the size: centre 0 with extent 1.5 spans -1.5 to 1.5.
MeshBoundsScope::MeshBoundsScope(const Vector3f& centre, const Vector3f& extent) {
    ORVEX_FILE_ID::s_MeshBounds = AABB(centre, extent);
    RendererBoundsSources sources;
    sources.meshFilterLocalBounds = [](GameObject&, AABB& bounds) {
        bounds = ORVEX_FILE_ID::s_MeshBounds;
        return true;
    };
    SetRendererBoundsSources(sources);
}

// Puts back default sources, not the ones set before, so scopes should not be nested.
MeshBoundsScope::~MeshBoundsScope() { SetRendererBoundsSources(RendererBoundsSources()); }

std::vector<unsigned char> PairBlob() {
    NavAuthoredTileSet set = FlatSet();
    // Column 1 of 20 m tiles starts at x = 20, sharing an edge with the first tile.
    set.tiles.push_back(NavTestMeshes::gridTile(set, 1, 0, 4));
    set.maxTiles = 4;
    return NavTestMeshes::writeSet(set);
}

NavMeshObstacle& MakeObstacle(const Vector3f& position, bool carve) {
    GameObject* object = CreateGameObjectWithHideFlags("obstacle", false, 0, "Transform", "NavMeshObstacle", nullptr);
    object->GetTransformPtr()->SetPosition(position);
    auto& obstacle = *static_cast<NavMeshObstacle*>(object->QueryComponentExactClassID(kClassNavMeshObstacle));
    // Set before activation, so the obstacle starts out in its final role, either in the crowd or
    // carving.
    obstacle.SetCarve(carve);
    object->Activate();
    return obstacle;
}

void DestroyObstacle(NavMeshObstacle& obstacle) { DestroyObjectHighLevel(obstacle.GetGameObjectPtr()); }

}  // namespace NavigationTest

void ObstacleScene::SetUp() {
    m_NavMesh = NavigationTest::MakeNavMesh(NavigationTest::PairBlob());
    m_Settings = &NavigationTest::MakeSceneSettings(m_NavMesh);
}

void ObstacleScene::TearDown() {
    NavigationTest::DestroySceneSettings(*m_Settings);
    // Destroys whatever the member holds, so a test that destroys the asset itself must null or
    // replace m_NavMesh.
    NavigationTest::DestroyNavMesh(m_NavMesh);
}

NavMeshCarving& ObstacleScene::Carving() { return *GetNavMeshManager()->GetCarving(); }
