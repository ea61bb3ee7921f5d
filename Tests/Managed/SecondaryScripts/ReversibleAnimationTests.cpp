// The reversible animation by its messages: toggled from rest it plays forwards, toggled again at
// rest it plays backwards from the end, reversed half-way it turns around where it stands, and the
// one-way starter plays its clip.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/AnimationStarter.h"
#include "Managed/SecondaryScripts/ReversibleAnimation.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/SecondaryScripts/LegacyClipSet.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::AnimationStarter;
using SecondaryGame::ReversibleAnimation;

class ReversibleDoor : public testing::Test {
protected:
    void SetUp() override {
        clips.Add("Open", 2);
        door = ScriptRef<ReversibleAnimation>::FromObject(scene.Add(object, ReversibleAnimation::StaticClass()).GetInstance());
    }
    ::AnimationState& State() { return clips.State("Open"); }

    OrvexTest::BehaviourScene scene;
    GameObject& object = scene.Make("door");
    OrvexTest::LegacyClipSet clips{object};
    ScriptRef<ReversibleAnimation> door;
};

TEST_F(ReversibleDoor, ToggledFromRestItOpensAndToggledAgainAtRestItClosesFromTheEnd) {
    EXPECT_EQ(door->speed, 1.0f);   // the default clip is the door's
    door->toggle();
    EXPECT_TRUE(State().GetEnabled());
    EXPECT_EQ(State().GetWeight(), 1.0f);
    EXPECT_EQ(State().GetSpeed(), 1.0f);
    EXPECT_EQ(State().GetNormalizedTime(), 0.0f);
    // Played out, the state is back at rest at time 0.
    State().SetTime(0);
    door->toggle();
    EXPECT_EQ(State().GetSpeed(), -1.0f);
    EXPECT_FLOAT_EQ(State().GetNormalizedTime(), 1.0f);
    EXPECT_EQ(door->speed, 1.0f);
}

TEST_F(ReversibleDoor, ReversedAtFortyPercentItContinuesBackwardsFromFortyPercent) {
    door->playForward();
    State().SetTime(0.8f);   // 40 % of the 2 s clip
    door->toggle();
    EXPECT_EQ(State().GetSpeed(), -1.0f);
    EXPECT_NEAR(State().GetNormalizedTime(), 0.4f, 1e-6f);
    // Forwards again from where it stands, whatever the stored direction.
    door->playForward();
    EXPECT_EQ(State().GetSpeed(), 1.0f);
    door->playForward();
    EXPECT_EQ(State().GetSpeed(), 1.0f);
    EXPECT_NEAR(State().GetNormalizedTime(), 0.4f, 1e-6f);
    door->playBackward();
    EXPECT_EQ(State().GetSpeed(), -1.0f);
}

TEST_F(ReversibleDoor, TheOneWayStarterPlaysItsClip) {
    auto starter = ScriptRef<AnimationStarter>::FromObject(scene.Add(object, AnimationStarter::StaticClass()).GetInstance());
    starter->play();
    EXPECT_TRUE(State().GetEnabled());
    EXPECT_EQ(State().GetWeight(), 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
