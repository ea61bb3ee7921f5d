// The slot the network reads legacy clip states through: a count of built states, then the
// enabled flag, weight and time of each in state order.
#include <gtest/gtest.h>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Settings/IAnimationStateNetworkProvider.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"

namespace {

TEST(AnimationStateNetworkProvider, CountsBuildsAndCarriesEachState) {
    IAnimationStateNetworkProvider* provider = GetAnimationStateNetworkProvider();
    ASSERT_NE(provider, nullptr);
    GameObject* holder = CreateGameObject("Synced", "Transform", nullptr);
    auto* animation = static_cast<Animation*>(AddComponent(*holder, kClassAnimation, nullptr, nullptr));
    AnimationClip& walk = OrvexTest::NewClip("walk");
    AnimationClip& run = OrvexTest::NewClip("run");
    animation->GetClips().push_back(&walk);
    animation->GetClips().push_back(&run);

    ASSERT_EQ(provider->GetStateCount(*animation), 2);
    AnimationStateNetworkRecord records[2];
    animation->GetStateAtIndex(1)->SetEnabled(true);
    animation->GetStateAtIndex(1)->SetWeight(0.25f);
    provider->WriteStates(*animation, records, 2);
    EXPECT_EQ(records[0].enabled, 0);
    EXPECT_EQ(records[1].enabled, 1);
    EXPECT_EQ(records[1].weight, 0.25f);

    const AnimationStateNetworkRecord incoming[2] = {{1, {}, 0.5f, 0.125f}, {0, {}, 0.f, 0.f}};
    provider->ReadStates(*animation, incoming, 2);
    const AnimationState* first = animation->GetStateAtIndex(0);
    EXPECT_TRUE(first->GetEnabled());
    EXPECT_EQ(first->GetWeight(), 0.5f);
    EXPECT_FLOAT_EQ(first->GetTime(), 0.125f);
    EXPECT_FALSE(animation->GetStateAtIndex(1)->GetEnabled());

    DestroyObjectHighLevel(holder, true);
    Object::DestroySingleObject(&walk);
    Object::DestroySingleObject(&run);
}

}  // namespace
