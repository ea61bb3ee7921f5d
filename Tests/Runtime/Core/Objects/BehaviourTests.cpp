/*
 * Checks how behaviours join, leave and are walked by the update, fixed and late managers, mostly
 * by comparing the recorded call list with an expected one. Most tests walk a single manager
 * directly, while the last one runs whole frames with a time manager in place. The call list is
 * shared by the whole process, so the fixture empties it around each test and Walk empties it
 * around each walk. Sort keys decide the order, and equal keys fall back to the order of joining.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Device/DeviceClock.h"

#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Calls = std::vector<std::string>;

class BehaviourTest : public testing::Test {
protected:
    void SetUp() override { BehaviourCalls().clear(); }
    void TearDown() override { BehaviourCalls().clear(); }

    // Each on a game object of its own: a game object holds one component of a class.
    TestBehaviour& AddBehaviour(const char* label, int sortKey = 0) {
        TestBehaviour& b = scene.Add<TestBehaviour>(scene.Make(label), kClassTestBehaviour);
        b.label = label;
        // Joins again under the requested key, so behaviours with equal keys stand in the order of
        // the AddBehaviour calls.
        b.SetSortKey(sortKey);
        return b;
    }
    // The calls of one manager walk.
    static Calls Walk(BaseBehaviourManager& manager) {
        // Drops what earlier walks or hooks left behind, so the result holds this walk alone. The
        // list is copied before it is emptied again, because BehaviourCalls returns a reference.
        BehaviourCalls().clear();
        manager.Update();
        Calls calls = BehaviourCalls();
        BehaviourCalls().clear();
        return calls;
    }

    SceneBuilder scene;
};

TEST_F(BehaviourTest, FixedUpdatesRunInSortKeyOrderThenJoiningOrder) {
    AddBehaviour("late", 10);
    AddBehaviour("early", -5);
    AddBehaviour("force", -1);
    AddBehaviour("late2", 10);
    EXPECT_EQ(Walk(GetFixedBehaviourManager()),
              (Calls{"early:FixedUpdate", "force:FixedUpdate", "late:FixedUpdate", "late2:FixedUpdate"}));
    // The order stays stable from walk to walk.
    EXPECT_EQ(Walk(GetFixedBehaviourManager()),
              (Calls{"early:FixedUpdate", "force:FixedUpdate", "late:FixedUpdate", "late2:FixedUpdate"}));
}

TEST_F(BehaviourTest, RemovalDuringTheWalkSkipsTheRemovedBehaviour) {
    TestBehaviour& first = AddBehaviour("first", 0);
    TestBehaviour& second = AddBehaviour("second", 0);
    TestBehaviour& third = AddBehaviour("third", 5);
    // The second behaviour is next in line when it is removed, so the walk must not hold on to a
    // node that has just been unlinked.
    first.onUpdate = [&](TestBehaviour&) { second.SetEnabled(false); };
    third.onUpdate = [](TestBehaviour& self) { self.SetEnabled(false); };
    EXPECT_EQ(Walk(GetBehaviourManager()), (Calls{"first:Update", "third:Update"}));
    // The third one disabled itself during the first walk, after its call was recorded, so it is
    // missing only from this one.
    EXPECT_EQ(Walk(GetBehaviourManager()), (Calls{"first:Update"}));
}

TEST_F(BehaviourTest, DestroyingABehaviourDuringTheWalkSkipsIt) {
    TestBehaviour& first = AddBehaviour("first", 0);
    TestBehaviour& second = AddBehaviour("second", 0);
    const int secondID = second.GetInstanceID();
    // The hook captures the ID and not the reference, and the lookup afterwards goes by ID too,
    // since the object is gone by then.
    first.onLateUpdate = [secondID](TestBehaviour&) { DestroyObjectHighLevel(Object::IDToPointer(secondID), false); };
    EXPECT_EQ(Walk(GetLateBehaviourManager()), (Calls{"first:LateUpdate"}));
    EXPECT_EQ(Object::IDToPointer(secondID), nullptr);
}

TEST_F(BehaviourTest, BehavioursJoiningDuringTheWalkRunFromTheNextWalk) {
    TestBehaviour& first = AddBehaviour("first", 0);
    TestBehaviour& second = AddBehaviour("second", 0);
    TestBehaviour& earlier = AddBehaviour("earlier", -3);
    second.SetEnabled(false);
    earlier.SetEnabled(false);
    // Enabling one further down, one of a lower key, and leaving and rejoining oneself.
    first.onUpdate = [&](TestBehaviour& self) {
        second.SetEnabled(true);
        earlier.SetEnabled(true);
        self.SetEnabled(false);
        self.SetEnabled(true);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(Walk(GetBehaviourManager()), (Calls{"first:Update"}));
    // Key -3 comes first. The other two share key 0, and the first behaviour rejoined after the
    // second was enabled, so it now stands behind it.
    EXPECT_EQ(Walk(GetBehaviourManager()), (Calls{"earlier:Update", "second:Update", "first:Update"}));
}

TEST_F(BehaviourTest, EnabledStateFollowsTheGameObjectsActivity) {
    TestBehaviour& b = AddBehaviour("b");
    GameObject& g = b.GetGameObject();
    EXPECT_TRUE(b.IsAddedToManager());
    g.SetActive(false);
    EXPECT_FALSE(b.IsAddedToManager());
    EXPECT_TRUE(Walk(GetBehaviourManager()).empty());

    // The same value changes nothing, even while inactive.
    b.SetEnabled(true);
    // Being enabled is not enough to join: the game object has to be active as well.
    EXPECT_FALSE(b.IsAddedToManager());
    b.SetEnabled(false);
    g.SetActive(true);
    // Activating the game object does not bring back a behaviour that was disabled in the
    // meantime.
    EXPECT_FALSE(b.IsAddedToManager());
    EXPECT_TRUE(Walk(GetBehaviourManager()).empty());
    b.SetEnabled(true);
    EXPECT_TRUE(b.IsAddedToManager());
    EXPECT_EQ(Walk(GetBehaviourManager()), (Calls{"b:Update"}));
}

TEST_F(BehaviourTest, EnabledFlagRoundTripsAsAnAlignedByte) {
    TestBehaviour& source = AddBehaviour("source");
    source.SetEnabled(false);
    dynamic_array<uint8_t> buffer;
    WriteObjectToBuffer(source, buffer, 0);
    // Flipped to the opposite value before reading, so that the false checked below can only come
    // from the buffer.
    source.SetEnabled(true);
    ReadObjectFromBuffer(source, buffer, 0);
    EXPECT_FALSE(source.GetEnabled());

    TypeTree tree;
    BuildTypeTree(source, tree, 0);
    const TypeTree* enabled = FindByPath(tree, "m_Enabled");
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(enabled->m_Type, "UInt8");
    EXPECT_EQ(enabled->m_ByteSize, 1);
    EXPECT_EQ(enabled->m_MetaFlag & 0xFFFu, 257u);
    EXPECT_NE(enabled->m_MetaFlag & MetaAlignAfter, 0u);
    // The flag takes one byte, and the alignment after it pads the data to a multiple of four.
    EXPECT_EQ(buffer.size() % 4, 0u);
}

TEST(BehaviourManagers, DestroyingAManagerUnlinksItsNodes) {
    BehaviourListNode active, pending;
    {
        BehaviourManager manager;
        manager.AddBehaviour(active, 1);
        // Integrated before the second node is added, so the manager holds one node from before
        // the integration and one from after it.
        manager.IntegrateLists();
        manager.AddBehaviour(pending, 1);
        EXPECT_TRUE(active.IsInList());
        EXPECT_TRUE(pending.IsInList());
        manager.RemoveBehaviour(pending);
        // Removing a node a second time does nothing.
        manager.RemoveBehaviour(pending);
        EXPECT_FALSE(pending.IsInList());
        // Added again so that the manager goes out of scope with both nodes linked. Nodes that
        // outlive their manager must not be left pointing into it.
        manager.AddBehaviour(pending, 2);
    }
    EXPECT_FALSE(active.IsInList());
    EXPECT_FALSE(pending.IsInList());
}

TEST_F(BehaviourTest, FrameDriverRunsFixedStepsOfTheClampedTimeInKeyOrder) {
    FrameManagers managers;
    TestBehaviour& late = AddBehaviour("late", 5);
    TestBehaviour& early = AddBehaviour("early", -5);
    TestBehaviour& middle = AddBehaviour("middle", 0);
    for (TestBehaviour* b : {&late, &early, &middle}) b->joinsUpdate = b->joinsLate = false;
    // Setting the unchanged key makes each behaviour leave and rejoin, which is what applies the
    // cleared flags. Only the fixed calls are left to compare.
    for (TestBehaviour* b : {&late, &early, &middle}) b->SetSortKey(b->sortKey);

    // The first frame keeps time at 0 and runs one fixed step there; the second is a nominal step.
    EXPECT_EQ(RunFrame(5), 1);
    EXPECT_EQ(managers.time.GetCurTime(), 0.0);
    EXPECT_EQ(BehaviourCalls(),
              (Calls{"early:FixedUpdate", "middle:FixedUpdate", "late:FixedUpdate", "frame:Render"}));
    EXPECT_EQ(RunFrame(1), 1);
    EXPECT_DOUBLE_EQ(managers.time.GetCurTime(), 0.02f);

    // A frame of 2 s advances 1/3 s: 16 fixed steps of 0.02 s. The middle behaviour removes the
    // later one during the first walk.
    middle.onFixedUpdate = [&](TestBehaviour&) { late.SetEnabled(false); };
    BehaviourCalls().clear();
    // Time goes from 0.02 s to about 0.3533 s. Sixteen steps take the fixed time from 0.02 s to
    // 0.34 s, and a seventeenth would reach 0.36 s, past the current time.
    EXPECT_EQ(RunFrame(2 * kDeviceRefreshRate), 16);
    EXPECT_DOUBLE_EQ(managers.time.GetCurTime(), static_cast<double>(0.02f) + static_cast<double>(1.0f / 3.0f));
    const Calls calls = BehaviourCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "early:FixedUpdate"), 16);
    // Key 0 runs before key 5, so the later behaviour is already out when its turn comes in the
    // first of the 16 steps.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late:FixedUpdate"), 0);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "early:FixedUpdate");
    EXPECT_EQ(calls[1], "middle:FixedUpdate");
}

}}  // namespace ::ORVEX_FILE_ID
