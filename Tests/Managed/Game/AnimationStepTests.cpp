// The animation step: its repeat test, its flag toggles, and its copies, which reuse an existing
// step, keep the intro and outro kinds, and exist only for the variants that have a step class;
// the step records' begin, copy and flag restore, the triggered record's delay list, and the
// triggered step's delay, trigger, cooldown and finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/KindFourStep.h"
#include "Managed/Game/AnimationStepRecordA.h"
#include "Managed/Game/AnimationStepRecordB.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/KindThreeStep.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/Game/TriggeredStep.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Hears a triggered step's messages to its object as "trigger T" and "finish T", T the time.
class StepMessageListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StepMessageListener);
public:
    // Static because the scene creates the component and the tests hold no reference to it. All
    // listeners share both lists, so the fixture empties them before each test.
    static inline std::vector<std::string> heard;
    static inline std::vector<float> triggerTimes;
    void OnStepTrigger() { triggerTimes.push_back(OrvexEngine::Time::get_time()); heard.push_back("trigger"); }
    void OnStepFinish() { heard.push_back("finish"); }
};

}  // namespace OrvexTest

// Registers both methods under their names, by which the step's messages find them on the object.
ORVEX_REGISTER(OrvexTest::StepMessageListener, OrvexTest::kTestScriptsImage, "", "StepMessageListener") {
    c.method(ORVEX_METHOD(Public, OnStepTrigger)).method(ORVEX_METHOD(Public, OnStepFinish));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::StepPaths;

using OrvexTest::StepMessageListener;

class AnimationStepTest : public testing::Test {
protected:
    void SetUp() override {
        StepMessageListener::heard.clear();
        StepMessageListener::triggerTimes.clear();
    }
    ScriptRef<OrvexEngine::GameObject> Holder(const char* name) { return StepPaths::Managed(scene.Make(name)); }
    // A triggered step on an object that hears its messages, playing a clip of `clipLength` s.
    ScriptRef<TriggeredStep> Triggered(const char* delayList, float cooldown, float clipLength) {
        // The listener and the step sit on the same object, since a step sends its messages to its
        // own object. The delay list and cooldown are written through `triggerSettings` and the
        // animator through `settings`; for a triggered step these are two references to one
        // record.
        GameObject& object = scene.Make("trigger");
        scene.Add(object, StepMessageListener::StaticClass());
        ScriptRef<TriggeredStep> step = StepPaths::Managed(object)->AddComponent<TriggeredStep>();
        step->triggerSettings->delayList = ScriptString::FromUtf8(delayList);
        step->triggerSettings->cooldown = cooldown;
        step->settings->target = paths.Animator("swing", clipLength, {1, 0, 0});
        return step;
    }
    // Runs frames until `seconds` have passed from now.
    void RunFor(float seconds) {
        // The end is fixed once, and frames run until the time reaches it, so a run may overshoot
        // by part of a frame. The tests therefore leave a margin, such as 0.4 and 0.6 seconds
        // around a delay of 0.5.
        const float until = OrvexEngine::Time::get_time() + seconds;
        while (OrvexEngine::Time::get_time() < until) scene.RunFrame();
    }
    OrvexTest::BehaviourScene scene;
    // Built from the scene, so it has to stay declared after it.
    OrvexTest::StepPaths paths{scene};
};

TEST_F(AnimationStepTest, AStepRepeatsUpToItsRepeatCountAndMinusOneAlways) {
    struct Case {
        int32_t repeatCount, repeatsDone;
        bool canRepeat;
    };
    // A step may repeat while the repeats done do not exceed the count: with a count of 2, two
    // done still allows another and three does not. A count of -1 has no limit, shown here with 50
    // done.
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {2, 2, true}, {2, 3, false}, {-1, 0, true}, {-1, 50, true}};
    ScriptRef<AnimationStep> step = StepPaths::AddStep(Holder("path"), "Step1", "clip");
    for (const Case& c : cases) {
        step->settings->repeatCount = c.repeatCount;
        step->set_RepeatsDone(c.repeatsDone);
        EXPECT_EQ(step->CanRepeat(), c.canRepeat) << c.repeatCount << " " << c.repeatsDone;
    }
    // The last case left 50 repeats done; playing the step starts the count again at 0.
    step->Play();
    EXPECT_EQ(step->get_RepeatsDone(), 0);
}

TEST_F(AnimationStepTest, TogglesInvertOnlyTheirFlagsAndARestartBringsBackTheBegunFlags) {
    ScriptRef<AnimationStep> step = StepPaths::AddStep(Holder("path"), "Step1", "clip");
    AnimationStepRecord& settings = *step->settings;
    settings.flagA = true;
    // Neither toggle switch is set yet, so this call must change nothing.
    step->ToggleFlags();
    EXPECT_TRUE(settings.flagA);
    EXPECT_FALSE(settings.flagB);
    // Begin keeps copies of the flags as they are now, A true and B false. The toggle below turns
    // them to false and true, and Restart brings the kept pair back along with a repeat count of
    // 0.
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
    ScriptRef<AnimationStep> outro = StepPaths::AddStep(Holder("path"), "Closing", "leave", 2, AnimationStepRecord::kOutroKind);
    outro->settings->flagB = true;
    outro->settings->valueA = 3.0f;
    ScriptRef<OrvexEngine::GameObject> target = Holder("copy");
    // Variant 0 picks the class from the step's kind, and the outro kind gives a KindFourStep.
    ScriptRef<AnimationStep> copy = outro->CloneTo(0, target);
    ASSERT_TRUE(as_cast<KindFourStep>(copy));
    EXPECT_EQ(ToUtf8(copy->settings->primaryName), "Closing");
    EXPECT_EQ(ToUtf8(copy->settings->secondaryName), "leave");
    EXPECT_EQ(copy->settings->repeatCount, 2);
    EXPECT_EQ(copy->settings->activeKind, AnimationStepRecord::kOutroKind);
    EXPECT_TRUE(copy->settings->flagB);
    EXPECT_EQ(copy->settings->valueA, 3.0f);
    // Onto a step that exists: that step takes the settings, and nothing is added.
    EXPECT_EQ(outro->CopyTo(target, copy).Get(), copy.Get());
    EXPECT_EQ(target->GetComponents<AnimationStep>()->GetLength(), 1);
    // Variant 3 has no step class, so the result is null and the target still holds its single
    // step.
    EXPECT_FALSE(outro->CloneTo(3, target));
    EXPECT_EQ(target->GetComponents<AnimationStep>()->GetLength(), 1);
}

TEST_F(AnimationStepTest, RecordsBeginWithTheirKindAndRestoreTheFlagsTheyBeganWith) {
    struct Case {
        ScriptRef<AnimationStepRecord> record;
        int32_t kind, expectedKind, expectedActive;
    };
    // A plain record keeps the kind it was given, but only 3 and 4 become its active kind; 5 and 0
    // give 0. The two derived records put their own kind, 1 or 2, over whatever was set before
    // Begin.
    const Case cases[] = {{New<AnimationStepRecord>(), 3, 3, 3}, {New<AnimationStepRecord>(), 4, 4, 4},
                          {New<AnimationStepRecord>(), 5, 5, 0}, {New<AnimationStepRecord>(), 0, 0, 0},
                          {New<AnimationStepRecordA>(), 5, 1, 1}, {New<AnimationStepRecordB>(), 3, 2, 2}};
    for (const Case& c : cases) {
        AnimationStepRecord& record = *c.record;
        record.kind = c.kind;
        record.flagA = true;
        record.Begin(7);
        EXPECT_EQ(record.sequenceIndex, 7);
        EXPECT_EQ(record.kind, c.expectedKind) << c.kind;
        EXPECT_EQ(record.get_ActiveKind(), c.expectedActive) << c.kind;
        // Both flags are turned against the values they had at Begin, so a restore that misses
        // either one shows.
        record.flagA = false;
        record.flagB = true;
        record.RestoreFlags();
        EXPECT_TRUE(record.flagA);
        EXPECT_FALSE(record.flagB);
    }
    EXPECT_EQ(New<AnimationStepRecord>()->valueB, 1.0f);
    EXPECT_EQ(New<AnimationStepRecordB>()->durationFactor, 1.0f);
}

TEST_F(AnimationStepTest, ARecordCopiesAllButItsPlaceAndTakesTheFlagsAsItsKeptCopies) {
    ScriptRef<AnimationStepRecord> from = New<AnimationStepRecord>();
    from->primaryName = "Step2"_s;
    from->secondaryName = "arc"_s;
    from->kind = 4;
    from->repeatCount = 3;
    from->flagA = true;
    from->toggleFlagB = true;
    from->valueA = 2.0f;
    from->sequenceIndex = 9;
    ScriptRef<AnimationStepRecord> to = New<AnimationStepRecord>();
    // Set beforehand to differ from the source's flagB, which is false: the copy has to overwrite
    // the kept flag too, or a later restore would bring back a value the source never had.
    to->savedFlagB = true;
    EXPECT_EQ(from->CopyTo(to).Get(), to.Get());
    EXPECT_EQ(ToUtf8(to->primaryName), "Step2");
    EXPECT_EQ(ToUtf8(to->secondaryName), "arc");
    EXPECT_EQ(to->kind, 4);
    // The source never began, so its kind of 4 and not a stored active kind decides this value.
    EXPECT_EQ(to->activeKind, 4);
    EXPECT_EQ(to->repeatCount, 3);
    EXPECT_TRUE(to->flagA && to->savedFlagA);
    EXPECT_FALSE(to->flagB || to->savedFlagB);
    EXPECT_TRUE(to->toggleFlagB);
    EXPECT_EQ(to->valueA, 2.0f);
    EXPECT_EQ(to->sequenceIndex, 0);
}

TEST_F(AnimationStepTest, TheDelayListGivesTheEntryAfterThePlaceAndAListThatDoesNotParseKeepsTheDelay) {
    struct Case {
        const char* list;
        int32_t index;
        float delay;
        bool logged;
    };
    // Entries are split at '|' and the delay follows the '_'. Index 0 takes the second entry, 2.5,
    // index 1 the third, 3.0, and index -1 the first, 1.0. An index past the end, 5 or the largest
    // integer, falls back to the second entry, 2.5. A list without a second entry, or whose entry
    // has no readable number, is logged and the delay stays at 7.
    const Case cases[] = {
        {"x_1|y_2.5|z_3", 0, 2.5f, false}, {"x_1|y_2.5|z_3", 1, 3.0f, false}, {"x_1|y_2.5|z_3", 5, 2.5f, false},
        {"x_1|y_2.5|z_3", -1, 1.0f, false}, {"x_1|y_2.5|z_3", 2147483647, 2.5f, false},
        {"", 0, 7.0f, true}, {"x_1", 0, 7.0f, true}, {"x_1|y", 0, 7.0f, true}, {"x_1|y_soon", 0, 7.0f, true},
        {"|", 0, 7.0f, true}, {"x_1|_", 0, 7.0f, true},
    };
    for (const Case& c : cases) {
        ScriptRef<AnimationStepRecordA> record = New<AnimationStepRecordA>();
        record->delay = 7.0f;
        record->delayList = ScriptString::FromUtf8(c.list);
        OrvexTest::LogCapture log;
        record->Begin(c.index);
        EXPECT_EQ(record->get_Delay(), c.delay) << c.list << " at " << c.index;
        EXPECT_EQ(!log.Get().empty(), c.logged) << c.list << " at " << c.index;
    }
    // A list that was never set is null, not empty, and the delay of 4 stays as well.
    ScriptRef<AnimationStepRecordA> unset = New<AnimationStepRecordA>();
    unset->delay = 4.0f;
    unset->Begin(0);
    EXPECT_EQ(unset->get_Delay(), 4.0f);
}

TEST_F(AnimationStepTest, ATriggeredStepTriggersAfterItsDelayAndAgainWhenPlayedAgain) {
    // Index 0 takes the second entry, so the delay is 0.5 seconds. Nothing may be heard after 0.4,
    // and one trigger after another 0.2.
    ScriptRef<TriggeredStep> step = Triggered("a_0|b_0.5", 0.0f, 1.0f);
    step->Begin(0);
    const float start = OrvexEngine::Time::get_time();
    step->Play();
    RunFor(0.4f);
    EXPECT_TRUE(StepMessageListener::heard.empty());
    RunFor(0.2f);
    ASSERT_EQ(StepMessageListener::triggerTimes.size(), 1u);
    EXPECT_GE(StepMessageListener::triggerTimes[0] - start, 0.5f);
    // Without a cooldown the step stays ready, and played again it triggers again.
    EXPECT_TRUE(step->ready);
    step->Play();
    RunFor(0.6f);
    EXPECT_EQ(StepMessageListener::triggerTimes.size(), 2u);
    // Stopping with true sends the finish message; the cooldown test below stops with false and
    // hears none from it.
    step->Stop(true);
    EXPECT_EQ(StepMessageListener::heard, (std::vector<std::string>{"trigger", "trigger", "finish"}));
}

TEST_F(AnimationStepTest, ATriggerDuringTheCooldownOfThePreviousOneIsSkipped) {
    // The first trigger comes at about 0.5 seconds and the cooldown lasts until about 2.5. The
    // second play, at 0.6, would trigger at about 1.1 and is skipped. The step is ready again at
    // 2.6, so the skipped trigger did not start the cooldown anew; that would have lasted until
    // about 3.1.
    ScriptRef<TriggeredStep> step = Triggered("a_0|b_0.5", 2.0f, 0.5f);
    step->Begin(0);
    step->Play();
    RunFor(0.6f);
    EXPECT_EQ(StepMessageListener::triggerTimes.size(), 1u);
    EXPECT_FALSE(step->ready);
    step->Play();
    RunFor(1.0f);
    EXPECT_EQ(StepMessageListener::triggerTimes.size(), 1u);
    RunFor(1.0f);
    EXPECT_TRUE(step->ready);
    step->Play();
    RunFor(0.6f);
    EXPECT_EQ(StepMessageListener::triggerTimes.size(), 2u);
    // A stop ends the cooldown at once, without a finish.
    step->Stop(false);
    EXPECT_TRUE(step->ready);
    step->Finish();
    // One finish in the list belongs to the explicit Finish call, which shows that the stop before
    // it sent none.
    EXPECT_EQ(StepMessageListener::heard, (std::vector<std::string>{"trigger", "trigger", "finish"}));
}

TEST_F(AnimationStepTest, TheTriggeredAndDeliveryClonesCarryTheirOwnSettingsAndAPlainStepOnlyItsRecord) {
    ScriptRef<OrvexEngine::GameObject> source = Holder("source");
    ScriptRef<TriggeredStep> triggered = source->AddComponent<TriggeredStep>();
    triggered->settings->primaryName = "Step1"_s;
    triggered->triggerSettings->delayList = "a_1|b_2"_s;
    triggered->triggerSettings->cooldown = 3.0f;
    ScriptRef<DeliveryStep> delivery = source->AddComponent<DeliveryStep>();
    delivery->settings->primaryName = "Step2"_s;
    delivery->deliverySettings->durationFactor = 0.5f;
    delivery->deliverySettings->buildingId = 4;
    ScriptRef<AnimationStep> plain = StepPaths::AddStep(source, "Step3", "clip", 2);

    ScriptRef<OrvexEngine::GameObject> target = Holder("target");
    ScriptRef<TriggeredStep> triggeredCopy = as_cast<TriggeredStep>(triggered->CloneTo(1, target));
    ASSERT_TRUE(triggeredCopy);
    // The base class's `settings` and the step's own `triggerSettings` must stay one object in the
    // clone; with two, a change made through one would not be seen through the other.
    EXPECT_EQ(triggeredCopy->settings.Get(), static_cast<AnimationStepRecord*>(triggeredCopy->triggerSettings.Get()));
    EXPECT_EQ(ToUtf8(triggeredCopy->settings->primaryName), "Step1");
    EXPECT_EQ(ToUtf8(triggeredCopy->triggerSettings->delayList), "a_1|b_2");
    EXPECT_EQ(triggeredCopy->triggerSettings->cooldown, 3.0f);
    ScriptRef<DeliveryStep> deliveryCopy = as_cast<DeliveryStep>(delivery->CloneTo(2, target));
    ASSERT_TRUE(deliveryCopy);
    EXPECT_EQ(ToUtf8(deliveryCopy->settings->primaryName), "Step2");
    EXPECT_EQ(deliveryCopy->deliverySettings->durationFactor, 0.5f);
    EXPECT_EQ(deliveryCopy->deliverySettings->buildingId, 4);
    EXPECT_EQ(deliveryCopy->durationScale, 10.0f);
    // A plain step can be cloned as a triggered one. Its record supplies the name and repeat
    // count, and the delay list, which a plain record does not have, stays null.
    ScriptRef<TriggeredStep> plainCopy = as_cast<TriggeredStep>(plain->CloneTo(1, target));
    ASSERT_TRUE(plainCopy);
    EXPECT_EQ(ToUtf8(plainCopy->settings->primaryName), "Step3");
    EXPECT_EQ(plainCopy->settings->repeatCount, 2);
    EXPECT_FALSE(plainCopy->triggerSettings->delayList);
    // Each clone adds a component of its own: the plain step's clone did not take over the
    // TriggeredStep already on the target, as CopyTo does when it is handed an existing step.
    EXPECT_EQ(target->GetComponents<AnimationStep>()->GetLength(), 3);
}

}}  // namespace ::ORVEX_FILE_ID
