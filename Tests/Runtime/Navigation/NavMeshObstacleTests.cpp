#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"

using namespace NavigationTest;

namespace { namespace ORVEX_FILE_ID {

// Sends the agent to the far end of the second tile and checks that it gets there.
void ExpectWalksAcrossBothTiles(NavMeshAgent& agent) {
    ASSERT_TRUE(agent.SetDestination(Vector3f(35, 0, 5)));
    for (int frame = 0; frame < 600; ++frame) GetNavMeshManager()->Step(kFrame);
    EXPECT_NEAR(agent.GetGameObject().GetTransformPtr()->GetPosition().x, 35.0f, 0.5f);
}

// The velocity message as the physics step sends it, or a script by hand.
void SendVelocity(NavMeshObstacle& obstacle, Vector3f velocity) {
    MessageData data;
    data.type = MessageIdentifier::kVelocityChange;
    data.data = reinterpret_cast<intptr_t>(&velocity);
    obstacle.GetGameObject().SendMessage(kMsgOnDidVelocityChange, data);
}

}}  // namespace ::ORVEX_FILE_ID

TEST_F(ObstacleScene, AnAvoidanceObstacleJoinsTheCrowdScaledAndFollowsItsVelocity) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(5, 0, 5), false);
    EXPECT_NE(obstacle.GetChangeFlags() & NavMeshObstacle::kForceRefresh, 0);
    ASSERT_NE(obstacle.GetCrowdHandle(), -1);
    obstacle.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(2, 1, 3));
    obstacle.SetRadius(0.5f);
    EXPECT_FLOAT_EQ(obstacle.ScaledExtents().x, 1.5f);
    obstacle.SetRadius(0.0f);
    EXPECT_EQ(obstacle.GetRadius(), 1e-5f);
    // The physics step's velocity message.
    const Vector3f velocity(1, 0, 2);
    EXPECT_NE(obstacle.GetGameObject().GetSupportedMessages() & kHasNavMeshObstacle, 0u);
    ORVEX_FILE_ID::SendVelocity(obstacle, velocity);
    EXPECT_EQ(obstacle.GetVelocity(), velocity);
    DestroyObstacle(obstacle);
}

// The obstacle keeps the velocity it is sent, a script's of no number too; the agent avoiding it
// stays a number.
TEST_F(ObstacleScene, AnObstacleVelocityOffTheNumberLineLeavesTheAgentsFinite) {
    using namespace ORVEX_FILE_ID;
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(8, 0, 5), false);
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.SetDestination(Vector3f(15, 0, 5)));
    const CrowdAgent& crowdAgent = *GetNavMeshManager()->GetCrowd()->agent(agent.GetCrowdHandle());
    for (const float bad : {NAN, INFINITY, -INFINITY, 3e38f}) {
        SendVelocity(obstacle, Vector3f(bad, bad, bad));
        EXPECT_TRUE(std::isnan(bad) ? std::isnan(obstacle.GetVelocity().x) : obstacle.GetVelocity().x == bad);
        for (int frame = 0; frame < 10; ++frame) GetNavMeshManager()->Step(kFrame);
        EXPECT_TRUE(std::isfinite(crowdAgent.position.x) && std::isfinite(crowdAgent.position.z)) << bad;
        EXPECT_TRUE(std::isfinite(crowdAgent.velocity.x) && std::isfinite(crowdAgent.velocity.z)) << bad;
    }
    DestroyAgent(agent);
    DestroyObstacle(obstacle);
}

TEST_F(ObstacleScene, AnObstacleSizeThatIsNoNumberTakesTheSmallestSize) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(5, 0, 5), false);
    obstacle.SetRadius(NAN);
    obstacle.SetHeight(NAN);
    EXPECT_EQ(obstacle.GetRadius(), 1e-5f);
    EXPECT_EQ(obstacle.GetHeight(), 1e-5f);
    DestroyObstacle(obstacle);
}

TEST_F(ObstacleScene, ACarvingObstacleLeavesTheCrowdAndRefreshesPastItsThreshold) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(5, 0, 5), true);
    EXPECT_EQ(obstacle.GetCrowdHandle(), -1);
    ASSERT_NE(obstacle.GetCarvingHandle(), -1);
    obstacle.SetMoveThreshold(0.5f);
    GetNavMeshManager()->Step(kFrame);  // the forced first refresh
    EXPECT_EQ(obstacle.GetChangeFlags(), 0);
    std::vector<int> refreshed;
    Transform& transform = *obstacle.GetGameObject().GetTransformPtr();
    for (int frame = 1; frame <= 12; ++frame) {
        transform.SetPosition(Vector3f(5.0f + 0.1f * float(frame), 0, 5));
        GetNavMeshManager()->Step(kFrame);
        if (obstacle.GetChangeFlags() == 0) refreshed.push_back(frame);
    }
    // The squared drift must exceed 0.25: 0.6 after six frames of 0.1.
    EXPECT_EQ(refreshed, (std::vector<int>{6, 12}));
    DestroyObstacle(obstacle);
}

TEST_F(ObstacleScene, MeshBoundsSizeTheObstacleAndItsCarvedBox) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(5, 0, 5), true);
    obstacle.ResetWithAuthoredDefaults();  // nothing to measure
    EXPECT_EQ(obstacle.GetRadius(), 0.5f);
    EXPECT_EQ(obstacle.GetHeight(), 2.0f);
    GetNavMeshManager()->Step(kFrame);
    EXPECT_EQ(Carving().GetRecords()[0].halfExtents, Vector3f(0.5f, 2.0f, 0.5f));

    MeshBoundsScope bounds(Vector3f(0, 0.5f, 1), Vector3f(1.5f, 0.5f, 1));
    obstacle.ResetWithAuthoredDefaults();
    EXPECT_EQ(obstacle.GetRadius(), 2.0f);  // max(0 + 1.5, 1 + 1)
    EXPECT_EQ(obstacle.GetHeight(), 2.0f);
    obstacle.UpdateCarvingRole();  // forces a refresh
    GetNavMeshManager()->Step(kFrame);
    // The bounds' extents, about the transform's origin.
    const NavMeshCarving::CarveRecord& record = Carving().GetRecords()[0];
    EXPECT_EQ(record.halfExtents, Vector3f(1.5f, 0.5f, 1));
    EXPECT_EQ(record.bounds.min, Vector3f(3.5f, -0.5f, 4));
    DestroyObstacle(obstacle);
}

TEST_F(ObstacleScene, RemovingTheOnlyCarvingObstacleRestoresItsTile) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(5, 0, 5), true);
    EXPECT_TRUE(Carving().UpdateCarving());
    EXPECT_FALSE(Carving().UpdateCarving());  // nothing changed
    obstacle.SetEnabled(false);
    EXPECT_EQ(obstacle.GetCarvingHandle(), -1);
    ASSERT_EQ(Carving().GetDirtyBounds().size(), 1u);
    EXPECT_TRUE(Carving().UpdateCarving());  // the dirty box keeps the pass alive
    EXPECT_TRUE(Carving().GetDirtyBounds().empty());
    DestroyObstacle(obstacle);
}

TEST_F(ObstacleScene, TilesAboveAnEmptySlotAreStillRebuilt) {
    // Empty slot 0: one tile in use, in slot 1.
    NavTileMesh& mesh = *m_NavMesh->GetNavTileMesh();
    ASSERT_TRUE(NavStatusSucceeded(mesh.dropTile(mesh.tileRef(mesh.tileBySlot(0)), nullptr, nullptr)));
    ASSERT_EQ(mesh.tileCount(), 1);
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(30, 0, 5), true);
    EXPECT_TRUE(Carving().UpdateCarving());
    DestroyObstacle(obstacle);
}

TEST(CarveBounds, BoxesThatOnlyTouchDoNotOverlap) {
    const CarveBounds a{Vector3f(0, 0, 0), Vector3f(1, 1, 1)};
    EXPECT_TRUE(BoxesOverlap(a, CarveBounds{Vector3f(0.5f, 0.5f, 0.5f), Vector3f(2, 2, 2)}));
    EXPECT_FALSE(BoxesOverlap(a, CarveBounds{Vector3f(1, 0, 0), Vector3f(2, 1, 1)}));
    EXPECT_FALSE(BoxesOverlap(a, CarveBounds{Vector3f(0, 0, 1), Vector3f(1, 1, 2)}));
}

// Carving boxes flattened to nothing, scaled to no number or moved past every tile cut nothing
// unsound: each pass ends, the tiles stay usable and a walker still finds its way across.
TEST_F(ObstacleScene, DegenerateCarvingBoxesLeaveTheTilesUsable) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(20, 0, 5), true);
    Transform& transform = *obstacle.GetGameObject().GetTransformPtr();
    struct Case {
        Vector3f position, scale;
    };
    const Case cases[] = {{Vector3f(20, 0, 5), Vector3f(0, 0, 0)},     {Vector3f(20, 0, 5), Vector3f(1e-7f, 1, 1e-7f)},
                          {Vector3f(20, 0, 5), Vector3f(NAN, 1, 1)},   {Vector3f(20, 0, 5), Vector3f(1e30f, 1, 1e30f)},
                          {Vector3f(NAN, 0, 5), Vector3f(1, 1, 1)},    {Vector3f(1e30f, 0, 5), Vector3f(1, 1, 1)},
                          {Vector3f(20, 0, 5), Vector3f(1, 1, 1)}};
    for (const Case& c : cases) {
        transform.SetPosition(c.position);
        transform.SetLocalScale(c.scale);
        GetNavMeshManager()->Step(kFrame);
        EXPECT_EQ(m_NavMesh->GetNavTileMesh()->tileCount(), 2);
    }
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ORVEX_FILE_ID::ExpectWalksAcrossBothTiles(agent);
    DestroyAgent(agent);
    DestroyObstacle(obstacle);
}

// The live asset is loaded again, then destroyed, while an agent walks past a carving obstacle:
// the agent waits detached and walks on once a new asset is live.
TEST_F(ObstacleScene, TheLiveAssetReloadedOrDestroyedMidWalkDetachesTheAgentSafely) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(20, 0, 5), true);
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.SetDestination(Vector3f(35, 0, 5)));
    for (int frame = 0; frame < 30; ++frame) GetNavMeshManager()->Step(kFrame);
    m_NavMesh->FinishLoad(0);
    EXPECT_FALSE(agent.InCrowd());
    m_Settings->FinishLoad(0);
    ASSERT_TRUE(agent.InCrowd());
    ASSERT_TRUE(agent.SetDestination(Vector3f(35, 0, 5)));
    for (int frame = 0; frame < 30; ++frame) GetNavMeshManager()->Step(kFrame);
    DestroyNavMesh(m_NavMesh);
    for (int frame = 0; frame < 5; ++frame) GetNavMeshManager()->Step(kFrame);
    EXPECT_FALSE(agent.InCrowd());
    m_NavMesh = MakeNavMesh(PairBlob());
    m_Settings->SetNavMesh(m_NavMesh);
    m_Settings->FinishLoad(0);
    ASSERT_TRUE(agent.InCrowd());
    ORVEX_FILE_ID::ExpectWalksAcrossBothTiles(agent);
    DestroyAgent(agent);
    DestroyObstacle(obstacle);
}

// An avoidance obstacle scaled to no number or infinity must not spread it to the agents that
// steer round it.
TEST_F(ObstacleScene, AnObstacleScaledToNoNumberLeavesTheAgentsFinite) {
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(8, 0, 5), false);
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.SetDestination(Vector3f(15, 0, 5)));
    const CrowdAgent& crowdAgent = *GetNavMeshManager()->GetCrowd()->agent(agent.GetCrowdHandle());
    for (const float bad : {NAN, INFINITY, 1e30f}) {
        obstacle.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(bad, bad, bad));
        for (int frame = 0; frame < 10; ++frame) GetNavMeshManager()->Step(kFrame);
        EXPECT_TRUE(std::isfinite(crowdAgent.position.x) && std::isfinite(crowdAgent.position.z)) << bad;
        EXPECT_TRUE(std::isfinite(crowdAgent.velocity.x) && std::isfinite(crowdAgent.velocity.z)) << bad;
    }
    DestroyAgent(agent);
    DestroyObstacle(obstacle);
}

namespace { namespace ORVEX_FILE_ID {

NavMesh* s_DestroyedOnLog = nullptr;

void DestroyNavMeshOnLog(const char*, const char*, int) {
    if (NavMesh* navMesh = s_DestroyedOnLog) {
        s_DestroyedOnLog = nullptr;
        DestroyNavMesh(navMesh);
    }
}

}}  // namespace ::ORVEX_FILE_ID

// A carving pass places again the agents left off the mesh, which warn; a script told of the
// warning destroys the live asset: the rest of the frame runs without a crowd.
TEST_F(ObstacleScene, TheLiveAssetDestroyedByALogHandlerAsAgentsArePlacedAgainEndsTheFrame) {
    using namespace ORVEX_FILE_ID;
    NavMeshAgent& walker = MakeAgent(Vector3f(5, 0, 5));
    NavMeshAgent& far = MakeAgent(Vector3f(60, 0, 60));
    ASSERT_TRUE(walker.SetDestination(Vector3f(35, 0, 5)));
    EXPECT_FALSE(far.InCrowd());
    NavMeshObstacle& obstacle = MakeObstacle(Vector3f(20, 0, 5), true);
    s_DestroyedOnLog = m_NavMesh;
    SetScriptLogCallback(&DestroyNavMeshOnLog, false);
    GetNavMeshManager()->Step(kFrame);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnLog, nullptr);
    m_NavMesh = nullptr;
    EXPECT_EQ(GetNavMeshManager()->GetCrowd(), nullptr);
    EXPECT_FALSE(walker.InCrowd());
    GetNavMeshManager()->Step(kFrame);
    for (NavMeshAgent* agent : {&walker, &far}) DestroyAgent(*agent);
    DestroyObstacle(obstacle);
}

// A carving obstacle refreshed while its scale or place was no number carves nothing; once they
// are numbers again it carves its box without first having to move past its threshold.
TEST_F(ObstacleScene, ACarvingObstacleRefreshedAtNoNumberCarvesAgainOnceBackToNumbers) {
    for (const bool scaled : {true, false}) {
        NavMeshObstacle& obstacle = MakeObstacle(Vector3f(20, 0, 5), true);
        obstacle.SetMoveThreshold(0.5f);
        GetNavMeshManager()->Step(kFrame);
        Transform& transform = *obstacle.GetGameObject().GetTransformPtr();
        if (scaled) {
            transform.SetLocalScale(Vector3f(NAN, NAN, NAN));
            transform.SetPosition(Vector3f(21, 0, 5));
        } else {
            transform.SetPosition(Vector3f(NAN, 0, 5));
            obstacle.UpdateCarvingRole();  // forces a refresh
        }
        GetNavMeshManager()->Step(kFrame);
        ASSERT_FALSE(IsFinite(Carving().GetRecords()[0].bounds.min)) << scaled;
        transform.SetLocalScale(Vector3f(1, 1, 1));
        transform.SetPosition(Vector3f(21, 0, 5));
        GetNavMeshManager()->Step(kFrame);
        EXPECT_EQ(Carving().GetRecords()[0].bounds.min, Vector3f(20.5f, -2.0f, 4.5f)) << scaled;
        EXPECT_EQ(obstacle.GetChangeFlags(), 0) << scaled;
        DestroyObstacle(obstacle);
    }
}
