#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"

using namespace NavigationTest;

namespace { namespace ORVEX_FILE_ID {

Transform& TransformOf(NavMeshAgent& agent) { return *agent.GetGameObject().GetTransformPtr(); }

float Yaw(Transform& transform) {
    Vector3f euler;
    QuaternionToEuler(transform.GetRotation(), euler);
    return euler.y;
}

}}  // namespace ::ORVEX_FILE_ID

// An agent over one live 20 m tile.
class NavMeshAgentOnMesh : public testing::Test {
protected:
    void SetUp() override {
        m_NavMesh = MakeNavMesh(FlatBlob());
        MakeLive(*m_NavMesh);
    }
    void TearDown() override { DestroyNavMesh(m_NavMesh); }
    NavMesh* m_NavMesh = nullptr;
};


TEST(NavMeshAgent, WithoutALiveMeshTheAgentWarnsAndItsCallsFail) {
    ASSERT_EQ(GetNavMeshManager()->GetCrowd(), nullptr);
    OrvexTest::LogCapture log;
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    EXPECT_TRUE(NavigationTest::Logged(log, "Failed to create agent because there is no valid NavMesh", kLogModeWarning));
    EXPECT_FALSE(agent.SetDestination(Vector3f(5, 0, 5)));
    EXPECT_TRUE(NavigationTest::Logged(log, "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.", kLogModeError));
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_EQ(agent.GetRemainingDistance(), INFINITY);
    EXPECT_TRUE(NavigationTest::Logged(log, "\"GetRemainingDistance\" can only be called on an active agent that has been placed on a NavMesh.",
                             kLogModeError));
    DestroyAgent(agent);
}

TEST_F(NavMeshAgentOnMesh, AnAgentFarFromTheMeshWarnsWithItselfAsContext) {
    OrvexTest::LogCapture log;
    NavMeshAgent& agent = MakeAgent(Vector3f(60, 0, 60));
    EXPECT_FALSE(agent.InCrowd());
    bool found = false;
    for (const OrvexTest::LoggedMessage& line : log.Get())
        found |= line.message == "Failed to create agent because it is not close enough to the NavMesh" && line.instanceID == agent.GetInstanceID();
    EXPECT_TRUE(found);
    DestroyAgent(agent);
}

TEST(NavMeshAgent, ConsistencyClampsPriorityAndSizes) {
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    struct Case {
        int priority;
        int stored;
        int crowdPriority;
    };
    for (const Case& c : {Case{0, 0, 99}, Case{99, 99, 0}, Case{-5, 0, 99}, Case{150, 99, 0}}) {
        agent.SetAvoidancePriority(c.priority);
        EXPECT_EQ(agent.GetAvoidancePriority(), c.stored);
        EXPECT_EQ(agent.BuildCrowdParams().priority, c.crowdPriority);
    }
    agent.SetSpeed(NAN);
    EXPECT_EQ(agent.GetSpeed(), 0.0f);
    agent.SetRadius(-1.0f);
    EXPECT_EQ(agent.GetRadius(), 1e-5f);
    DestroyAgent(agent);
}

// A value that is no number takes the lower bound, as a negative one does: the crowd sizes its
// grid cells and steering from these.
TEST(NavMeshAgent, ConsistencyStoresNoNumberAsTheLowerBound) {
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    agent.SetRadius(NAN);
    agent.SetHeight(NAN);
    agent.SetAcceleration(NAN);
    agent.SetAngularSpeed(NAN);
    agent.SetStoppingDistance(NAN);
    EXPECT_EQ(agent.GetRadius(), 1e-5f);
    EXPECT_EQ(agent.GetHeight(), 1e-5f);
    EXPECT_EQ(agent.GetAcceleration(), 0.0f);
    EXPECT_EQ(agent.GetAngularSpeed(), 0.0f);
    EXPECT_EQ(agent.GetStoppingDistance(), 0.0f);
    DestroyAgent(agent);
}

TEST(NavMeshAgent, AuthoredDefaultsSizeTheAgentFromItsMeshBounds) {
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    agent.ResetWithAuthoredDefaults();  // nothing to measure
    EXPECT_EQ(agent.GetRadius(), 0.5f);
    EXPECT_EQ(agent.GetHeight(), 2.0f);
    EXPECT_EQ(agent.GetBaseOffset(), 0.0f);
    {
        MeshBoundsScope bounds(Vector3f(0.5f, 0.25f, 0), Vector3f(1, 0.75f, 2));
        agent.ResetWithAuthoredDefaults();
        EXPECT_EQ(agent.GetRadius(), 2.0f);  // max(0.5 + 1, 0 + 2)
        EXPECT_EQ(agent.GetHeight(), 2.0f);
        EXPECT_EQ(agent.GetBaseOffset(), 1.0f);
    }
    {
        MeshBoundsScope flat(Vector3f(0, -1, 0), Vector3f(0, 0, 0));
        agent.ResetWithAuthoredDefaults();
        EXPECT_EQ(agent.GetRadius(), 1e-5f);
        EXPECT_EQ(agent.GetHeight(), 1e-5f);
        EXPECT_EQ(agent.GetBaseOffset(), -1.0f);
    }
    DestroyAgent(agent);
}

TEST_F(NavMeshAgentOnMesh, ScaleSizesTheCrowdAgentAndTheBaseOffset) {
    using namespace ORVEX_FILE_ID;
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    TransformOf(agent).SetLocalScale(Vector3f(2, 1, 3));
    agent.SetRadius(0.5f);
    EXPECT_FLOAT_EQ(agent.BuildCrowdParams().radius, 1.5f);
    ASSERT_TRUE(agent.InCrowd());
    EXPECT_FLOAT_EQ(GetNavMeshManager()->GetCrowd()->agent(agent.GetCrowdHandle())->params.radius, 1.5f);
    TransformOf(agent).SetLocalScale(Vector3f(2, 2, 2));
    agent.SetBaseOffset(1.0f);
    // The feet stay on the crowd position; the origin sits two units above.
    const Vector3f crowd = GetNavMeshManager()->GetCrowd()->agent(agent.GetCrowdHandle())->position;
    EXPECT_NEAR(TransformOf(agent).GetPosition().y - crowd.y, 2.0f, 1e-4f);
    DestroyAgent(agent);
}

// A scale of no number sizes the crowd agent at the lower bound: its radius reached the
// avoidance and the grid, and its neighbours' steering.
TEST_F(NavMeshAgentOnMesh, ScaleOfNoNumberGivesTheSmallestCrowdSize) {
    using namespace ORVEX_FILE_ID;
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    for (const Vector3f& scale : {Vector3f(NAN, 1, 1), Vector3f(1, NAN, NAN), Vector3f(NAN, NAN, NAN)}) {
        TransformOf(agent).SetLocalScale(scale);
        const CrowdAgentParams params = agent.BuildCrowdParams();
        EXPECT_TRUE(std::isfinite(params.radius) && params.radius >= 1e-5f) << scale.x << " " << scale.y;
        EXPECT_TRUE(std::isfinite(params.height) && params.height >= 1e-5f) << scale.x << " " << scale.y;
    }
    DestroyAgent(agent);
}

TEST_F(NavMeshAgentOnMesh, AnAgentWalksToItsDestinationTurningTowardItsPath) {
    using namespace ORVEX_FILE_ID;
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    ASSERT_TRUE(agent.SetDestination(Vector3f(18, 0, 2)));
    Transform& transform = TransformOf(agent);
    float lastX = transform.GetPosition().x;
    for (int frame = 0; frame < 300; ++frame) {
        GetNavMeshManager()->Step(kFrame);
        const float x = transform.GetPosition().x;
        EXPECT_GE(x, lastX - 1e-4f) << frame;  // never walks back
        EXPECT_LE(x - lastX, agent.GetSpeed() * kFrame + 1e-3f) << frame;  // never faster than its speed
        lastX = x;
    }
    EXPECT_NEAR(transform.GetPosition().x, 18.0f, 0.1f);
    EXPECT_NEAR(transform.GetPosition().z, 2.0f, 0.1f);
    // Heading east: yaw π/2.
    EXPECT_NEAR(Yaw(transform), 1.5707963f, 0.05f);
    DestroyAgent(agent);
}

TEST_F(NavMeshAgentOnMesh, StoppingDistanceBrakesOnlyWhenAboveZero) {
    using namespace ORVEX_FILE_ID;
    for (float stopping : {0.0f, 1.0f}) {
        NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 10));
        agent.SetStoppingDistance(stopping);
        // Quick to stop and small: the crowd's own braking near the path end stays out of play.
        agent.SetAcceleration(100.0f);
        agent.SetRadius(0.2f);
        ASSERT_TRUE(agent.SetDestination(Vector3f(12, 0, 10)));
        bool braked = false;
        for (int frame = 0; frame < 200; ++frame) {
            GetNavMeshManager()->Step(kFrame);
            braked |= agent.IsBrakingStop();
            if (agent.IsBrakingStop()) {
                EXPECT_LT(agent.GetRemainingDistance(), stopping);
            }
        }
        EXPECT_EQ(braked, stopping > 0.0f) << stopping;
        const float x = TransformOf(agent).GetPosition().x;
        if (stopping > 0.0f) {
            EXPECT_LT(x, 12.0f - 0.5f);
        } else {
            EXPECT_NEAR(x, 12.0f, 0.1f);
        }
        DestroyAgent(agent);
    }
}

TEST_F(NavMeshAgentOnMesh, AnAgentWithoutAngularSpeedNeverTurns) {
    using namespace ORVEX_FILE_ID;
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    agent.SetAngularSpeed(0.0f);
    ASSERT_TRUE(agent.SetDestination(Vector3f(18, 0, 2)));
    for (int frame = 0; frame < 60; ++frame) {
        GetNavMeshManager()->Step(kFrame);
        EXPECT_NEAR(Yaw(TransformOf(agent)), 0.0f, 1e-4f) << frame;
    }
    EXPECT_GT(TransformOf(agent).GetPosition().x, 4.0f);
    DestroyAgent(agent);
}

TEST_F(NavMeshAgentOnMesh, ADestinationOnTheTargetPolygonAdjustsTheTarget) {
    using namespace ORVEX_FILE_ID;
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    ASSERT_TRUE(agent.SetDestination(Vector3f(16, 0, 16)));
    const int target = agent.GetTargetPolygon();
    GetNavMeshManager()->Step(kFrame);
    // 16,16 and 17,17 lie on one 5 m square.
    ASSERT_TRUE(agent.SetDestination(Vector3f(17, 0, 17)));
    EXPECT_EQ(agent.GetTargetPolygon(), target);
    EXPECT_EQ(GetNavMeshManager()->GetCrowd()->agent(agent.GetCrowdHandle())->movePending != 0 ||
                  GetNavMeshManager()->GetCrowd()->agent(agent.GetCrowdHandle())->state != kAgentIdle,
              true);
    for (int frame = 0; frame < 300; ++frame) GetNavMeshManager()->Step(kFrame);
    EXPECT_NEAR(TransformOf(agent).GetPosition().x, 17.0f, 0.1f);
    EXPECT_NEAR(TransformOf(agent).GetPosition().z, 17.0f, 0.1f);
    DestroyAgent(agent);
}

// Moves that are no number or lie past any float reach neither the agent nor its neighbours.
TEST_F(NavMeshAgentOnMesh, AMoveToNoNumberLeavesTheCrowdFinite) {
    NavMeshAgent& moved = MakeAgent(Vector3f(5, 0, 5));
    NavMeshAgent& neighbour = MakeAgent(Vector3f(6, 0, 5));
    ASSERT_TRUE(moved.SetDestination(Vector3f(15, 0, 5)));
    ASSERT_TRUE(neighbour.SetDestination(Vector3f(15, 0, 6)));
    GetNavMeshManager()->Step(kFrame);
    NavMeshCrowd& crowd = *GetNavMeshManager()->GetCrowd();
    for (const float bad : {NAN, INFINITY, 1e30f}) {
        ORVEX_FILE_ID::TransformOf(moved).SetPosition(Vector3f(bad, 0, 5));
        for (int frame = 0; frame < 10; ++frame) GetNavMeshManager()->Step(kFrame);
        for (NavMeshAgent* agent : {&moved, &neighbour}) {
            ASSERT_TRUE(agent->InCrowd());
            const CrowdAgent& crowdAgent = *crowd.agent(agent->GetCrowdHandle());
            EXPECT_TRUE(std::isfinite(crowdAgent.position.x) && std::isfinite(crowdAgent.position.z)) << bad;
            EXPECT_TRUE(std::isfinite(crowdAgent.velocity.x) && std::isfinite(crowdAgent.velocity.z)) << bad;
            EXPECT_TRUE(std::isfinite(ORVEX_FILE_ID::TransformOf(*agent).GetPosition().x)) << bad;
        }
    }
    DestroyAgent(moved);
    DestroyAgent(neighbour);
}

// Settings at their lower bounds keep the agent still or slow, never off the number line.
TEST_F(NavMeshAgentOnMesh, AnAgentWithZeroSettingsStaysFinite) {
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    NavMeshAgent& other = MakeAgent(Vector3f(5.5f, 0, 5));
    for (NavMeshAgent* a : {&agent, &other}) {
        a->SetSpeed(0.0f);
        a->SetAcceleration(0.0f);
        a->SetRadius(0.0f);
        a->SetHeight(0.0f);
        a->SetAngularSpeed(0.0f);
        ASSERT_TRUE(a->SetDestination(Vector3f(15, 0, 5)));
    }
    for (int frame = 0; frame < 30; ++frame) GetNavMeshManager()->Step(kFrame);
    other.SetSpeed(1e15f);
    other.SetAcceleration(1e30f);
    for (int frame = 0; frame < 30; ++frame) GetNavMeshManager()->Step(kFrame);
    for (NavMeshAgent* a : {&agent, &other}) {
        const Vector3f p = ORVEX_FILE_ID::TransformOf(*a).GetPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_TRUE(std::isfinite(a->GetRemainingDistance()));
    }
    EXPECT_NEAR(ORVEX_FILE_ID::TransformOf(agent).GetPosition().x, 5.0f, 1e-4f);
    DestroyAgent(agent);
    DestroyAgent(other);
}

// A walkable mask that excludes every layer leaves the agent where it stands.
TEST_F(NavMeshAgentOnMesh, AMaskExcludingEveryLayerHoldsTheAgent) {
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.SetDestination(Vector3f(15, 0, 5)));
    for (int frame = 0; frame < 10; ++frame) GetNavMeshManager()->Step(kFrame);
    agent.SetWalkableMask(0);
    EXPECT_FALSE(agent.SetDestination(Vector3f(15, 0, 15)));
    const Vector3f held = ORVEX_FILE_ID::TransformOf(agent).GetPosition();
    for (int frame = 0; frame < 60; ++frame) GetNavMeshManager()->Step(kFrame);
    const Vector3f p = ORVEX_FILE_ID::TransformOf(agent).GetPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    EXPECT_LT(SqrMagnitude(p - held), 1.0f);
    DestroyAgent(agent);
}

// A base offset that is no number, set or loaded, would put the transform there on every write-back.
TEST_F(NavMeshAgentOnMesh, ABaseOffsetThatIsNoNumberKeepsTheTransformFinite) {
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.SetDestination(Vector3f(15, 0, 5)));
    for (const float bad : {NAN, INFINITY}) {
        agent.SetBaseOffset(bad);
        EXPECT_EQ(agent.GetBaseOffset(), 0.0f) << bad;
        for (int frame = 0; frame < 5; ++frame) GetNavMeshManager()->Step(kFrame);
        const Vector3f p = ORVEX_FILE_ID::TransformOf(agent).GetPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << bad;
    }
    DestroyAgent(agent);
}

// Destinations that are no number, infinite or far past the mesh fail and leave the walk to the
// last good one as it was.
TEST_F(NavMeshAgentOnMesh, DestinationsOffTheNumberLineFailAndKeepTheWalk) {
    NavMeshAgent& agent = MakeAgent(Vector3f(2, 0, 2));
    ASSERT_TRUE(agent.SetDestination(Vector3f(18, 0, 2)));
    for (const float bad : {NAN, INFINITY, -INFINITY, 1e30f}) {
        EXPECT_FALSE(agent.SetDestination(Vector3f(bad, 0, bad))) << bad;
        GetNavMeshManager()->Step(kFrame);
    }
    for (int frame = 0; frame < 300; ++frame) GetNavMeshManager()->Step(kFrame);
    EXPECT_NEAR(ORVEX_FILE_ID::TransformOf(agent).GetPosition().x, 18.0f, 0.1f);
    DestroyAgent(agent);
}

namespace { namespace ORVEX_FILE_ID {

// Agents a script's log handler makes and leaves while the manager walks the agents to place them.
std::vector<NavMeshAgent*> s_MadeOnLog;
NavMeshAgent* s_LeavingOnLog = nullptr;

void ChangeAgentsOnLog(const char*, const char*, int) {
    if (s_LeavingOnLog != nullptr) {
        NavMeshAgent* leaving = s_LeavingOnLog;
        s_LeavingOnLog = nullptr;
        leaving->GetGameObject().Deactivate();
        // Enough new agents that the registry grows under the walk.
        for (int i = 0; i < 8; ++i) s_MadeOnLog.push_back(&MakeAgent(Vector3f(5.0f + float(i), 0, 5)));
    }
}

}}  // namespace ::ORVEX_FILE_ID

// A script told of an agent's warning as the agents are placed may make and disable agents: the
// walk places only the agents still registered and reads no registry grown under it.
TEST(NavMeshAgent, AgentsChangedByALogHandlerWhilePlacedAreEachPlacedOnceIfActive) {
    using namespace ORVEX_FILE_ID;
    NavMeshAgent& far = MakeAgent(Vector3f(60, 0, 60));
    NavMeshAgent& near = MakeAgent(Vector3f(2, 0, 2));
    NavMeshAgent& last = MakeAgent(Vector3f(3, 0, 3));
    NavMesh* navMesh = MakeNavMesh(FlatBlob());
    s_LeavingOnLog = &last;
    SetScriptLogCallback(&ChangeAgentsOnLog, false);
    MakeLive(*navMesh);  // the far agent warns as it is placed
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_LeavingOnLog, nullptr);
    EXPECT_FALSE(far.InCrowd());
    EXPECT_TRUE(near.InCrowd());
    EXPECT_FALSE(last.InCrowd());
    EXPECT_EQ(last.GetRegistryIndex(), -1);
    ASSERT_EQ(s_MadeOnLog.size(), 8u);
    for (NavMeshAgent* made : s_MadeOnLog) EXPECT_TRUE(made->InCrowd());
    for (NavMeshAgent* made : s_MadeOnLog) DestroyAgent(*made);
    s_MadeOnLog.clear();
    for (NavMeshAgent* agent : {&far, &near, &last}) DestroyAgent(*agent);
    DestroyNavMesh(navMesh);
}

namespace { namespace ORVEX_FILE_ID {

// The agent a script's log handler destroys, and the agents it makes, as the agents are written back.
int s_DestroyedOnLog = 0;

void DestroyAndMakeAgentsOnLog(const char*, const char*, int) {
    if (s_DestroyedOnLog == 0) return;
    DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
    // Enough new agents that the registry grows under the walk.
    for (int i = 0; i < 8; ++i) s_MadeOnLog.push_back(&MakeAgent(Vector3f(5.0f + float(i), 0, 15)));
}

// Three agents walking off along x, one frame; the first carries a kinematic body with a collider
// that lies at no finite place, so that each move of the agent makes it log, and the handler
// destroys the doomed one (the carrier or the next, none when -1). Answers the last agent's turn
// after the frame.
float LastAgentsTurnAfterAFrame(int doomed) {
    std::vector<NavMeshAgent*> agents;
    for (const float z : {2.0f, 9.0f, 16.0f}) {
        agents.push_back(&MakeAgent(Vector3f(2, 0, z)));
        EXPECT_TRUE(agents.back()->SetDestination(Vector3f(18, 0, z)));
    }
    GameObject& carrier = agents[0]->GetGameObject();
    std::string error;
    auto* body = static_cast<Rigidbody*>(AddComponent(carrier, kClassRigidbody, nullptr, &error));
    body->SetIsKinematic(true);
    GameObject* hitbox = CreateGameObjectWithHideFlags("hitbox", false, 0, "Transform", "SphereCollider", nullptr);
    hitbox->GetTransformPtr()->SetParent(carrier.GetTransformPtr());
    hitbox->Activate();
    {
        OrvexTest::LogCapture log;
        hitbox->GetTransformPtr()->SetLocalPosition(Vector3f(INFINITY, 0, 0));
    }
    s_DestroyedOnLog = doomed >= 0 ? agents[size_t(doomed)]->GetGameObject().GetInstanceID() : 0;
    OrvexTest::LogCapture log;
    SetScriptLogCallback(&DestroyAndMakeAgentsOnLog, false);
    GetNavMeshManager()->Step(kFrame);
    SetScriptLogCallback(nullptr, false);
    EXPECT_TRUE(Logged(log, "Invalid parameter because it was infinity or nan.", kLogModeError));
    EXPECT_EQ(s_DestroyedOnLog, 0);
    const float turn = Yaw(TransformOf(*agents[2]));
    for (NavMeshAgent* made : s_MadeOnLog) {
        EXPECT_TRUE(made->InCrowd());
        DestroyAgent(*made);
    }
    s_MadeOnLog.clear();
    for (int i = 0; i < 3; ++i)
        if (i != doomed) DestroyAgent(*agents[size_t(i)]);
    return turn;
}

}}  // namespace ::ORVEX_FILE_ID

// A script told of a line that a write-back makes logged (a collider the agent carries, at no finite
// place) may destroy and make agents: the write-back walks the agents as they stood, so none is read
// after it was freed, nor turned twice in the frame, and the agents made wait for the next frame.
TEST_F(NavMeshAgentOnMesh, AgentsChangedByALogHandlerDuringTheWriteBackAreEachWrittenBackOnceIfLeft) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::ScopedPhysicsManager physics;
    const float undisturbed = LastAgentsTurnAfterAFrame(-1);
    EXPECT_GT(undisturbed, 0.01f);
    for (const int doomed : {0, 1}) EXPECT_EQ(LastAgentsTurnAfterAFrame(doomed), undisturbed) << doomed;
}

// A scale of no number or infinity, as a script may set it, sizes the crowd agent without bound;
// the write-back must still place the transform at a finite point, and the neighbour beside it
// stays finite too.
TEST_F(NavMeshAgentOnMesh, AScaleOffTheNumberLineKeepsTheWrittenBackTransformsFinite) {
    using namespace ORVEX_FILE_ID;
    for (const Vector3f& scale : {Vector3f(INFINITY, 1, INFINITY), Vector3f(1, INFINITY, 1), Vector3f(NAN, NAN, NAN)}) {
        NavMeshAgent& scaled = MakeAgent(Vector3f(5, 0, 5));
        NavMeshAgent& neighbour = MakeAgent(Vector3f(7, 0, 5));
        ASSERT_TRUE(scaled.SetDestination(Vector3f(15, 0, 5)));
        ASSERT_TRUE(neighbour.SetDestination(Vector3f(15, 0, 15)));
        TransformOf(scaled).SetLocalScale(scale);
        for (int frame = 0; frame < 30; ++frame) GetNavMeshManager()->Step(kFrame);
        for (NavMeshAgent* agent : {&scaled, &neighbour}) {
            ASSERT_TRUE(agent->InCrowd());
            EXPECT_TRUE(IsFinite(TransformOf(*agent).GetPosition())) << scale.x << " " << scale.y;
            EXPECT_FALSE(std::isnan(agent->GetRemainingDistance())) << scale.x << " " << scale.y;
        }
        // Back to a usable scale, the agent walks on from where it was held.
        TransformOf(scaled).SetLocalScale(Vector3f(1, 1, 1));
        for (int frame = 0; frame < 300; ++frame) GetNavMeshManager()->Step(kFrame);
        EXPECT_NEAR(TransformOf(scaled).GetPosition().x, 15.0f, 0.1f) << scale.x << " " << scale.y;
        DestroyAgent(scaled);
        DestroyAgent(neighbour);
    }
}
