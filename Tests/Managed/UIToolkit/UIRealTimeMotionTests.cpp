// The real-time clock in whole milliseconds, the spring mover and the spring panel: carried
// remainders, the one-second cap, arrival thresholds and snapping, completion notices, and the
// panel's clip rectangle moving against its contents.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/SpringPanel.h"
#include "Managed/UIToolkit/SpringPosition.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Time;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using UIToolkit::SpringPanel;
using UIToolkit::SpringPosition;
using UIToolkit::UIMath;
using UIToolkit::UIPanel;
using UIToolkitTests::UITestClock;
using UIToolkitTests::UITestListener;

// Drives clocks and springs frame by frame and compares where they stand with results worked out
// by hand or by UIMath::SpringLerp. Clock tests read a UITestClock directly, while spring tests
// call Begin, attach listeners, run frames until the component switches itself off, then read the
// position and the shared UITestListener log. Begin clears an earlier callback, so listeners have
// to be bound after it. The fixture puts back the time scale, which is static and would otherwise
// carry over into later tests.
class UIRealTimeMotionTest : public UIToolkitTests::UIToolkitTest {
protected:
    void TearDown() override {
        // The spring panel test stops game time, and a failed ASSERT returns early from a test
        // body, so the reset belongs here and not at the end of that test.
        Time::set_timeScale(1.0f);
        UIToolkitTest::TearDown();
    }
    // Frames until the component disables itself, at most the limit.
    int RunUntilDisabled(const ScriptRef<OrvexEngine::Behaviour>& b, int limit) {
        // The enabled flag is read before each frame, so a component that is already off gives 0.
        // A result equal to the limit can mean that it never stopped; the callers here ignore the
        // count and check the final position instead.
        int frames = 0;
        while (b->get_enabled() && frames < limit) {
            RunFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(UIRealTimeMotionTest, TheClockHandsOutWholeMillisecondsAndCarriesTheRest) {
    ScriptRef<UITestClock> clock = MakeObject("clock")->AddComponent<UITestClock>();
    const float start = Time::get_realtimeSinceStartup();
    EXPECT_EQ(clock->StepTo(start), 0.0f);
    // Running totals of 16.4, 32.8, 49.2, 65.6, 82.0 and 98.4 ms round to 16, 33, 49, 66, 82 and
    // 98, and the differences are these steps. Rounding each 16.4 on its own would give 16 every
    // time and lose 2 ms over the six updates.
    const int expected[] = {16, 17, 16, 17, 16, 16};
    for (int i = 0; i < 6; ++i) {
        const float delta = clock->StepTo(start + 0.0164f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(delta, 0.001f * static_cast<float>(expected[i])) << "update " << i;
    }
    // Within half a millisecond of the start nothing is handed out yet.
    ScriptRef<UITestClock> fresh = MakeObject("fresh")->AddComponent<UITestClock>();
    EXPECT_EQ(fresh->StepTo(start + 0.0004f), 0.0f);
    // The 0.4 ms held back before joins the 0.4 ms of this step, and 0.8 rounds up to a whole
    // millisecond.
    EXPECT_FLOAT_EQ(fresh->StepTo(start + 0.0008f), 0.001f);
}

TEST_F(UIRealTimeMotionTest, AGapIsCutToOneSecondAndTheNextUpdateStartsFromTheNewTime) {
    ScriptRef<UITestClock> clock = MakeObject("clock")->AddComponent<UITestClock>();
    clock->UpdateRealTimeDelta();
    // At 60 frames a second this is a gap of 2.5 s, well past the cap.
    RunFrame(150);
    EXPECT_EQ(clock->UpdateRealTimeDelta(), 1.0f);
    RunFrame();
    // One frame of 16.7 ms rounds to 17. The 1.5 s cut from the gap must not come back here, or
    // this reading would be capped at one second again.
    EXPECT_FLOAT_EQ(clock->UpdateRealTimeDelta(), 0.017f);
    // Enabling restarts the clock: time spent disabled is never counted.
    clock->set_enabled(false);
    RunFrame(30);
    clock->set_enabled(true);
    EXPECT_EQ(clock->UpdateRealTimeDelta(), 0.0f);
}

TEST_F(UIRealTimeMotionTest, ASpringStepsOncePerMillisecond) {
    // Strength 10 over 16 ms moves 1 - 0.99^16 of the way; 1000 arrives in the first millisecond.
    EXPECT_NEAR(UIMath::SpringLerp(Vector3(0, 0, 0), Vector3(100, 0, 0), 10.0f, 0.016f).x, 14.854f, 0.01f);
    // The share moved per millisecond is strength times 0.001, so 1000 gives 1 and the whole
    // distance is covered in one step; the tests below use that strength to arrive in a single
    // frame.
    EXPECT_EQ(UIMath::SpringLerp(Vector3(0, 0, 0), Vector3(100, 0, 0), 1000.0f, 0.001f).x, 100.0f);

    ScriptRef<GameObject> go = MakeObject("mover");
    ScriptRef<SpringPosition> sp = SpringPosition::Begin(go, Vector3(100, 0, 0), 10.0f);
    RunFrame();
    // Read after the frame, so the delta is the one the mover has just used. This spring follows
    // game time, unlike the one a panel starts on its contents.
    const float expected = UIMath::SpringLerp(Vector3(0, 0, 0), Vector3(100, 0, 0), 10.0f, Time::get_deltaTime()).x;
    EXPECT_FLOAT_EQ(go->get_transform()->get_localPosition().x, expected);
}

TEST_F(UIRealTimeMotionTest, ASpringSnapsWithinATenthOfAPercentAndNotifiesOnce) {
    ScriptRef<GameObject> go = MakeObject("mover");
    ScriptRef<UITestListener> listener = MakeObject("listener")->AddComponent<UITestListener>();
    ScriptRef<SpringPosition> sp = SpringPosition::Begin(go, Vector3(100, 0, 0), 10.0f);
    sp->finishedCallback = BindDelegate<SpringPosition::OnFinished>(listener, "Heard");
    sp->finishReceiver = listener->get_gameObject();
    sp->finishMessage = ScriptString::FromUtf8("Heard");
    float last = 0.0f;
    // At strength 10 some 43 steps of 16 ms bring the remaining 100 units down to 0.1, so the
    // limit of 600 is reached only if the spring fails to arrive.
    for (int frame = 0; sp->get_enabled() && frame < 600; ++frame) {
        // Taken before the frame, so after the loop it holds the last position before the snap.
        last = go->get_transform()->get_localPosition().x;
        RunFrame();
    }
    // Extra frames after the arrival would show up a notice that is sent again.
    for (int i = 0; i < 3; ++i) RunFrame();
    EXPECT_FALSE(sp->get_enabled());
    // It snapped at the first step that came within 0.1.
    EXPECT_LT(last, 99.9f);
    // With the check above this brackets the snap: one 16 ms step leaves about 0.851 of the
    // distance, so the last position lies between roughly 99.883 and 99.9. An earlier snap fails
    // here, a later one fails above.
    EXPECT_GE(UIMath::SpringLerp(last, 100.0f, 10.0f, 0.016f), 99.9f);
    EXPECT_EQ(go->get_transform()->get_localPosition().x, 100.0f);
    // The callback and the message both end in Heard, so two entries mean one notice by each
    // route.
    EXPECT_EQ(UITestListener::Log(), (std::vector<std::string>{"Heard:mover", "Heard:mover"}));

    // Begin keeps the receiver and message but clears the callback.
    UITestListener::Log().clear();
    sp = SpringPosition::Begin(go, Vector3(0, 0, 0), 1000.0f);
    EXPECT_FALSE(sp->finishedCallback);
    RunFrame();
    EXPECT_EQ(go->get_transform()->get_localPosition().x, 0.0f);
    // A single entry, from the message that was kept; a callback left over from the first run
    // would add a second.
    EXPECT_EQ(UITestListener::Log(), (std::vector<std::string>{"Heard:mover"}));
}

// A finish listener that destroys the spring's object ends the arrival there: no message from
// the destroyed spring, and no switching it off, which would throw.
TEST_F(UIRealTimeMotionTest, ASpringsFinishListenerMayDestroyItsObject) {
    ScriptRef<SpringPosition> sp = SpringPosition::Begin(MakeObject("mover"), Vector3(100, 0, 0), 1000.0f);
    EXPECT_EQ(FinishDestroyingTheObject(sp, 600), (std::vector<std::string>{"destroy"}));
}

// A finish listener that raises is logged once: the arrival message still goes and the spring
// switches off.
TEST_F(UIRealTimeMotionTest, ASpringsFinishListenerThatRaisesLeavesTheArrivalWhole) {
    // The strength makes the spring arrive on its first moving step, so the raising listener is
    // reached at once.
    ScriptRef<SpringPosition> sp = SpringPosition::Begin(MakeObject("mover"), Vector3(100, 0, 0), 1000.0f);
    EXPECT_EQ(FinishWithARaisingListener(sp, 600), (std::vector<std::string>{"raised", "Heard:mover"}));
    EXPECT_FALSE(sp->get_enabled());
}

TEST_F(UIRealTimeMotionTest, ASpringPanelMovesItsClipAgainstItsContentsAndSnapsWithinOne) {
    // With the scale at 0 a spring on game time would never move, so any progress below comes from
    // the real-time clock.
    Time::set_timeScale(0.0f);
    ScriptRef<GameObject> go = MakeObject("panel");
    ScriptRef<UIPanel> panel = go->AddComponent<UIPanel>();
    panel->set_clipping(UIPanel::Clipping::HardClip);
    panel->set_clipRange(Vector4(0, 0, 100, 100));
    ScriptRef<UITestListener> listener = MakeObject("listener")->AddComponent<UITestListener>();
    ScriptRef<SpringPanel> sp = SpringPanel::Begin(go, Vector3(200, 0, 0), 10.0f);
    sp->onFinished = BindDelegate<SpringPanel::OnFinished>(listener, "Done");
    int frames = 0;
    bool clipFollows = true;
    float beforeSnap = 0.0f;
    for (; sp->get_enabled() && frames < 600; ++frames) {
        beforeSnap = go->get_transform()->get_localPosition().x;
        RunFrame();
        const Vector3 pos = go->get_transform()->get_localPosition();
        const Vector4 range = panel->get_clipRange();
        // Gathered over every frame, because a clip that lags during the motion and catches up at
        // the end would pass a check made only after the loop. The clip centre and the position
        // both start at 0, so they stay exact opposites and the visible window holds still while
        // the contents slide.
        clipFollows = clipFollows && range.x == -pos.x && range.y == -pos.y;
    }
    // Moving on real time while the game's time stands still.
    EXPECT_GT(frames, 10);
    EXPECT_FALSE(sp->get_enabled());
    EXPECT_TRUE(clipFollows);
    EXPECT_LT(beforeSnap, 199.0f);
    // The threshold here is one unit: the last position before the snap has to lie between about
    // 198.83 and 199.
    EXPECT_GE(UIMath::SpringLerp(beforeSnap, 200.0f, 10.0f, 0.016f), 199.0f);
    EXPECT_EQ(go->get_transform()->get_localPosition().x, 200.0f);
    RunFrame();
    EXPECT_EQ(UITestListener::Log(), (std::vector<std::string>{"Done"}));
}

TEST_F(UIRealTimeMotionTest, ASecondBeginClearsTheFirstCallersCallback) {
    ScriptRef<GameObject> go = MakeObject("panel");
    ScriptRef<UITestListener> listener = MakeObject("listener")->AddComponent<UITestListener>();
    ScriptRef<SpringPanel> sp = SpringPanel::Begin(go, Vector3(50, 0, 0), 10.0f);
    sp->onFinished = BindDelegate<SpringPanel::OnFinished>(listener, "Done");
    RunFrame();
    // The same component comes back, retargeted in mid-flight, so the object never carries two
    // springs pulling towards different places.
    EXPECT_TRUE(SpringPanel::Begin(go, Vector3(-50, 0, 0), 10.0f) == sp);
    RunUntilDisabled(sp, 600);
    EXPECT_EQ(go->get_transform()->get_localPosition().x, -50.0f);
    // The first caller waited for an arrival at 50 that never happened, so reaching -50 must not
    // be reported to it.
    EXPECT_TRUE(UITestListener::Log().empty());
}

TEST_F(UIRealTimeMotionTest, APanelSpringsContentsBackIntoBoundsUnlessToldToMoveThemAtOnce) {
    ScriptRef<GameObject> root = MakeObject("panel");
    ScriptRef<UIPanel> panel = root->AddComponent<UIPanel>();
    panel->set_clipping(UIPanel::Clipping::HardClip);
    panel->set_clipRange(Vector4(0, 0, 100, 100));
    ScriptRef<GameObject> contents = MakeObject("contents", root);
    // A centred quad from 50 to 70 against a clip edge at 50.
    AddQuad(contents, MakeUIMaterial("quad"), 0, Vector3(60, 0, 0), Vector3(20, 20, 1));
    // The clip spans -50 to 50 and the quad reaches 70, so the contents have to move by -20.
    // Without the immediate flag the call only starts a spring, which is why the position is still
    // 0 below.
    ASSERT_TRUE(panel->ConstrainTargetToBounds(contents->get_transform(), false));
    ScriptRef<SpringPosition> sp = contents->GetComponent<SpringPosition>();
    ASSERT_TRUE(sp);
    EXPECT_TRUE(sp->useRealTime);
    EXPECT_EQ(sp->strength, 13.0f);
    EXPECT_EQ(sp->target.x, -20.0f);
    EXPECT_EQ(contents->get_transform()->get_localPosition().x, 0.0f);
    RunUntilDisabled(sp, 600);
    EXPECT_EQ(contents->get_transform()->get_localPosition().x, -20.0f);
    // The quad now spans 30 to 50 and touches the edge without crossing it, so there is nothing
    // left to correct and the call returns false.
    EXPECT_FALSE(panel->ConstrainTargetToBounds(contents->get_transform(), false));

    contents->get_transform()->set_localPosition(Vector3(10, 0, 0));
    // Switched on by hand so that the immediate move meets a running spring, which it has to stop;
    // otherwise the spring would go on driving contents that are already placed.
    sp->set_enabled(true);
    ASSERT_TRUE(panel->ConstrainTargetToBounds(contents->get_transform(), true));
    // From 10 the quad spans 60 to 80, so the correction is -30 and ends at the same -20, this
    // time within the call and without a frame.
    EXPECT_EQ(contents->get_transform()->get_localPosition().x, -20.0f);
    EXPECT_FALSE(sp->get_enabled());
}

}}  // namespace ::ORVEX_FILE_ID
