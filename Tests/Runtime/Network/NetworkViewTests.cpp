// The network view as a saved component: its three fields through the transfers, the scene-ID
// check outside play, and the level prefix stamped into scene IDs as a level loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkView.h"
#include "Tests/Runtime/Network/NetworkTestLog.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace {

using NetworkTest::Logged;

// Tests share the process-wide manager behind GetNetworkManager(), so TearDown puts its level
// prefix and debug level back to 0. It does not reset the playing flag: a test that calls
// SetIsWorldPlaying(true) has to turn it off itself. Managers built locally in a test are separate
// from the shared one.
class NetworkViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OrvexTest::StartObjectModel(); }
    void SetUp() override { NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>(); }
    // Views left alive would still hold scene IDs and shift the numbers that later tests expect,
    // such as 8 or 1. The log capture goes last, so it is still in place while the objects and
    // settings are cleaned up.
    void TearDown() override {
        for (GameObject* object : m_Objects) DestroyObjectHighLevel(object);
        GetNetworkManager().SetLevelPrefix(0);
        GetNetworkManager().SetDebugLevel(0);
        NetworkTest::Log().reset();
    }

    // The view belongs to its game object, which TearDown destroys, so the reference is good until
    // the test ends.
    NetworkView& MakeView() {
        GameObject* object = CreateGameObject("Viewed", "Transform", "NetworkView", nullptr);
        m_Objects.push_back(object);
        return *static_cast<NetworkView*>(object->QueryComponentExactClassID(kClassNetworkView));
    }
    // Game objects that TearDown destroys. A test that creates one directly must add it here, and
    // must not destroy a listed one itself.
    std::vector<GameObject*> m_Objects;
};

TEST_F(NetworkViewTest, FieldsWriteReadAndWriteTheSameBytesWithoutTheLevelPrefix) {
    NetworkView& source = MakeView();
    source.SetStateSynchronization(NetworkView::kSyncUnreliable);
    // The nonzero prefix shows what is saved: 17 comes back, while the 3 is dropped and reads as
    // 0.
    source.SetViewID(NetworkViewID::Scene(3, 17));
    NetworkView& copy = MakeView();
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source, TransferSkipOwnerReference);
    const SerializeTest::ReadResult read = SerializeTest::ReadFromBytes(copy, bytes, TransferSkipOwnerReference);
    EXPECT_FALSE(read.corrupt);
    // The read must use up exactly what was written; stopping early would mean that the two
    // directions disagree about a field.
    EXPECT_EQ(read.end, bytes.size());
    EXPECT_EQ(copy.GetStateSynchronization(), NetworkView::kSyncUnreliable);
    EXPECT_EQ(copy.GetObserved(), source.GetObserved());
    EXPECT_EQ(copy.GetViewID(), NetworkViewID::Scene(0, 17));
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy, TransferSkipOwnerReference);
    // The sizes are compared first because this form of std::equal takes no end for the second
    // range and would run past a shorter one.
    EXPECT_TRUE(again.size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), again.begin()));
}

TEST_F(NetworkViewTest, TheManagersPrefabMapWritesReadsAndWritesTheSameBytes) {
    GameObject* ship = CreateGameObject("Ship", "Transform", nullptr);
    GameObject* rock = CreateGameObject("Rock", "Transform", nullptr);
    m_Objects.push_back(ship);
    m_Objects.push_back(rock);
    NetworkManager source(kMemNetwork);
    // Ordered by the words as unsigned values, whatever the order they came in.
    source.SetNetworkPrefab({{0xFFFFFFFFu, 0u, 0u, 0u}}, ship);
    // Added second but ordered first, as 1 is below 0xFFFFFFFF. Compared as signed words,
    // 0xFFFFFFFF would be -1 and the order would turn round.
    source.SetNetworkPrefab({{1u, 2u, 3u, 4u}}, rock);
    source.SetDebugLevel(2);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source, TransferSkipOwnerReference);
    NetworkManager copy(kMemNetwork);
    const SerializeTest::ReadResult read = SerializeTest::ReadFromBytes(copy, bytes, TransferSkipOwnerReference);
    ASSERT_FALSE(read.corrupt);
    copy.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(copy.GetDebugLevel(), 2);
    EXPECT_EQ(copy.GetNetworkPrefab({{0xFFFFFFFFu, 0u, 0u, 0u}}), ship);
    EXPECT_EQ(copy.GetNetworkPrefab({{1u, 2u, 3u, 4u}}), rock);
    // This key differs from the rock's in the last word alone, so a lookup that ignored that word
    // would wrongly return the rock.
    EXPECT_EQ(copy.GetNetworkPrefab({{1u, 2u, 3u, 5u}}), nullptr);
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy, TransferSkipOwnerReference);
    EXPECT_TRUE(again.size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), again.begin()));
}

TEST_F(NetworkViewTest, ASavedSendRateThatIsNoPositiveNumberLoadsAsTheDefault) {
    // NaN compares false with everything, so a plain "rate <= 0" check would let it through.
    for (const float rate : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        NetworkManager source(kMemNetwork);
        source.SetSendRate(rate);
        const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source, TransferSkipOwnerReference);
        NetworkManager copy(kMemNetwork);
        // Cleared after the write, so the error expected below comes from this round's read.
        NetworkTest::Log()->Clear();
        ASSERT_FALSE(SerializeTest::ReadFromBytes(copy, bytes, TransferSkipOwnerReference).corrupt);
        // FinishLoad was not called: the default is already in place when the read returns.
        EXPECT_EQ(copy.GetSendRate(), 15.0f) << rate;
        EXPECT_TRUE(NetworkTest::LoggedError("Invalid network send rate")) << rate;
    }
    NetworkManager source(kMemNetwork);
    source.SetSendRate(60.0f);
    NetworkManager copy(kMemNetwork);
    ASSERT_FALSE(SerializeTest::ReadFromBytes(copy, SerializeTest::WriteToBytes(source, TransferSkipOwnerReference),
                                              TransferSkipOwnerReference).corrupt);
    EXPECT_EQ(copy.GetSendRate(), 60.0f);
}

TEST_F(NetworkViewTest, ALoadedSceneIDTakesTheManagersLevelPrefix) {
    SetIsWorldPlaying(true);
    GetNetworkManager().SetLevelPrefix(4);
    NetworkView& view = MakeView();
    view.SetViewID(NetworkViewID::Scene(0, 9));
    // Both conditions for stamping hold here: the ID is a scene ID and the view was read, not made
    // in code. Scene(0, 9) becomes Scene(4, 9).
    view.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(view.GetViewID(), NetworkViewID::Scene(4, 9));
    // Made in code, or an allocated ID: the prefix stays.
    NetworkView& made = MakeView();
    made.SetViewID(NetworkViewID::Scene(0, 10));
    made.FinishLoad(kAwakeFromCode);
    EXPECT_EQ(made.GetViewID(), NetworkViewID::Scene(0, 10));
    made.SetViewID(NetworkViewID::Allocated(10));
    made.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(made.GetViewID(), NetworkViewID::Allocated(10));
    SetIsWorldPlaying(false);
}

// A scene ID carries its prefix in at most 15 bits: one stamped with a prefix past them, or below
// 0, would travel as no view ID at all and the rest of its message would be read as one.
TEST_F(NetworkViewTest, ALevelPrefixAViewIDCannotCarryIsRefused) {
    NetworkManager& manager = GetNetworkManager();
    // 32767 is 2^15 - 1, the largest value 15 bits hold; 32768 would need a sixteenth.
    manager.SetLevelPrefix(32767);
    EXPECT_EQ(manager.GetLevelPrefix(), 32767);
    for (const int prefix : {32768, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(prefix);
        NetworkTest::Log()->Clear();
        manager.SetLevelPrefix(prefix);
        // A refused prefix leaves the previous one standing. Clamping would fail here for -1,
        // which would give 0.
        EXPECT_EQ(manager.GetLevelPrefix(), 32767);
        EXPECT_TRUE(NetworkTest::LoggedError("is not a level prefix"));
    }
}

TEST_F(NetworkViewTest, OutsidePlayUnassignedAndClashingIDsTakeTheNextFreeSceneID) {
    GetNetworkManager().SetDebugLevel(1);
    NetworkView& first = MakeView();
    NetworkView& second = MakeView();
    NetworkView& third = MakeView();
    // Objects made in code already went through the check at creation: start from known IDs.
    first.SetViewID(NetworkViewID::Scene(0, 6));
    second.SetViewID(NetworkViewID::Scene(0, 6));
    third.SetViewID(NetworkViewID());
    // Creating the views already ran the check and may have logged the same messages.
    NetworkTest::Log()->Clear();

    // The view that is checked first gives way. Numbers continue past the highest scene ID in use,
    // so 6 is followed by 7, although 1 to 5 are free.
    first.FinishLoad(kAwakeFromCode);
    EXPECT_EQ(first.GetViewID().id, 7u);  // clashed with the second
    EXPECT_TRUE(Logged("Fixing invalid scene view ID SceneID: 6 Level Prefix: 0"));
    second.FinishLoad(kAwakeFromCode);
    EXPECT_EQ(second.GetViewID(), NetworkViewID::Scene(0, 6));  // no clash any more
    third.FinishLoad(kAwakeFromCode);
    // 6 and 7 are taken by now, which makes 8 the next.
    EXPECT_EQ(third.GetViewID(), NetworkViewID::Scene(0, 8));
    EXPECT_TRUE(Logged("Allocating scene view ID to new object"));
    // An allocated ID is no scene ID.
    third.SetViewID(NetworkViewID::Allocated(3));
    third.FinishLoad(kAwakeFromCode);
    // Setting the allocated ID gave up scene ID 8, so the same number is free to be taken again.
    EXPECT_EQ(third.GetViewID(), NetworkViewID::Scene(0, 8));
}

TEST_F(NetworkViewTest, WithNoSceneViewsTheNextFreeSceneIDIsOne) {
    SetIsWorldPlaying(true);
    // The view is made while the world plays, away from the check that hands out scene IDs outside
    // play. If allocated IDs counted, the answer below would be 41 instead of 1.
    MakeView().SetViewID(NetworkViewID::Allocated(40));
    EXPECT_EQ(GetNetworkManager().GetNextFreeSceneViewID(), NetworkViewID::Scene(0, 1));
    SetIsWorldPlaying(false);
}

}  // namespace
