// The slot the network reads legacy clip states through: a count of built states, then the
// enabled flag, weight and time of each in state order.
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Settings/IAnimationStateNetworkProvider.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace {

// A component with the clips "walk" and "run", their states not yet built.
class AnimationStateNetworkProviderTest : public testing::Test {
protected:
    // Exercises the provider that copies animation states to and from network records. Each test
    // starts from a component with two clips and first calls GetStateCount, which builds the
    // states that the later calls index. WriteStates then fills records from the states, and
    // ReadStates applies records to them. One test checks both directions with ordinary values,
    // the other that a bad record leaves every state unchanged.
    void SetUp() override {
        ASSERT_NE(provider, nullptr);
        holder = CreateGameObject("Synced", "Transform", nullptr);
        animation = static_cast<Animation*>(AddComponent(*holder, kClassAnimation, nullptr, nullptr));
        animation->GetClips().push_back(&walk);
        animation->GetClips().push_back(&run);
    }
    void TearDown() override {
        // A failed assertion in SetUp leaves the holder null, yet TearDown still runs. The clips
        // come from member initializers, so they exist even then.
        if (holder != nullptr) DestroyObjectHighLevel(holder, true);
        Object::DestroySingleObject(&walk);
        Object::DestroySingleObject(&run);
    }
    IAnimationStateNetworkProvider* provider = GetAnimationStateNetworkProvider();
    GameObject* holder = nullptr;
    Animation* animation = nullptr;
    AnimationClip& walk = OrvexTest::NewClip("walk");
    AnimationClip& run = OrvexTest::NewClip("run");
};

TEST_F(AnimationStateNetworkProviderTest, CountsBuildsAndCarriesEachState) {
    ASSERT_EQ(provider->GetStateCount(*animation), 2);
    AnimationStateNetworkRecord records[2];
    // Only the second state is changed, so swapped or shifted records would show up below.
    animation->GetStateAtIndex(1)->SetEnabled(true);
    animation->GetStateAtIndex(1)->SetWeight(0.25f);
    provider->WriteStates(*animation, records, 2);
    EXPECT_EQ(records[0].enabled, 0);
    EXPECT_EQ(records[1].enabled, 1);
    EXPECT_EQ(records[1].weight, 0.25f);

    // The flags are the reverse of the current ones: the first state must turn on and the second
    // off.
    const AnimationStateNetworkRecord incoming[2] = {{1, {}, 0.5f, 0.125f}, {0, {}, 0.f, 0.f}};
    provider->ReadStates(*animation, incoming, 2);
    const AnimationState* first = animation->GetStateAtIndex(0);
    EXPECT_TRUE(first->GetEnabled());
    EXPECT_EQ(first->GetWeight(), 0.5f);
    EXPECT_FLOAT_EQ(first->GetTime(), 0.125f);
    EXPECT_FALSE(animation->GetStateAtIndex(1)->GetEnabled());
}

// Weights and times come from a peer: one that is no number would reach every animated value.
TEST_F(AnimationStateNetworkProviderTest, RecordsThatAreNoNumberAreRefusedWhole) {
    ASSERT_EQ(provider->GetStateCount(*animation), 2);
    const float nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();
    // Each row spoils one field, weight or time, with a NaN or an infinity, and leaves the other
    // valid.
    const struct { float weight, time; } bad[] = {{nan, 0.5f}, {0.5f, nan}, {infinity, 0.5f}, {0.5f, -infinity}};
    for (const auto& c : bad) {
        OrvexTest::LogCapture log;
        // The bad record comes second, after a valid one. Applying records one by one would
        // already have enabled state 0 with weight 0.75 before the bad value was met.
        const AnimationStateNetworkRecord incoming[2] = {{1, {}, 0.75f, 0.25f}, {1, {}, c.weight, c.time}};
        provider->ReadStates(*animation, incoming, 2);
        for (int i = 0; i < 2; ++i) {
            const AnimationState* state = animation->GetStateAtIndex(i);
            EXPECT_FALSE(state->GetEnabled()) << c.weight << " " << c.time;
            EXPECT_EQ(state->GetWeight(), 0.0f);
            EXPECT_EQ(state->GetTime(), 0.0f);
        }
        // The capture is created anew for each row, so this means one message per refused set, not
        // one per record.
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].mode & kLogModeError, 0);
    }
}

}  // namespace
