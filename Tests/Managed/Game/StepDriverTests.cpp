// The step driver: the chain in the order of the step numbers between its intro and outro, the
// chain's passes, the movement read from the clips with mirrors and scales, the frames that cross
// a step's end, a copy onto another object that keeps the triggered and delivery steps' own
// classes, and bad step data logged without stopping the path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/AnimationStepRecordA.h"
#include "Managed/Game/AnimationStepRecordB.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/Game/TriggeredStep.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Counts the driver's finished events.
class StepFinishCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StepFinishCounter);
public:
    // The tests compare this with 1 or 2 without setting it first, so they rely on New handing out
    // a zeroed object.
    int32_t heard;
    void OnFinished() { ++heard; }
    // Starts `replayed` over from its own finish, once.
    ScriptRef<Game::StepDriver> replayed;
    void ReplayOnFinished() {
        // The field is cleared before the chain starts, so the finish of the second pass finds
        // null and does not start a third. The local keeps the driver at hand meanwhile.
        const ScriptRef<Game::StepDriver> driver = replayed;
        replayed = nullptr;
        if (driver) driver->StartChain(0);
    }
};

}  // namespace OrvexTest

// BindDelegate is given the handlers by name, so the names registered here must match the strings
// used in the tests.
ORVEX_REGISTER(OrvexTest::StepFinishCounter, OrvexTest::kTestScriptsImage, "", "StepFinishCounter") {
    c.field(ORVEX_FIELD(Public, heard)).field(ORVEX_FIELD(Public, replayed))
     .method(ORVEX_METHOD(Public, OnFinished)).method(ORVEX_METHOD(Public, ReplayOnFinished));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexTest::StepFinishCounter;
using OrvexTest::StepPaths;

// Every step of this length ends in its 15th frame of the virtual clock.
constexpr float kClipLength = 0.24f;

class StepDriverTest : public testing::Test {
protected:
    // The counter subscribes before a test can start a chain, so it hears the first finish.
    // Handlers a test adds itself come after it.
    void SetUp() override {
        holder = StepPaths::Managed(scene.Make("enemy"));
        driver = holder->AddComponent<StepDriver>();
        counter = New<StepFinishCounter>();
        driver->add_Finished(BindDelegate<System::Action<>>(counter, "OnFinished"));
        scene.RunFrame();   // the clock's first frame
    }

    struct Played {
        std::vector<std::string> names;   // each step as it began
        Vector2 total{0, 0};
    };
    // Runs `frames` frames, taking the driver's delta in each.
    Played Play(int frames) {
        Played played;
        // StartChain makes a step current without a frame having run, so the step already current
        // counts as begun.
        std::string last = ToUtf8(driver->CurrentStepName());
        if (!last.empty()) played.names.push_back(last);
        for (int i = 0; i < frames; ++i) {
            scene.RunFrame();
            const Vector2 delta = driver->GetDelta();
            played.total.x += delta.x;
            played.total.y += delta.y;
            const std::string name = ToUtf8(driver->CurrentStepName());
            // A name is added only when it differs from the frame before. A step that repeats back
            // to back is therefore listed once, while one that comes round again after another
            // step is listed again.
            if (!name.empty() && name != last) played.names.push_back(name);
            last = name;
        }
        return played;
    }
    // Three chain steps numbered 10, 2 and 1, each on its own clip, with an intro and an outro.
    void AddNumberedChain() {
        // Each clip moves x by 1, so the summed x tells how many clips were played in full.
        for (const char* clip : {"one", "two", "ten", "intro", "outro"}) paths.Animator(clip, kClipLength, {1, 0, 0});
        // The steps are added neither in number order nor in text order, where "Step10" would come
        // before "Step2". Only sorting by the number itself gives 1, 2, 10.
        StepPaths::AddStep(holder, "Step10", "ten");
        StepPaths::AddStep(holder, "Step2", "two");
        StepPaths::AddStep(holder, "Step1", "one");
        StepPaths::AddStep(holder, "Opening", "intro", 0, AnimationStepRecord::kIntroKind);
        StepPaths::AddStep(holder, "Closing", "outro", 0, AnimationStepRecord::kOutroKind);
    }

    OrvexTest::BehaviourScene scene;
    // Declared after the scene it refers to, so it is destroyed first, while the scene's objects
    // still exist.
    StepPaths paths{scene};
    ScriptRef<OrvexEngine::GameObject> holder;
    ScriptRef<StepDriver> driver;
    ScriptRef<StepFinishCounter> counter;
};

// Five steps of 15 frames take 75 of the 200 frames. The rest would show a second finish or
// movement after the end. The total of 5 is one unit for each of the five clips.
TEST_F(StepDriverTest, TheChainPlaysByStepNumberBetweenItsIntroAndOutroThenFinishesOnce) {
    AddNumberedChain();
    driver->StartChain(0);
    const Played played = Play(200);
    EXPECT_EQ(played.names, (std::vector<std::string>{"Opening", "Step1", "Step2", "Step10", "Closing"}));
    EXPECT_EQ(counter->heard, 1);
    EXPECT_EQ(ToUtf8(driver->CurrentStepName()), "");
    EXPECT_NEAR(played.total.x, 5.0f, 1e-3f);
    EXPECT_EQ(driver->GetDelta(), (Vector2{0, 0}));
}

TEST_F(StepDriverTest, AChainStartedAgainFromItsOwnFinishMovesThroughItsSecondPass) {
    paths.Animator("one", kClipLength, {1, 0, 0});
    StepPaths::AddStep(holder, "Step1", "one");
    // OnFinished from SetUp counts each finish, and the handler added below restarts the chain
    // from inside the first one. Two passes of 15 frames fit in the 60 played and give two
    // finishes and 2 units of x.
    counter->replayed = driver;
    driver->add_Finished(BindDelegate<System::Action<>>(counter, "ReplayOnFinished"));
    driver->StartChain(0);
    const Played played = Play(60);
    EXPECT_EQ(counter->heard, 2);
    EXPECT_NEAR(played.total.x, 2.0f, 1e-3f);
}

TEST_F(StepDriverTest, TheLoopLimitCountsExtraPassesOverTheChainAndMinusOneNeverEnds) {
    struct Case {
        int32_t loopLimit;
        std::vector<std::string> names;
        int32_t finished;
    };
    // With a limit of 1 the chain plays twice and the outro once, five steps in 75 frames. With -1
    // the outro never comes: 119 frames hold eight steps, as the ninth would begin in frame 120.
    // That case stands last because its path is still playing when the loop ends.
    const Case cases[] = {
        {0, {"Step1", "Step2", "Closing"}, 1},
        {1, {"Step1", "Step2", "Step1", "Step2", "Closing"}, 1},
        {-1, {"Step1", "Step2", "Step1", "Step2", "Step1", "Step2", "Step1", "Step2"}, 0},
    };
    for (const char* clip : {"one", "two", "outro"}) paths.Animator(clip, kClipLength, {1, 0, 0});
    StepPaths::AddStep(holder, "Step2", "two");
    StepPaths::AddStep(holder, "Step1", "one");
    StepPaths::AddStep(holder, "Closing", "outro", 0, AnimationStepRecord::kOutroKind);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loopLimit);
        // The driver, its steps and the counter are shared by the cases, so the count starts again
        // for each.
        counter->heard = 0;
        driver->loopLimit = c.loopLimit;
        driver->StartChain(0);
        // Just short of nine steps: more than the finite cases need.
        EXPECT_EQ(Play(8 * 15 - 1).names, c.names);
        EXPECT_EQ(counter->heard, c.finished);
    }
}

TEST_F(StepDriverTest, MovementFollowsTheClipWithTheStepsMirrorsScalesAndRepeats) {
    struct Case {
        const char* what;
        int32_t repeatCount;
        bool mirrorX, mirrorY, toggleX;
        float scaleX, scaleY;
        Vector2 total;
    };
    // The clip ends at (3, 2). Scaled by 0.5 and 2 with y mirrored, that gives 3 * 0.5 = 1.5 and
    // -(2 * 2) = -4. With the toggle, the first play adds 3 to x and the second takes 3 away,
    // while y adds up to 2 + 2 = 4.
    const Case cases[] = {
        {"plain", 0, false, false, false, 1, 1, {3, 2}},
        {"x mirrored", 0, true, false, false, 1, 1, {-3, 2}},
        {"y mirrored, scaled", 0, false, true, false, 0.5f, 2, {1.5f, -4}},
        {"played twice", 1, false, false, false, 1, 1, {6, 4}},
        {"mirror toggled between plays", 1, false, false, true, 1, 1, {0, 4}},
    };
    // The clip loops, so a second play can go on reading it past its end instead of resting at the
    // last position.
    paths.Animator("arc", kClipLength, {3, 2, 0}, true);
    ScriptRef<AnimationStep> step = StepPaths::AddStep(holder, "Step1", "arc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every setting is written for every case, as the one step is used again and would
        // otherwise keep the mirror or scale of the case before.
        step->settings->repeatCount = c.repeatCount;
        step->settings->flagA = c.mirrorX;
        step->settings->flagB = c.mirrorY;
        step->settings->toggleFlagA = c.toggleX;
        step->settings->valueA = c.scaleX;
        step->settings->valueB = c.scaleY;
        driver->StartChain(0);
        // 40 frames cover the longest case, two plays of 15 frames each.
        const Played played = Play(40);
        EXPECT_NEAR(played.total.x, c.total.x, 1e-3f);
        EXPECT_NEAR(played.total.y, c.total.y, 1e-3f);
        EXPECT_EQ(counter->heard, 1);
        counter->heard = 0;
    }
}

// At 60 frames a second, 15 frames reach 0.25 s and 16 reach about 0.267 s. Without a repeat the
// crossing frame gives 1 - 0.25 / 0.26, about 0.038. With one it adds the 0.0067 s past the end,
// about 0.026 more.
TEST_F(StepDriverTest, AFrameCrossingAStepsEndCarriesOnlyWhatItsOwnClipsGive) {
    // Clips that move x from 0 to 1 over 0.26 s: the 16th frame crosses the end.
    constexpr float kLength = 0.26f;
    paths.Animator("first", kLength, {1, 0, 0}, true);
    paths.Animator("second", kLength, {1, 0, 0}, true);
    ScriptRef<AnimationStep> first = StepPaths::AddStep(holder, "Step1", "first");
    StepPaths::AddStep(holder, "Step2", "second");
    for (const int32_t repeatCount : {0, 1}) {
        SCOPED_TRACE(repeatCount);
        first->settings->repeatCount = repeatCount;
        // In the second round Step2 of the first round is still playing, so this also starts the
        // chain over in the middle of a path.
        driver->StartChain(0);
        const float start = OrvexEngine::Time::get_time();
        Play(15);
        const float before = OrvexEngine::Time::get_time() - start;
        const float crossing = Play(1).total.x;
        const float after = OrvexEngine::Time::get_time() - start;
        // The sums below hold only if the end lies within this one frame, so the test stops here
        // if the clock's step does not put it there.
        ASSERT_LT(before, kLength);
        ASSERT_GE(after, kLength);
        // The rest of the play; a repeat adds its own movement since the end.
        const float repeat = repeatCount > 0 ? (after - kLength) / kLength : 0.0f;
        EXPECT_NEAR(crossing, 1.0f - before / kLength + repeat, 1e-4f);
        // The step that follows (or the repeat) goes on from there without a jump.
        const float next = Play(1).total.x;
        // One ordinary frame is due, about 0.0167 / 0.26 = 0.064. Time lost or counted twice at
        // the crossing would show here.
        EXPECT_NEAR(next, (OrvexEngine::Time::get_time() - start - after) / kLength, 1e-4f);
    }
}

TEST_F(StepDriverTest, ACopyCarriesTheLoopLimitAndClonesOfEveryStepOntoItsTarget) {
    AddNumberedChain();
    driver->loopLimit = 2;
    // The copy is taken while the original is playing, so it must not depend on a path at rest.
    driver->StartChain(0);
    ScriptRef<OrvexEngine::GameObject> target = StepPaths::Managed(scene.Make("clone"));
    ScriptRef<StepDriver> copy = driver->CopyTo(target);
    EXPECT_EQ(copy->loopLimit, 2);
    // Only the three chain steps count here. The five components below include the intro and the
    // outro.
    EXPECT_EQ(copy->stepCount, 3);
    EXPECT_EQ(target->GetComponents<AnimationStep>()->GetLength(), 5);
    // The copied limit of 2 would mean three passes over the chain. With 0 the copy's five steps
    // end after 75 of the 100 frames.
    copy->loopLimit = 0;
    copy->StartChain(0);
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
        scene.RunFrame();
        copy->GetDelta();
        const std::string name = ToUtf8(copy->CurrentStepName());
        if (!name.empty() && (names.empty() || names.back() != name)) names.push_back(name);
    }
    // Chain steps keep their names, but the clones of the intro and outro are called StepIntro and
    // StepOutro in place of "Opening" and "Closing".
    EXPECT_EQ(names, (std::vector<std::string>{"StepIntro", "Step1", "Step2", "Step10", "StepOutro"}));

    // Stopping ends the original's path where it is.
    driver->StopPath();
    EXPECT_EQ(ToUtf8(driver->CurrentStepName()), "");
    EXPECT_EQ(driver->GetDelta(), (Vector2{0, 0}));
}

TEST_F(StepDriverTest, ACopyClonesTriggeredAndDeliveryStepsAsTheirOwnKinds) {
    for (const char* clip : {"one", "two"}) paths.Animator(clip, kClipLength, {1, 0, 0});
    // Set up by hand, as StepPaths::AddStep makes plain, intro and outro steps only.
    ScriptRef<TriggeredStep> triggered = holder->AddComponent<TriggeredStep>();
    triggered->settings->primaryName = "Step1"_s;
    triggered->settings->secondaryName = "one"_s;
    triggered->triggerSettings->delayList = "a_0|b_0.1"_s;
    ScriptRef<DeliveryStep> delivery = holder->AddComponent<DeliveryStep>();
    delivery->settings->primaryName = "Step2"_s;
    delivery->settings->secondaryName = "two"_s;
    delivery->deliverySettings->buildingId = 5;
    driver->StartChain(0);
    ScriptRef<OrvexEngine::GameObject> target = StepPaths::Managed(scene.Make("clone"));
    driver->CopyTo(target);
    ScriptRef<TriggeredStep> triggeredCopy = target->GetComponent<TriggeredStep>();
    ScriptRef<DeliveryStep> deliveryCopy = target->GetComponent<DeliveryStep>();
    // Looking up the derived class finds nothing if the step was cloned as a plain AnimationStep,
    // so these checks come before the copies are used.
    ASSERT_TRUE(triggeredCopy);
    ASSERT_TRUE(deliveryCopy);
    EXPECT_EQ(ToUtf8(triggeredCopy->triggerSettings->delayList), "a_0|b_0.1");
    EXPECT_EQ(triggeredCopy->settings->kind, AnimationStepRecord::kTriggeredKind);
    EXPECT_EQ(deliveryCopy->deliverySettings->buildingId, 5);
    EXPECT_EQ(deliveryCopy->settings->kind, AnimationStepRecord::kDeliveryKind);
    // Two in all, so no step was also cloned a second time as a plain one.
    EXPECT_EQ(target->GetComponents<AnimationStep>()->GetLength(), 2);
    driver->StopPath();
}

TEST_F(StepDriverTest, AStepWithoutANumberOrAKnownClipIsLoggedAndThePathStillPlays) {
    paths.Animator("one", kClipLength, {1, 0, 0});
    paths.Animator("two", kClipLength, {1, 0, 0});
    StepPaths::AddStep(holder, "Loose", "one");
    StepPaths::AddStep(holder, "Step2", "two");
    // This step has a valid number but names a clip no animator was made for, while "Loose" has a
    // clip but no number.
    StepPaths::AddStep(holder, "Step1", "missing");
    // The capture has to exist before StartChain, which logs both faults before a frame is run.
    OrvexTest::LogCapture log;
    driver->StartChain(0);
    std::string logged;
    // The messages are joined so that the checks do not depend on how many there are or on their
    // order. "enemy" is the holder's name from SetUp.
    for (const OrvexTest::LoggedMessage& message : log.Get()) logged += message.message + "\n";
    EXPECT_NE(logged.find("Loose"), std::string::npos) << logged;
    EXPECT_NE(logged.find("enemy"), std::string::npos) << logged;
    EXPECT_NE(logged.find("missing"), std::string::npos) << logged;
    const Played played = Play(60);
    // The unnumbered step plays after the numbered ones. The step without a clip still takes its
    // turn but moves nothing, so x comes to 2 and not 3.
    EXPECT_EQ(played.names, (std::vector<std::string>{"Step1", "Step2", "Loose"}));
    EXPECT_NEAR(played.total.x, 2.0f, 1e-3f);
    EXPECT_EQ(counter->heard, 1);
}

TEST_F(StepDriverTest, ListUtilitiesFindUnlistedStepsStepsOfAKindAndReplaceAStepByAClone) {
    AddNumberedChain();
    auto namesOf = [](const ScriptRef<StepDriver::Steps>& found) {
        std::vector<std::string> names;
        for (const ScriptRef<AnimationStep>& step : *found) names.push_back(ToUtf8(step->settings->primaryName));
        return names;
    };
    // The components come in the order AddNumberedChain added them: Step10, Step2, Step1, Opening,
    // Closing. The indices below rest on that order, and so do the expected lists, which are not
    // sorted by number.
    ScriptRef<ScriptArrayOf<ScriptRef<AnimationStep>>> all = holder->GetComponents<AnimationStep>();
    driver->settingsList->Add(all->Get(0)->settings);   // Step10
    driver->settingsList->Add(all->Get(3)->settings);   // Opening
    EXPECT_EQ(namesOf(driver->UnlistedSteps()), (std::vector<std::string>{"Step2", "Step1", "Closing"}));
    EXPECT_EQ(namesOf(driver->StepsOfKind(AnimationStepRecord::kOutroKind)), (std::vector<std::string>{"Closing"}));
    EXPECT_EQ(namesOf(driver->StepsOfKind(0)), (std::vector<std::string>{"Step10", "Step2", "Step1"}));

    // The clone takes the replaced step's place in the chain and plays as it did.
    driver->StartChain(0);
    ScriptRef<AnimationStep> two = all->Get(1);
    // Changed after the chain has started, so the clone must take the record as it is now.
    two->settings->repeatCount = 1;
    ScriptRef<AnimationStep> clone = driver->ReplaceStep(two->settings);
    ASSERT_TRUE(clone);
    EXPECT_NE(clone.Get(), two.Get());
    EXPECT_EQ(ToUtf8(clone->settings->primaryName), "Step2");
    EXPECT_EQ(clone->settings->repeatCount, 1);
    // The chain is sorted by number, so Step2 is at index 1, between Step1 and Step10.
    EXPECT_EQ(driver->steps->get_Item(1).Get(), clone.Get());
    // A record that belongs to none of the steps replaces nothing and gives null.
    EXPECT_EQ(driver->ReplaceStep(New<AnimationStepRecord>()), nullptr);
    scene.RunFrame();   // the replaced step goes at the frame's end
    // Five again: the clone was added, and the replaced step has gone.
    EXPECT_EQ(holder->GetComponents<AnimationStep>()->GetLength(), 5);
    // Opening is still playing after the single frame above, so it heads the list. Step2 now plays
    // twice but is listed once, as its name does not change between the plays.
    EXPECT_EQ(Play(200).names, (std::vector<std::string>{"Opening", "Step1", "Step2", "Step10", "Closing"}));
}

}}  // namespace ::ORVEX_FILE_ID
