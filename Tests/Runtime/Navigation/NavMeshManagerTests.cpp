/*
 * Checks how assets, scene settings, agents and obstacles share the one global navigation manager.
 * A test builds an asset from a byte blob and makes it live, through MakeLive or through a
 * settings object's FinishLoad; agents then join the manager's crowd, and Step advances planning,
 * movement and carving by a given time. Being in the registry and being in the crowd are separate
 * states: an agent stays registered while no mesh is live. The manager outlives each test, so
 * every test destroys what it made.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"

using namespace NavigationTest;

TEST(NavigationModule, ItsSixClassesAreRegisteredWithTheirBasesAndNames) {
    struct Expected {
        int classID, baseID;
        const char* name;
    };
    for (const Expected& expected : {Expected{kClassNavMeshLayers, kClassGlobalGameManager, "NavMeshLayers"},
                                     Expected{kClassNavMesh, kClassNamedObject, "NavMesh"},
                                     Expected{kClassNavMeshAgent, kClassBehaviour, "NavMeshAgent"},
                                     Expected{kClassNavMeshSettings, kClassLevelGameManager, "NavMeshSettings"},
                                     Expected{kClassOffMeshLink, kClassBehaviour, "OffMeshLink"},
                                     Expected{kClassNavMeshObstacle, kClassBehaviour, "NavMeshObstacle"}}) {
        const RTTI* rtti = Object::ClassIDToRTTI(expected.classID);
        // A fatal check, because the lines below dereference rtti; it ends the test, so the
        // classes later in the list then go unchecked.
        ASSERT_NE(rtti, nullptr) << expected.name;
        EXPECT_EQ(rtti->className, expected.name);
        ASSERT_NE(rtti->base, nullptr) << expected.name;
        EXPECT_EQ(rtti->base->classID, expected.baseID) << expected.name;
        EXPECT_NE(rtti->factory, nullptr) << expected.name;
    }
}

TEST(NavMeshManager, TheSettingsClassCreatesTheManagerAndFillsTheNavigationHook) {
    // The test creates nothing itself, so the manager and the hook must both exist from start-up
    // alone.
    ASSERT_NE(GetNavMeshManager(), nullptr);
    EXPECT_NE(GetPlayerLoopHooks().NavigationUpdate, nullptr);
}

TEST(NavMeshAsset, BlobsThatCannotBeBuiltFollowTheFailureTable) {
    {
        // The capture must exist before MakeNavMesh, since the build runs inside it. Each case has
        // a capture of its own, so a line logged for one blob cannot satisfy the check for
        // another.
        OrvexTest::LogCapture log;
        NavMesh* empty = MakeNavMesh({});
        EXPECT_EQ(empty->GetNavTileMesh(), nullptr);
        EXPECT_TRUE(log.Get().empty());
        DestroyNavMesh(empty);
    }
    std::vector<unsigned char> blob = FlatBlob();
    std::vector<unsigned char> corrupt = blob;
    corrupt[0] ^= 0xFF;  // the set's magic
    // Keeps the first half of the blob with its opening bytes intact, so this one fails for its
    // length and not for its magic.
    std::vector<unsigned char> cut(blob.begin(), blob.begin() + long(blob.size() / 2));
    for (const std::vector<unsigned char>* bad : {&corrupt, &cut}) {
        OrvexTest::LogCapture log;
        NavMesh* navMesh = MakeNavMesh(*bad);
        EXPECT_EQ(navMesh->GetNavTileMesh(), nullptr);
        EXPECT_EQ(navMesh->GetQuery(), nullptr);
        EXPECT_EQ(navMesh->GetHeightMeshQuery(), nullptr);
        EXPECT_TRUE(NavigationTest::Logged(log, "Creating NavMesh failed", kLogModeError));
        DestroyNavMesh(navMesh);
    }
    NavMesh* good = MakeNavMesh(blob);
    EXPECT_NE(good->GetNavTileMesh(), nullptr);
    EXPECT_NE(good->GetQuery(), nullptr);
    // Tile 0 has no height mesh and the asset no terrains: no height hook.
    EXPECT_EQ(good->GetHeightMeshQuery(), nullptr);
    DestroyNavMesh(good);
}

TEST(NavMeshAsset, LoadingTheLiveAssetAgainReleasesTheCrowdFirst) {
    NavMesh* navMesh = MakeNavMesh(FlatBlob());
    MakeLive(*navMesh);
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    EXPECT_TRUE(agent.InCrowd());
    // Only the asset is loaded here, with no settings to make it live again. The agent therefore
    // drops out of the crowd but keeps registry slot 0, which is how the next MakeLive finds it.
    navMesh->FinishLoad(0);
    EXPECT_EQ(GetNavMeshManager()->GetCrowd(), nullptr);
    EXPECT_FALSE(agent.InCrowd());
    EXPECT_EQ(agent.GetRegistryIndex(), 0);
    MakeLive(*navMesh);
    EXPECT_TRUE(agent.InCrowd());
    DestroyAgent(agent);
    DestroyNavMesh(navMesh);
    // The agent is already gone at this point, so it is the destruction of the live asset that
    // takes the crowd away.
    EXPECT_EQ(GetNavMeshManager()->GetCrowd(), nullptr);
}

TEST(NavMeshSettings, ANullReferenceDetachesAgentsWhichRejoinOnTheNextMesh) {
    NavMesh* navMesh = MakeNavMesh(FlatBlob());
    auto* settings = static_cast<NavMeshSettings*>(Object::Produce(kClassNavMeshSettings, 0, kMemNavigation, kCreateDefault));
    settings->SetNavMesh(navMesh);
    settings->FinishLoad(0);
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.InCrowd());
    settings->SetNavMesh(nullptr);
    settings->FinishLoad(0);
    // Handle -1 means outside the crowd, while index 0 shows that the agent is still registered
    // and can rejoin without being enabled again.
    EXPECT_EQ(agent.GetCrowdHandle(), -1);
    EXPECT_EQ(agent.GetRegistryIndex(), 0);
    EXPECT_EQ(settings->GetSceneNavMesh(), nullptr);
    settings->SetNavMesh(navMesh);
    settings->FinishLoad(0);
    EXPECT_TRUE(agent.InCrowd());
    EXPECT_EQ(settings->GetSceneNavMesh(), navMesh->GetNavTileMesh());
    // The settings go while the agent and the asset still exist, which shows that losing the
    // settings is enough to release the crowd.
    Object::DestroySingleObject(settings);
    EXPECT_EQ(GetNavMeshManager()->GetCrowd(), nullptr);
    DestroyAgent(agent);
    DestroyNavMesh(navMesh);
}

namespace { namespace ORVEX_FILE_ID {

// A script told that a mesh could not be built may destroy the asset that failed.
NavMesh* s_DestroyedOnFailure = nullptr;

void DestroyNavMeshOnFailure(const char* message, const char*, int) {
    // The callback is told of other log lines too, so it acts only on the build failure, and only
    // while an asset is armed.
    if (s_DestroyedOnFailure == nullptr || std::string(message).find("Creating NavMesh failed") == std::string::npos) return;
    NavMesh* navMesh = s_DestroyedOnFailure;
    // Disarmed before the destruction, so that a line logged during it cannot destroy the same
    // asset twice. The test also reads the null as proof that the handler ran.
    s_DestroyedOnFailure = nullptr;
    DestroyNavMesh(navMesh);
}

}}  // namespace ::ORVEX_FILE_ID

// The settings then hold no asset: the crowd goes as for a missing reference.
TEST(NavMeshSettings, AnAssetDestroyedOverItsBuildFailureCountsAsMissing) {
    using namespace ORVEX_FILE_ID;
    NavMesh* good = MakeNavMesh(FlatBlob());
    NavMeshSettings& settings = MakeSceneSettings(good);
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.InCrowd());
    std::vector<unsigned char> corrupt = FlatBlob();
    corrupt[0] ^= 0xFF;
    // Produced by hand because MakeNavMesh would call FinishLoad at once. The build has to fail
    // later, inside the settings' own load, when the callback is in place.
    auto* failing = static_cast<NavMesh*>(Object::Produce(kClassNavMesh, 0, kMemNavigation, kCreateDefault));
    failing->SetMeshData(corrupt.data(), corrupt.size());
    settings.SetNavMesh(failing);
    s_DestroyedOnFailure = failing;
    SetScriptLogCallback(&DestroyNavMeshOnFailure, false);
    // Builds the corrupt asset, which logs the failure, which runs the handler, which destroys the
    // asset while this call is still using it. From here on `failing` dangles, so the clean-up
    // below leaves it out.
    settings.FinishLoad(0);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnFailure, nullptr);
    EXPECT_EQ(GetNavMeshManager()->GetCrowd(), nullptr);
    EXPECT_EQ(agent.GetCrowdHandle(), -1);
    settings.SetNavMesh(good);
    settings.FinishLoad(0);
    EXPECT_TRUE(agent.InCrowd());
    DestroyAgent(agent);
    DestroySceneSettings(settings);
    DestroyNavMesh(good);
}

// A level holding a second settings object makes its asset live over the first one's: the agents
// kept in the crowd then plan on the second mesh, their paths go stale with its changes, and
// they walk on once the first asset is gone.
TEST(NavMeshSettings, AgentsKeptAcrossASecondLiveMeshFollowItsChanges) {
    NavMesh* first = MakeNavMesh(FlatBlob());
    // Both meshes come from the same blob, so a position or destination valid on one is valid on
    // the other.
    NavMesh* second = MakeNavMesh(FlatBlob());
    NavMeshSettings* settings[2] = {};
    NavMesh* named[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        settings[i] = static_cast<NavMeshSettings*>(Object::Produce(kClassNavMeshSettings, 0, kMemNavigation, kCreateDefault));
        settings[i]->SetNavMesh(named[i]);
    }
    settings[0]->FinishLoad(0);
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    ASSERT_TRUE(agent.InCrowd());
    settings[1]->FinishLoad(0);
    ASSERT_EQ(GetNavMeshManager()->GetLiveNavMesh(), second->GetNavTileMesh());
    ASSERT_TRUE(agent.InCrowd());
    ASSERT_TRUE(agent.SetDestination(Vector3f(18, 0, 18)));
    GetNavMeshManager()->Step(kFrame);
    ASSERT_TRUE(agent.PathValid());
    // The path must be fresh before the link is added; otherwise the stale flag below could not be
    // put down to the link.
    EXPECT_FALSE(agent.PathStale());
    // A run-time link on the live mesh makes every path on it stale.
    ASSERT_NE(second->GetNavTileMesh()->addRuntimeOffMeshLink(Vector3f(6, 0, 2), Vector3f(6, 0, 14), 0, true, 0), 0u);
    EXPECT_TRUE(agent.PathStale());
    // settings[0] still names this asset, but the live mesh is the second one, so the crowd must
    // survive.
    DestroyNavMesh(first);
    ASSERT_NE(GetNavMeshManager()->GetCrowd(), nullptr);
    const Vector3f start = agent.GetGameObject().GetTransformPtr()->GetPosition();
    // Thirty frames of 1/30 s make one second of walking. The goal lies about 22.6 m from the
    // agent's first position, so there is ample room to cover the 2 m asked for.
    for (int frame = 0; frame < 30; ++frame) GetNavMeshManager()->Step(kFrame);
    EXPECT_GT(Magnitude(agent.GetGameObject().GetTransformPtr()->GetPosition() - start), 2.0f);
    DestroyAgent(agent);
    for (NavMeshSettings* each : settings) Object::DestroySingleObject(each);
    DestroyNavMesh(second);
}

TEST(NavMeshManager, UnregisteringTheFirstOfThreeAgentsMovesTheThirdToTheFront) {
    NavMesh* navMesh = MakeNavMesh(FlatBlob());
    MakeLive(*navMesh);
    NavMeshAgent& a = MakeAgent(Vector3f(2, 0, 2));
    NavMeshAgent& b = MakeAgent(Vector3f(10, 0, 2));
    NavMeshAgent& c = MakeAgent(Vector3f(18, 0, 2));
    ASSERT_EQ(GetNavMeshManager()->GetAgents().size(), 3u);
    // Removal fills the gap with the last entry instead of shifting the rest: [a, b, c] becomes
    // [c, b]. So c goes from index 2 to 0 and b keeps 1; registry order is not registration order
    // once something has left.
    a.SetEnabled(false);
    EXPECT_EQ(a.GetRegistryIndex(), -1);
    EXPECT_EQ(c.GetRegistryIndex(), 0);
    EXPECT_EQ(b.GetRegistryIndex(), 1);
    // The slot and the index stored in the agent have to agree, since a later removal that trusted
    // a wrong index would take out another agent.
    EXPECT_EQ(GetNavMeshManager()->GetAgents()[0], &c);
    DestroyAgent(a);
    DestroyAgent(b);
    DestroyAgent(c);
    DestroyNavMesh(navMesh);
}

// As at shutdown: objects destroyed one by one, game objects first, without being deactivated,
// leave no pointers behind.
TEST(NavMeshManager, ComponentsDestroyedWhileActiveLeaveTheRegistries) {
    NavMesh* navMesh = MakeNavMesh(PairBlob());
    NavMeshSettings& settings = MakeSceneSettings(navMesh);
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    NavMeshObstacle& avoided = MakeObstacle(Vector3f(5, 0, 5), false);
    NavMeshObstacle& carving = MakeObstacle(Vector3f(10, 0, 10), true);
    // Lets the carving obstacle cut its tile first, so that its destruction leaves something to
    // restore.
    GetNavMeshManager()->Step(kFrame);
    // The pointers are gathered before anything is destroyed, because a component cannot be asked
    // for its game object or transform once these are gone. The order for each is game object,
    // component, transform: nine deletions in all.
    std::vector<Object*> doomed;
    for (Component* component : std::initializer_list<Component*>{&agent, &avoided, &carving})
        doomed.insert(doomed.end(), {component->GetGameObjectPtr(), component, component->GetGameObject().GetTransformPtr()});
    // Goes round DestroyObjectHighLevel, which the support helpers use, so each component has to
    // leave its registry through its own destruction.
    for (Object* object : doomed) Object::DestroySingleObject(object);
    EXPECT_TRUE(GetNavMeshManager()->GetAgents().empty());
    EXPECT_TRUE(GetNavMeshManager()->GetObstacles().empty());
    EXPECT_TRUE(GetNavMeshManager()->GetCarving()->GetRecords().empty());
    GetNavMeshManager()->Step(kFrame);  // the carved tile is restored
    DestroySceneSettings(settings);  // releases the crowd
    DestroyNavMesh(navMesh);
}

TEST(NavMeshManager, AStepWithoutTimeMovesNothing) {
    NavMesh* navMesh = MakeNavMesh(FlatBlob());
    MakeLive(*navMesh);
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    // Gives the agent a reason to move; without a destination, standing still through the
    // zero-length steps would prove nothing.
    ASSERT_TRUE(agent.SetDestination(Vector3f(18, 0, 18)));
    Transform& transform = *agent.GetGameObject().GetTransformPtr();
    for (int frame = 0; frame < 10; ++frame) GetNavMeshManager()->Step(0.0f);
    EXPECT_EQ(transform.GetPosition(), Vector3f(2, 0, 2));
    // The first step plans the path; the second moves.
    GetNavMeshManager()->Step(0.1f);
    GetNavMeshManager()->Step(0.1f);
    EXPECT_NE(transform.GetPosition(), Vector3f(2, 0, 2));
    DestroyAgent(agent);
    DestroyNavMesh(navMesh);
}
