#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"
#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"

using namespace NavigationTest;

namespace { namespace ORVEX_FILE_ID {

// Two neighbouring 20 m tiles, x 0..20 at height 0 and x 20..40 on a ledge 3 m up that no
// walk reaches.
std::vector<unsigned char> IslandsBlob() {
    NavAuthoredTileSet set = FlatSet();
    set.tiles.push_back(NavTestMeshes::gridTile(set, 1, 0, 4, 3.0f));
    return NavTestMeshes::writeSet(set);
}

}}  // namespace ::ORVEX_FILE_ID

// A scene whose live mesh is two islands, with a link component between two points.
class OffMeshLinkScene : public testing::Test {
protected:
    void SetUp() override {
        m_NavMesh = MakeNavMesh(ORVEX_FILE_ID::IslandsBlob());
        m_Settings = &MakeSceneSettings(m_NavMesh);
        m_Start = &MakePoint(Vector3f(18, 0, 5));
        m_End = &MakePoint(Vector3f(22, 3, 5));
        m_Object = CreateGameObjectWithHideFlags("link", false, 0, "Transform", "OffMeshLink", nullptr);
        m_Link = static_cast<OffMeshLink*>(m_Object->QueryComponentExactClassID(kClassOffMeshLink));
        m_Link->SetStart(m_Start->GetTransformPtr());
        m_Link->SetEnd(m_End->GetTransformPtr());
    }
    void TearDown() override {
        DestroyObjectHighLevel(m_Object);
        DestroyObjectHighLevel(m_Start);
        DestroyObjectHighLevel(m_End);
        DestroySceneSettings(*m_Settings);
        DestroyNavMesh(m_NavMesh);
    }
    const RuntimeOffMeshLink* Record() const { return m_Settings->GetSceneNavMesh()->runtimeOffMeshLink(m_Link->GetRuntimeLink()); }

    NavMesh* m_NavMesh = nullptr;
    NavMeshSettings* m_Settings = nullptr;
    GameObject* m_Start = nullptr;
    GameObject* m_End = nullptr;
    GameObject* m_Object = nullptr;
    OffMeshLink* m_Link = nullptr;
};

TEST_F(OffMeshLinkScene, ALinkOnTheNotWalkableLayerMakesNoLinkYetStaysRegistered) {
    m_Link->SetNavMeshLayer(1);
    m_Object->Activate();
    EXPECT_EQ(m_Link->GetRuntimeLink(), 0u);
    EXPECT_NE(m_Link->GetRegistryIndex(), -1);
    m_Link->SetNavMeshLayer(0);
    m_Link->MarkForRebuild();
    GetNavMeshManager()->Step(kFrame);
    ASSERT_NE(m_Link->GetRuntimeLink(), 0u);
    EXPECT_EQ(Record()->userValue, uint32_t(m_Link->GetInstanceID()));
}

TEST_F(OffMeshLinkScene, AnInactiveLinkMakesNothingUntilRebuiltActive) {
    m_Link->SetActivated(false);
    m_Object->Activate();
    EXPECT_EQ(m_Link->GetRuntimeLink(), 0u);
    m_Link->SetActivated(true);
    m_Link->MarkForRebuild();
    GetNavMeshManager()->Step(kFrame);
    EXPECT_NE(m_Link->GetRuntimeLink(), 0u);
}

TEST_F(OffMeshLinkScene, FollowingEndsRebuildOnlyOnceAnEndLeavesTheLinkRadius) {
    m_Link->SetAutoUpdatePositions(true);
    m_Object->Activate();
    GetNavMeshManager()->Step(kFrame);  // the build that loading asked for
    ASSERT_NE(m_Link->GetRuntimeLink(), 0u);
    const float radius = Record()->radius;
    EXPECT_FLOAT_EQ(radius, 0.5f);  // the start tile's walker radius
    m_End->GetTransformPtr()->SetPosition(Vector3f(22, 3, 5.3f));
    GetNavMeshManager()->Step(kFrame);
    EXPECT_EQ(Record()->end, Vector3f(22, 3, 5));
    m_End->GetTransformPtr()->SetPosition(Vector3f(22, 3, 6));
    GetNavMeshManager()->Step(kFrame);
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->end, Vector3f(22, 3, 6));
}

TEST_F(OffMeshLinkScene, ALinkOnAnInactiveObjectRetriesEveryFrame) {
    m_Link->FinishLoad(0);  // registers and asks for a build while the object is inactive
    for (int frame = 0; frame < 3; ++frame) {
        GetNavMeshManager()->Step(kFrame);
        EXPECT_TRUE(m_Link->NeedsRebuild());
        EXPECT_EQ(m_Link->GetRuntimeLink(), 0u);
    }
    m_Object->Activate();
    GetNavMeshManager()->Step(kFrame);
    EXPECT_FALSE(m_Link->NeedsRebuild());
    EXPECT_NE(m_Link->GetRuntimeLink(), 0u);
}

// A disabled link builds with its object's activation all the same; it goes when the object is
// switched off, as an enabled one does, and comes back with the object.
TEST_F(OffMeshLinkScene, ADisabledLinkGoesWithItsObjectAndComesBackWithIt) {
    m_Link->SetEnabled(false);
    m_Object->Activate();
    GetNavMeshManager()->Step(kFrame);
    const NavPolyRef built = m_Link->GetRuntimeLink();
    ASSERT_NE(built, 0u);
    m_Object->Deactivate();
    EXPECT_EQ(m_Link->GetRuntimeLink(), 0u);
    EXPECT_EQ(m_Settings->GetSceneNavMesh()->runtimeOffMeshLink(built), nullptr);
    GetNavMeshManager()->Step(kFrame);
    EXPECT_EQ(m_Link->GetRuntimeLink(), 0u);
    m_Object->Activate();
    GetNavMeshManager()->Step(kFrame);
    ASSERT_NE(m_Link->GetRuntimeLink(), 0u);
    EXPECT_EQ(Record()->userValue, uint32_t(m_Link->GetInstanceID()));
}

TEST_F(OffMeshLinkScene, AnAgentCrossesTheLinkUpToTheLedge) {
    m_Object->Activate();
    NavMeshAgent& agent = MakeAgent(Vector3f(5, 0, 5));
    ASSERT_TRUE(agent.SetDestination(Vector3f(30, 3, 5)));
    Transform& transform = *agent.GetGameObject().GetTransformPtr();
    bool traversed = false;
    for (int frame = 0; frame < 900 && !traversed; ++frame) {
        GetNavMeshManager()->Step(kFrame);
        const NavPolyRef link = agent.GetTraversedLink();
        if (link != 0) {
            // The traversing agent finds the owning component through the link's user value.
            uint32_t owner = 0;
            ASSERT_TRUE(NavStatusSucceeded(m_Settings->GetSceneNavMesh()->offMeshLinkUserValue(link, &owner)));
            EXPECT_EQ(owner, uint32_t(m_Link->GetInstanceID()));
            traversed = true;
        }
    }
    EXPECT_TRUE(traversed);
    for (int frame = 0; frame < 600; ++frame) GetNavMeshManager()->Step(kFrame);
    EXPECT_NEAR(transform.GetPosition().x, 30.0f, 0.1f);
    EXPECT_NEAR(transform.GetPosition().y, 3.0f, 0.1f);
    DestroyAgent(agent);
}

// The link's owner goes away, or its agent is switched off and on, amid a traversal: the agent
// finishes on one island and keeps a usable position.
TEST_F(OffMeshLinkScene, ALinkOrItsAgentTakenAwayMidTraversalLeavesTheAgentOnTheMesh) {
    for (const bool linkOff : {false, true}) {
        m_Link->SetEnabled(true);
        m_Object->Activate();
        GetNavMeshManager()->Step(kFrame);
        NavMeshAgent& agent = MakeAgent(Vector3f(15, 0, 5));
        ASSERT_TRUE(agent.SetDestination(Vector3f(30, 3, 5)));
        int frame = 0;
        for (; frame < 900 && agent.GetTraversedLink() == 0; ++frame) GetNavMeshManager()->Step(kFrame);
        ASSERT_NE(agent.GetTraversedLink(), 0u) << linkOff;
        GetNavMeshManager()->Step(kFrame);
        if (linkOff) {
            m_Link->SetEnabled(false);
        } else {
            agent.SetEnabled(false);
            GetNavMeshManager()->Step(kFrame);
            agent.SetEnabled(true);
        }
        for (frame = 0; frame < 300; ++frame) GetNavMeshManager()->Step(kFrame);
        const Vector3f position = agent.GetGameObject().GetTransformPtr()->GetPosition();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y)) << linkOff;
        EXPECT_TRUE(agent.InCrowd()) << linkOff;
        EXPECT_EQ(agent.GetTraversedLink(), 0u) << linkOff;
        DestroyAgent(agent);
    }
}

namespace { namespace ORVEX_FILE_ID {

// The object a script's log handler switches off, and on again, at the first line it is told of.
GameObject* s_SwitchedOnLog = nullptr;
bool s_ReactivateOnLog = false;

void SwitchOffOnLog(const char*, const char*, int) {
    if (s_SwitchedOnLog == nullptr) return;
    GameObject* object = s_SwitchedOnLog;
    s_SwitchedOnLog = nullptr;
    object->Deactivate();
    if (s_ReactivateOnLog) object->Activate();
}

}}  // namespace ::ORVEX_FILE_ID

// Carving places every agent again, and a far agent's warning reaches a script that switches an
// agent off (and perhaps on) while another is amid a traversal: the registry changed under the
// traversals kept across the rebuild, which must still find their own agents, or none.
TEST_F(OffMeshLinkScene, AgentsSwitchedByALogHandlerAsCarvingPlacesThemAgainKeepTheirOwnTraversals) {
    using namespace ORVEX_FILE_ID;
    m_Object->Activate();
    for (const bool travellerSwitched : {false, true}) {
        NavMeshAgent& far = MakeAgent(Vector3f(60, 0, 60));
        NavMeshAgent& traveller = MakeAgent(Vector3f(15, 0, 5));
        ASSERT_TRUE(traveller.SetDestination(Vector3f(30, 3, 5)));
        NavMeshObstacle& obstacle = MakeObstacle(Vector3f(5, 0, 15), true);
        for (int frame = 0; frame < 900 && traveller.GetTraversedLink() == 0; ++frame) GetNavMeshManager()->Step(kFrame);
        ASSERT_NE(traveller.GetTraversedLink(), 0u);
        ASSERT_LT(far.GetRegistryIndex(), traveller.GetRegistryIndex());
        obstacle.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(8, 0, 15));  // past its threshold: carves again
        s_SwitchedOnLog = travellerSwitched ? traveller.GetGameObjectPtr() : far.GetGameObjectPtr();
        s_ReactivateOnLog = travellerSwitched;
        Transform& transform = *traveller.GetGameObject().GetTransformPtr();
        const Vector3f before = transform.GetPosition();
        SetScriptLogCallback(&SwitchOffOnLog, false);
        GetNavMeshManager()->Step(kFrame);
        SetScriptLogCallback(nullptr, false);
        ASSERT_EQ(s_SwitchedOnLog, nullptr) << travellerSwitched;
        ASSERT_TRUE(traveller.InCrowd()) << travellerSwitched;
        // Placed afresh, the traveller takes up no traversal of its old self, which would end at
        // once at a record's end point it never had.
        EXPECT_EQ(traveller.GetTraversedLink() == 0, travellerSwitched);
        EXPECT_LT(Magnitude(transform.GetPosition() - before), 3.0f) << travellerSwitched;
        for (int frame = 0; frame < 600; ++frame) GetNavMeshManager()->Step(kFrame);
        const Vector3f p = transform.GetPosition();
        EXPECT_TRUE(IsFinite(p)) << travellerSwitched;
        if (!travellerSwitched) {
            EXPECT_NEAR(p.x, 30.0f, 0.1f);
        }
        DestroyObstacle(obstacle);
        DestroyAgent(far);
        DestroyAgent(traveller);
    }
}
