// The animation step: its repeat test, its flag toggles, and its copies, which reuse an existing
// step, keep the intro and outro kinds, and exist only for the variants that have a step class.
#include <gtest/gtest.h>

#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/KindFourStep.h"
#include "Managed/Game/KindThreeStep.h"
#include "Managed/Game/StepSettings.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::StepPaths;

class AnimationStepTest : public testing::Test {
protected:
    ScriptRef<OrvexEngine::GameObject> Holder(const char* name) { return StepPaths::Managed(scene.Make(name)); }
    OrvexTest::BehaviourScene scene;
};

TEST_F(AnimationStepTest, AStepRepeatsUpToItsRepeatCountAndMinusOneAlways) {
    struct Case {
        int32_t repeatCount, repeatsDone;
        bool canRepeat;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {2, 2, true}, {2, 3, false}, {-1, 0, true}, {-1, 50, true}};
    ScriptRef<AnimationStep> step = StepPaths::AddStep(Holder("path"), "Step1", "clip");
    for (const Case& c : cases) {
        step->settings->repeatCount = c.repeatCount;
        step->set_RepeatsDone(c.repeatsDone);
        EXPECT_EQ(step->CanRepeat(), c.canRepeat) << c.repeatCount << " " << c.repeatsDone;
    }
    step->Play();
    EXPECT_EQ(step->get_RepeatsDone(), 0);
}

TEST_F(AnimationStepTest, TogglesInvertOnlyTheirFlagsAndARestartBringsBackTheBegunFlags) {
    ScriptRef<AnimationStep> step = StepPaths::AddStep(Holder("path"), "Step1", "clip");
    StepSettings& settings = *step->settings;
    settings.flagA = true;
    step->ToggleFlags();
    EXPECT_TRUE(settings.flagA);
    EXPECT_FALSE(settings.flagB);
    step->Begin(4);
    EXPECT_EQ(settings.sequenceIndex, 4);
    settings.toggleFlagA = true;
    settings.toggleFlagB = true;
    step->ToggleFlags();
    EXPECT_FALSE(settings.flagA);
    EXPECT_TRUE(settings.flagB);
    step->set_RepeatsDone(2);
    step->Restart();
    EXPECT_TRUE(settings.flagA);
    EXPECT_FALSE(settings.flagB);
    EXPECT_EQ(step->get_RepeatsDone(), 0);
}

TEST_F(AnimationStepTest, ACopyKeepsTheSettingsAndKindAndReusesAnExistingStep) {
    ScriptRef<AnimationStep> outro = StepPaths::AddStep(Holder("path"), "Closing", "leave", 2, StepSettings::kOutroKind);
    outro->settings->flagB = true;
    outro->settings->valueA = 3.0f;
    ScriptRef<OrvexEngine::GameObject> target = Holder("copy");
    ScriptRef<AnimationStep> copy = outro->CloneTo(0, target);
    ASSERT_TRUE(as_cast<KindFourStep>(copy));
    EXPECT_EQ(ToUtf8(copy->settings->primaryName), "Closing");
    EXPECT_EQ(ToUtf8(copy->settings->secondaryName), "leave");
    EXPECT_EQ(copy->settings->repeatCount, 2);
    EXPECT_EQ(copy->settings->activeKind, StepSettings::kOutroKind);
    EXPECT_TRUE(copy->settings->flagB);
    EXPECT_EQ(copy->settings->valueA, 3.0f);
    // Onto a step that exists: that step takes the settings, and nothing is added.
    EXPECT_EQ(outro->CopyTo(target, copy).Get(), copy.Get());
    EXPECT_EQ(target->GetComponents<AnimationStep>()->GetLength(), 1);
    EXPECT_FALSE(outro->CloneTo(3, target));
    EXPECT_EQ(target->GetComponents<AnimationStep>()->GetLength(), 1);
}

}}  // namespace ::ORVEX_FILE_ID
