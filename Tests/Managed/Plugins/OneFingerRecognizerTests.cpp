// Drag, long-press, swipe and tap recognizers, and the life they share, driven from scripted
// touches frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/SingleFingerFilter.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Plugins/GestureFrames.h"
#include "Tests/Managed/Plugins/GestureListener.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Plugins;
using OrvexTest::GestureListener;
using Heard = std::vector<std::string>;

// Each test gets a fresh listener and touch backend, adds recognizers, plays a script of touches
// with Run and compares the lines the listener wrote. A test that loops over cases keeps one scene
// for all of them, so each round has to clear the heard lines and switch off or destroy its
// recognizer, or the next round would hear that one too.
class Recognizers : public OrvexTest::GestureFrames {
protected:
    void SetUp() override {
        GestureFrames::SetUp();
        // The heard lines are reached without a listener object and outlast any one of them, so
        // lines from an earlier test would still be there.
        GestureListener::Heard().clear();
        AddPluginComponent("TouchInputBackend");
        m_Listener = New<GestureListener>();
    }
    // A recognizer hooked to the listener; `onFinger` narrows it to that finger.
    template <class R> R& Add(const char* className, int onFinger = -1) {
        // The class is named twice, as text for the component and as R for the reference returned,
        // and the two have to agree.
        R& recognizer = *OrvexTest::InstanceOf<R>(AddPluginComponent(className));
        // With the default of -1 no filter is set and the recognizer follows whatever fingers are
        // down. Finger 0 is a real finger, hence the comparison with zero rather than a truth
        // test.
        if (onFinger >= 0) recognizer.set_filter(New<SingleFingerFilter>(TouchGestures::GetFinger(onFinger)));
        m_Listener->Listen(recognizer);
        return recognizer;
    }
    // What was heard from the given tick on.
    static Heard From(int tick) {
        Heard kept;
        // Each line starts with "t", the tick and a space; stoi stops at that space, so "t30
        // Idle->Active" gives 30. Tests use this to leave out lines whose exact tick they do not
        // fix.
        for (const std::string& line : GestureListener::Heard())
            if (std::stoi(line.substr(1)) >= tick) kept.push_back(line);
        return kept;
    }

    ScriptRef<GestureListener> m_Listener;
};

// Event-file points have their origin top-left: (x, 50) is screen (x, 78) on the 128-pixel screen.
TEST_F(Recognizers, ADragBeginsWhereTheSpreadReachesItsToleranceAndFinishesOnRelease) {
    Add<DragGestureRecognizer>("DragGestureRecognizer", 0);
    // The tolerance is 5 pixels: at x 14.5 the finger is 4.5 from its start and nothing happens,
    // at x 15 it is exactly 5 away and the drag begins.
    Run("0 touch began 0 10 50\n"
        "1 touch moved 0 12 50\n"
        "2 touch moved 0 14.5 50\n"
        "3 touch moved 0 15 50\n"
        "4 touch moved 0 15 50\n"
        "5 touch moved 0 18 50\n"
        "6 touch ended 0 18 50\n",
        8);
    // A gesture's own event is heard before the state change it brings, at the start as at the
    // end. A handler of DragStarted therefore runs while the recognizer is still Idle.
    EXPECT_EQ(GestureListener::Heard(), (Heard{
        "t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active",   // the average at that frame, not the first touch
        "t5 DragUpdated (18,78) by (3,0)",                          // no update for the still frame
        "t6 DragFinished (18,78)", "t6 Active->Completed"}));
}

// A motion detector put in the scene without a finger watches nothing and stops no recognizer.
TEST_F(Recognizers, AMotionDetectorWithoutAFingerLeavesTheOthersWorking) {
    AddPluginComponent("FingerMotionDetector");
    Add<DragGestureRecognizer>("DragGestureRecognizer", 0);
    // The capture starts after both components are added, so it holds only what the frames
    // themselves log.
    OrvexTest::LogCapture log;
    Run("0 touch began 0 10 50\n3 touch moved 0 15 50\n6 touch ended 0 15 50\n", 8);
    EXPECT_EQ(GestureListener::Heard(), (Heard{"t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active", "t6 DragFinished (15,78)",
                                               "t6 Active->Completed"}));
    // The streamed part runs only when the check fails, that is, when there is a message, so
    // front() is never called on an empty log.
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
}

// A gesture's handler that throws hears that gesture once: the recognizer still takes the state
// the gesture brought, so it neither begins again nor announces the same end on the next frames.
TEST_F(Recognizers, AHandlerThatThrowsHearsEachGestureOnce) {
    using Hook = void (*)(ScriptObject& recognizer, const ScriptRef<GestureListener>& listener);
    // Each hook binds one gesture handler, so a row expects no lines for the recognizer's other
    // events: the DragFinished row has no DragStarted line although the drag did start at t3.
    struct Case { const char* className; Hook hook; const char* events; int ticks; Heard expected; };
    const Case cases[] = {
        {"DragGestureRecognizer",
         [](ScriptObject& r, const ScriptRef<GestureListener>& l) {
             static_cast<DragGestureRecognizer&>(r).add_DragStarted(BindDelegate<DragGestureRecognizer::Handler>(l, "OnDragStartedThenThrow"));
         },
         "0 touch began 0 10 50\n3 touch moved 0 15 50\n6 touch ended 0 15 50\n", 10,
         {"t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active", "t6 Active->Completed"}},
        {"DragGestureRecognizer",
         [](ScriptObject& r, const ScriptRef<GestureListener>& l) {
             static_cast<DragGestureRecognizer&>(r).add_DragFinished(BindDelegate<DragGestureRecognizer::Handler>(l, "OnDragFinishedThenThrow"));
         },
         "0 touch began 0 10 50\n3 touch moved 0 15 50\n6 touch ended 0 15 50\n", 10,
         {"t3 Idle->Active", "t6 DragFinished (15,78)", "t6 Active->Completed"}},
        {"LongPressGestureRecognizer",
         [](ScriptObject& r, const ScriptRef<GestureListener>& l) {
             static_cast<LongPressGestureRecognizer&>(r).add_LongPressed(
                 BindDelegate<LongPressGestureRecognizer::Handler>(l, "OnLongPressedThenThrow"));
         },
         "0 touch began 0 10 50\n70 touch ended 0 10 50\n", 72,
         {"t0 Idle->Active", "t60 LongPressed (10,78)", "t60 Active->Completed"}},
        {"TapGestureRecognizer",
         [](ScriptObject& r, const ScriptRef<GestureListener>& l) {
             static_cast<TapGestureRecognizer&>(r).add_Tapped(BindDelegate<TapGestureRecognizer::Handler>(l, "OnTappedThenThrow"));
         },
         "0 touch began 0 10 50\n2 touch ended 0 10 50\n", 30,
         {"t0 Idle->Active", "t18 Tapped 1 at (10,78)", "t18 Active->Completed"}},
    };
    // The recognizers are not made with Add here, because Listen would hook the listener's
    // ordinary handlers beside the throwing one and every gesture would be heard twice.
    for (const Case& c : cases) {
        GestureListener::Heard().clear();
        auto& recognizer = *OrvexTest::InstanceOf<GestureRecognizer>(AddPluginComponent(c.className));
        recognizer.add_StateChanged(BindDelegate<GestureRecognizer::StateHandler>(m_Listener, "OnStateChanged"));
        c.hook(recognizer, m_Listener);
        OrvexTest::ConsoleCapture console;
        // Ticks count from 0 again in each Run, which is why every row's script and expected lines
        // start afresh. The run goes on past the gesture's end so that a repeated announcement
        // would be heard.
        Run(c.events, c.ticks);
        // Two rows share a class name; the second expected line tells them apart in a failure
        // message.
        EXPECT_EQ(GestureListener::Heard(), c.expected) << c.className << ": " << c.expected[1];
        // rfind with position 0 can match only at the very start, so this asks that the console
        // text begins with the exception's name.
        EXPECT_EQ(console.Text().rfind("NullReferenceException", 0), 0u) << console.Text();
        // Searching from position 1 skips the match at the start, so finding nothing means the
        // handler threw just once in the whole run.
        EXPECT_EQ(console.Text().find("NullReferenceException", 1), std::string::npos) << console.Text();
        // The component stays in the scene, and left on it would answer the next row's touches as
        // well.
        recognizer.set_enabled(false);
    }
}

// A throwing handler heard before a recognizer, of another recognizer's gesture or of the frame's
// finger update itself, leaves that recognizer working in the frame.
TEST_F(Recognizers, AThrowingHandlerStopsNoRecognizerAfterIt) {
    struct Case { bool ofTheFingerUpdate; Heard expected; };
    // In the first row DragFinished is heard twice at t6: once from the throwing handler, which
    // writes its line before it throws, and once from the recognizer under test. The throwing
    // recognizer has no state handler, so Active->Completed comes once.
    const Case cases[] = {
        {false, {"t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active", "t6 DragFinished (15,78)", "t6 DragFinished (15,78)",
                 "t6 Active->Completed"}},
        {true, {"t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active", "t6 DragFinished (15,78)", "t6 Active->Completed"}},
    };
    // Bound once, outside the loop, so that the same delegate is given to add_FingersUpdated and
    // to remove_FingersUpdated.
    const auto throwOnUpdate = BindDelegate<System::Action<>>(m_Listener, "ThrowOnFingersUpdated");
    for (const Case& c : cases) {
        GestureListener::Heard().clear();
        GestureRecognizer* faulty = nullptr;
        // Either faulty handler is in place before the recognizer under test is added. The order
        // matters: a handler that ran after that recognizer could not disturb it and the test
        // would show nothing.
        if (c.ofTheFingerUpdate) {
            TouchGestures::add_FingersUpdated(throwOnUpdate);
        } else {
            auto& throwing = *OrvexTest::InstanceOf<DragGestureRecognizer>(AddPluginComponent("DragGestureRecognizer"));
            throwing.add_DragFinished(BindDelegate<DragGestureRecognizer::Handler>(m_Listener, "OnDragFinishedThenThrow"));
            faulty = &throwing;
        }
        auto& drag = Add<DragGestureRecognizer>("DragGestureRecognizer");
        OrvexTest::ConsoleCapture console;
        Run("0 touch began 0 10 50\n3 touch moved 0 15 50\n6 touch ended 0 15 50\n", 8);
        // FingersUpdated belongs to TouchGestures, not to a component, so the handler has to be
        // taken off by hand. The call also runs in the row that never added it.
        TouchGestures::remove_FingersUpdated(throwOnUpdate);
        if (faulty) faulty->set_enabled(false);
        drag.set_enabled(false);
        EXPECT_EQ(GestureListener::Heard(), c.expected) << c.ofTheFingerUpdate;
        EXPECT_EQ(console.Text().rfind("NullReferenceException", 0), 0u) << console.Text();
    }
}

// Without a filter the second finger counts against the single one a drag needs. The failure
// brings no DragFinished line, so a listener that pairs starts with finishes has to watch the
// state changes too.
TEST_F(Recognizers, ASecondFingerFailsAOneFingerDragWithoutFinishingIt) {
    Add<DragGestureRecognizer>("DragGestureRecognizer");
    Run("0 touch began 0 10 50\n"
        "1 touch moved 0 20 50\n"
        "2 touch began 1 60 50\n"
        "3 touch ended 0 20 50\n"
        "3 touch ended 1 60 50\n",
        5);
    EXPECT_EQ(GestureListener::Heard(), (Heard{"t1 DragStarted (20,78) from (20,78)", "t1 Idle->Active", "t2 Active->Failed"}));
}

TEST_F(Recognizers, ALongPressMayDriftItsToleranceButNoFurther) {
    // The finger starts at x 10, so the two drifts are 5 and 5.01 pixels. Exactly 5 still holds
    // the press, while the same distance is already enough to begin a drag.
    for (const char* drift : {"15", "15.01"}) {
        GestureListener::Heard().clear();
        LongPressGestureRecognizer& press = Add<LongPressGestureRecognizer>("LongPressGestureRecognizer", 0);
        const std::string events = std::string("0 touch began 0 10 50\n10 touch moved 0 ") + drift + " 50\n70 touch ended 0 10 50\n";
        Run(events.c_str(), 72);
        if (std::string(drift) == "15") {
            // From(1) drops the Idle->Active line of t0 and leaves LongPressed and
            // Active->Completed. The check is an ASSERT because the lines are indexed next.
            ASSERT_EQ(From(1).size(), 2u);
            EXPECT_EQ(From(1)[0].substr(From(1)[0].find(' ')), " LongPressed (10,78)");   // where the press began
            // The press is due after one second, 60 ticks; a tick to either side is accepted here,
            // so the tick is read from the line and compared as a range.
            const int pressed = std::stoi(From(1)[0].substr(1));
            EXPECT_GE(pressed, 59);
            EXPECT_LE(pressed, 61);
            EXPECT_EQ(press.get_state(), RecognizerStatus::Completed);   // also through the release
        } else {
            EXPECT_EQ(From(1), (Heard{"t10 Active->Failed"})) << drift;
        }
        // The recognizer goes at once, not at the end of a frame, so the next round has only its
        // own. The press reference must not be used after this.
        OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(&press));
    }
}

TEST_F(Recognizers, ACompletedRecognizerStaysSoUntilTheNextTouchWhichMayBeginItAgain) {
    LongPressGestureRecognizer& press = Add<LongPressGestureRecognizer>("LongPressGestureRecognizer", 0);
    // A tenth of a second is 6 ticks, so the press completes around t6, well before the lift at
    // t20. From(7) below starts just after that.
    press.duration = 0.1f;
    Run("0 touch began 0 10 50\n"
        "20 touch ended 0 10 50\n"
        "30 touch began 0 40 40\n"
        "31 touch ended 0 40 40\n",
        33);
    // Six lines are Idle->Active, LongPressed and Active->Completed for the first touch, then the
    // three of t30 and t31. None comes at t20: by default the lift leaves a completed recognizer
    // as it is.
    ASSERT_EQ(GestureListener::Heard().size(), 6u);
    EXPECT_EQ(GestureListener::Heard()[0], "t0 Idle->Active");
    EXPECT_EQ(GestureListener::Heard()[2].substr(GestureListener::Heard()[2].find(' ')), " Active->Completed");
    // The reset and the new beginning fall in the same frame, in that order. The second touch
    // lasts one tick of the 6 needed, so it fails.
    EXPECT_EQ(From(7), (Heard{"t30 Completed->Idle", "t30 Idle->Active", "t31 Active->Failed"}));
}

// Reset when the fingers lift: the completed press is idle in the frame its finger goes up, not
// when the next touch comes.
TEST_F(Recognizers, ResetOnAllFingersLiftedMakesACompletedRecognizerIdleAsItsFingerLifts) {
    LongPressGestureRecognizer& press = Add<LongPressGestureRecognizer>("LongPressGestureRecognizer", 0);
    press.duration = 0.1f;
    press.resetMode = RecognizerResetMode::OnAllFingersLifted;
    Run("0 touch began 0 10 50\n"
        "20 touch ended 0 10 50\n"
        "30 touch began 0 40 40\n"
        "31 touch ended 0 40 40\n",
        33);
    // The failure at t31 and the reset come in one frame, since the lift that ends the press is
    // also the lift of the last finger.
    EXPECT_EQ(From(7), (Heard{"t20 Completed->Idle", "t30 Idle->Active", "t31 Active->Failed", "t31 Failed->Idle"}));
}

// New contacts take the lowest free finger: the touch at 25 is finger 0, the one at 30 finger 1.
TEST_F(Recognizers, APerFingerRecognizerResetsOnlyWhenItsOwnFingerTouchesAgain) {
    LongPressGestureRecognizer& press = Add<LongPressGestureRecognizer>("LongPressGestureRecognizer", 1);
    press.duration = 0.1f;
    // The number after each event's word is the contact, not the finger: contact 3 at t30 becomes
    // finger 1 and wakes the recognizer, while contact 2 at t25 becomes finger 0 and leaves it
    // Completed.
    Run("0 touch began 0 10 50\n"
        "1 touch began 1 60 50\n"
        "20 touch ended 1 60 50\n"
        "22 touch ended 0 10 50\n"
        "25 touch began 2 10 50\n"
        "30 touch began 3 40 40\n",
        32);
    ASSERT_EQ(GestureListener::Heard().size(), 5u);
    EXPECT_EQ(GestureListener::Heard()[0], "t1 Idle->Active");
    EXPECT_EQ(From(9), (Heard{"t30 Completed->Idle", "t30 Idle->Active"}));
}

TEST_F(Recognizers, ResetOnUpdateLetsAFailedRecognizerFailAgain) {
    LongPressGestureRecognizer& press = Add<LongPressGestureRecognizer>("LongPressGestureRecognizer");
    press.resetMode = RecognizerResetMode::OnUpdate;
    press.requiredFingerCount = 2;
    // One finger alone fails once it has been down a quarter second, then again every other frame.
    Run("0 touch began 0 10 50\n", 19);
    // The quarter second runs from the touch and not from the reset, so after t16 the recognizer
    // is idle for a single frame and fails again at t17. Run with 19 ticks ends at t18.
    EXPECT_EQ(GestureListener::Heard(), (Heard{"t15 Idle->Failed", "t16 Failed->Idle", "t17 Idle->Failed", "t18 Failed->Idle"}));
}

// A recognizer set to need no fingers never begins: a long press with nobody touching is none.
TEST_F(Recognizers, ARecognizerNeedingNoFingersNeverBegins) {
    LongPressGestureRecognizer& press = Add<LongPressGestureRecognizer>("LongPressGestureRecognizer");
    press.requiredFingerCount = 0;
    press.duration = 0.1f;
    // Ticks 0 to 19 pass without a finger, more than three times the 6 ticks of the duration, so a
    // recognizer content with no fingers would have begun and completed by the time one lands.
    Run("20 touch began 0 10 50\n22 touch ended 0 10 50\n", 40);
    EXPECT_EQ(GestureListener::Heard(), Heard{});
}

TEST_F(Recognizers, ASecondFingerWithinAQuarterSecondDoesNotFailATwoFingerGesture) {
    LongPressGestureRecognizer& press = Add<LongPressGestureRecognizer>("LongPressGestureRecognizer");
    press.requiredFingerCount = 2;
    // The second finger lands after 12 ticks, inside the 15 of a quarter second. Until then the
    // recognizer waits in Idle instead of failing for want of fingers.
    Run("0 touch began 0 10 50\n"
        "12 touch began 1 20 50\n",
        14);
    EXPECT_EQ(GestureListener::Heard(), (Heard{"t12 Idle->Active"}));
    // The position is the average of the fingers, x 10 and x 20 giving 15.
    EXPECT_EQ(press.get_position(), OrvexEngine::Vector2(15, 78));
}

TEST_F(Recognizers, ChangingToTheSameStateRaisesNothing) {
    DragGestureRecognizer& drag = Add<DragGestureRecognizer>("DragGestureRecognizer");
    // A new recognizer is Idle already, so this call writes no line.
    drag.SetState(RecognizerStatus::Idle);
    drag.SetState(RecognizerStatus::Failed);
    drag.SetState(RecognizerStatus::Failed);
    EXPECT_EQ(GestureListener::Heard(), (Heard{"t0 Idle->Failed"}));
    // The repeated Failed does not shift the states along either; otherwise the previous state
    // would now read Failed.
    EXPECT_EQ(drag.get_previousState(), RecognizerStatus::Idle);
}

TEST_F(Recognizers, ABeginHookCanKeepARecognizerIdle) {
    DragGestureRecognizer& drag = Add<DragGestureRecognizer>("DragGestureRecognizer");
    drag.set_canBeginHook(BindDelegate<GestureRecognizer::CanBeginHook>(m_Listener, "Refuse"));
    Run("0 touch began 0 10 50\n"
        "1 touch moved 0 20 50\n"
        "2 touch moved 0 30 50\n"
        "3 touch ended 0 30 50\n",
        4);
    // The hook is asked in each frame with the finger down, even at t0 when nothing has moved yet,
    // and no longer once the finger lifts at t3.
    EXPECT_EQ(GestureListener::Heard(), (Heard{"t0 refused", "t1 refused", "t2 refused"}));   // asked before the spread
}

TEST_F(Recognizers, AnUnknownStateIsLoggedAndFails) {
    DragGestureRecognizer& drag = Add<DragGestureRecognizer>("DragGestureRecognizer");
    OrvexTest::LogCapture log;
    Run("", 1);
    drag.SetState(RecognizerStatus(7));
    // The state is read only after one more frame, so the test holds whether SetState or the
    // frame's update turns the unknown value into Failed.
    Run("", 1);
    EXPECT_EQ(drag.get_state(), RecognizerStatus::Failed);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("DragGestureRecognizer"), std::string::npos) << log.Get()[0].message;
    EXPECT_NE(log.Get()[0].message.find("state 7"), std::string::npos) << log.Get()[0].message;
}

TEST_F(Recognizers, ASwipeCompletesOnReleaseInOneAllowedDirection) {
    struct Case { const char* moves; int32_t allowed; Heard expected; };
    // The first movement, even half a pixel, makes the recognizer Active. A turn or a direction
    // not allowed fails it in that frame, while success waits for the lift. The position reported
    // is where the swipe became active, x 20 in the first row, not the touch at x 10 or the
    // release at x 30.
    const Case cases[] = {
        {"1 touch moved 0 20 50\n2 touch moved 0 30 50\n", 15,
         {"t1 Idle->Active", "t4 Swiped (20,78) direction 1", "t4 Active->Completed"}},
        {"1 touch moved 0 15 50\n2 touch moved 0 25 50\n3 touch moved 0 16 30\n", 15,
         {"t1 Idle->Active", "t3 Active->Failed"}},   // right, then up
        {"1 touch moved 0 10 40\n2 touch moved 0 10 30\n", 3, {"t1 Idle->Active", "t2 Active->Failed"}},   // up, not allowed
        {"1 touch moved 0 10.5 50\n", 15, {"t1 Idle->Active", "t4 Active->Failed"}},   // lifted before minDistance
    };
    for (const Case& c : cases) {
        GestureListener::Heard().clear();
        SwipeGestureRecognizer& swipe = Add<SwipeGestureRecognizer>("SwipeGestureRecognizer", 0);
        swipe.allowedDirections = TouchGestures::SwipeDirection(c.allowed);
        // Each row ends with a lift at x 30. The last row still fails after moving half a pixel,
        // so the point given with the lift does not count towards the distance.
        const std::string events = std::string("0 touch began 0 10 50\n") + c.moves + "4 touch ended 0 30 50\n";
        Run(events.c_str(), 6);
        EXPECT_EQ(GestureListener::Heard(), c.expected) << c.moves;
        OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(&swipe));
    }
}

// A quarter second is 15 ticks; a sequence times out on the first frame past it.
TEST_F(Recognizers, TapsCountUntilAPauseOrUpToTheRequiredTaps) {
    struct Case {
        const char* name; const char* events; int32_t requiredTaps; Heard expected; bool raiseOnEachTap = false;
        float maxDuration = 0.0f;   // with it, no wait between taps ends the sequence
    };
    // A lift at t5 plus 15 ticks is t20, so the tap is reported at t21. A touch that begins and
    // ends at t1 counts as lifted at t2, hence t18. A second tap at (13, 52) is about 3.6 pixels
    // off and counts; at (15, 50) it is exactly 5 off and fails. The position stays that of the
    // first tap. With requiredTaps set, the last needed lift completes at once, with no pause to
    // wait out.
    const Case cases[] = {
        {"one quick tap", "1 touch began 0 10 50\n5 touch ended 0 10 50\n", 0,
         {"t1 Idle->Active", "t21 Tapped 1 at (10,78)", "t21 Active->Completed"}},
        {"a tap between two ticks", "1 touch began 0 10 50\n1 touch ended 0 10 50\n", 0,
         {"t1 Idle->Active", "t18 Tapped 1 at (10,78)", "t18 Active->Completed"}},
        {"two taps within 5 pixels", "1 touch began 0 10 50\n3 touch ended 0 10 50\n6 touch began 0 13 52\n8 touch ended 0 13 52\n", 0,
         {"t1 Idle->Active", "t24 Tapped 2 at (10,78)", "t24 Active->Completed"}},
        {"a second tap 5 pixels away", "1 touch began 0 10 50\n3 touch ended 0 10 50\n6 touch began 0 15 50\n8 touch ended 0 15 50\n", 0,
         {"t1 Idle->Active", "t6 Active->Failed"}},
        {"a press held too long", "1 touch began 0 10 50\n30 touch ended 0 10 50\n", 0, {"t1 Idle->Active", "t17 Active->Failed"}},
        {"two of two taps", "1 touch began 0 10 50\n3 touch ended 0 10 50\n6 touch began 0 10 50\n8 touch ended 0 10 50\n", 2,
         {"t1 Idle->Active", "t8 Tapped 2 at (10,78)", "t8 Active->Completed"}},
        {"one of two taps", "1 touch began 0 10 50\n3 touch ended 0 10 50\n", 2, {"t1 Idle->Active", "t19 Active->Failed"}},
        {"taps past the whole sequence's limit",
         "1 touch began 0 10 50\n3 touch ended 0 10 50\n5 touch began 0 10 50\n7 touch ended 0 10 50\n"
         "9 touch began 0 10 50\n11 touch ended 0 10 50\n13 touch began 0 10 50\n15 touch ended 0 10 50\n", 0,
         {"t1 Idle->Active", "t13 Tapped 3 at (10,78)", "t13 Active->Completed"}, false, 0.19f},
        {"each of two taps", "1 touch began 0 10 50\n3 touch ended 0 10 50\n6 touch began 0 10 50\n8 touch ended 0 10 50\n", 0,
         {"t1 Idle->Active", "t3 Tapped 1 at (10,78)", "t8 Tapped 2 at (10,78)", "t24 Active->Completed"}, true},
    };
    for (const Case& c : cases) {
        GestureListener::Heard().clear();
        TapGestureRecognizer& tap = Add<TapGestureRecognizer>("TapGestureRecognizer", 0);
        tap.requiredTaps = c.requiredTaps;
        tap.raiseOnEachTap = c.raiseOnEachTap;
        // The limit of 0.19 seconds is 11.4 ticks: from t1 it is passed at t13, after the lifts at
        // t3, t7 and t11, so three taps count and the touch landing at t13 does not. A maxTapDelay
        // of zero means no limit on the pause; taken literally it would end the sequence right
        // after the first lift.
        if (c.maxDuration > 0.0f) {
            tap.maxDuration = c.maxDuration;
            tap.maxTapDelay = 0.0f;
        }
        Run(c.events, 40);
        EXPECT_EQ(GestureListener::Heard(), c.expected) << c.name;
        OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(&tap));
    }
}

// A recognizer switched off mid-gesture, its finger lifting meanwhile, and on again while the next
// finger is down: the gesture it followed ends as a lift would end it (a drag finishes where it
// stood), and the finger down is a new touch, neither a long press timed from the old one nor a
// drag jumping on from it.
TEST_F(Recognizers, ARecognizerSwitchedOnAgainTakesTheFingerDownAsANewTouch) {
    struct Case { const char* className; const char* events; Heard expected; };
    // The long press is down from t0 and seen again at t101; timed across the gap it would be well
    // past its 60 ticks and report a press. The drag finishes at (15,78), its last position,
    // though the finger then down is at (40,88), and its next start is measured from there.
    const Case cases[] = {
        {"LongPressGestureRecognizer", "0 touch began 0 10 50\n20 touch ended 0 10 50\n100 touch began 0 40 40\n104 touch ended 0 40 40\n",
         {"t0 Idle->Active", "t101 Active->Failed", "t102 Failed->Idle", "t102 Idle->Active", "t104 Active->Failed"}},
        {"DragGestureRecognizer",
         "0 touch began 0 10 50\n3 touch moved 0 15 50\n20 touch ended 0 15 50\n100 touch began 0 40 40\n104 touch moved 0 50 40\n"
         "106 touch ended 0 50 40\n",
         {"t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active", "t101 DragFinished (15,78)", "t101 Active->Completed",
          "t102 Completed->Idle", "t104 DragStarted (50,88) from (50,88)", "t104 Idle->Active", "t106 DragFinished (50,88)",
          "t106 Active->Completed"}},
    };
    for (const Case& c : cases) {
        GestureListener::Heard().clear();
        // The cast gives both arms the type GestureRecognizer&, without which the two unrelated
        // references could not share one conditional.
        GestureRecognizer& recognizer = c.className[0] == 'L' ? static_cast<GestureRecognizer&>(Add<LongPressGestureRecognizer>(c.className, 0))
                                                              : Add<DragGestureRecognizer>(c.className, 0);
        Run(c.events, 110, [&](int tick) {
            // At t10 both gestures are still Active. Nothing is heard while the recognizer is off,
            // not even for the lift at t20; the old gesture ends only when it is switched on.
            if (tick == 10) recognizer.set_enabled(false);
            if (tick == 101) recognizer.set_enabled(true);
        });
        EXPECT_EQ(GestureListener::Heard(), c.expected) << c.className;
        OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(&recognizer));
    }
}

// A handler of a drag's own update or end that switches the recognizer off and on lets no frame go
// unseen: the drag goes on, and ends once, where its finger lifts.
TEST_F(Recognizers, ADragSwitchedOffAndOnByItsOwnHandlerGoesOnAndEndsOnce) {
    const struct { const char* updated; const char* finished; } cases[] = {
        {"OnDragUpdatedThenSwitchOffAndOn", "OnDragFinished"}, {"OnDragUpdated", "OnDragFinishedThenSwitchOffAndOn"}};
    for (const auto& c : cases) {
        GestureListener::Heard().clear();
        // Hooked by hand, so that for each event exactly one handler is bound, and in each row one
        // of them switches the recognizer off and on.
        auto& drag = *OrvexTest::InstanceOf<DragGestureRecognizer>(AddPluginComponent("DragGestureRecognizer"));
        drag.add_StateChanged(BindDelegate<GestureRecognizer::StateHandler>(m_Listener, "OnStateChanged"));
        drag.add_DragStarted(BindDelegate<DragGestureRecognizer::Handler>(m_Listener, "OnDragStarted"));
        drag.add_DragUpdated(BindDelegate<DragGestureRecognizer::Handler>(m_Listener, c.updated));
        drag.add_DragFinished(BindDelegate<DragGestureRecognizer::Handler>(m_Listener, c.finished));
        OrvexTest::LogCapture log;
        Run("0 touch began 0 10 50\n3 touch moved 0 15 50\n5 touch moved 0 18 50\n7 touch moved 0 22 50\n9 touch ended 0 22 50\n", 12);
        // Both rows expect the same lines as an undisturbed drag. The step of (4,0) at t7 shows
        // that the position of t5 was kept across the switch.
        EXPECT_EQ(GestureListener::Heard(), (Heard{"t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active", "t5 DragUpdated (18,78) by (3,0)",
                                                   "t7 DragUpdated (22,78) by (4,0)", "t9 DragFinished (22,78)", "t9 Active->Completed"}))
            << c.updated << ", " << c.finished;
        EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
        OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(&drag));
    }
}

// One finger lifting as another lands in the same frame keeps one finger down, but is a lift and
// a new touch: a long press is not timed on across the two, nor a drag carried over to the newcomer.
TEST_F(Recognizers, AFingerLiftingAsAnotherLandsInOneFrameIsALiftThenANewTouch) {
    struct Case { const char* className; const char* events; Heard expected; };
    // Timed on from t0, the press would be reported at t60; counted from t29 it has had only 41
    // ticks when the finger lifts at t70, so it fails. The drag finishes at (15,78), not at the
    // newcomer's (60,78), and starts again only once that finger has moved.
    const Case cases[] = {
        {"LongPressGestureRecognizer", "0 touch began 0 10 50\n29 touch ended 0 10 50\n29 touch began 1 40 40\n70 touch ended 1 40 40\n",
         {"t0 Idle->Active", "t29 Active->Failed", "t29 Failed->Idle", "t29 Idle->Active", "t70 Active->Failed"}},
        {"DragGestureRecognizer",
         "0 touch began 0 10 50\n3 touch moved 0 15 50\n10 touch ended 0 15 50\n10 touch began 1 60 50\n12 touch moved 1 70 50\n"
         "14 touch ended 1 70 50\n",
         {"t3 DragStarted (15,78) from (15,78)", "t3 Idle->Active", "t10 DragFinished (15,78)", "t10 Active->Completed",
          "t10 Completed->Idle", "t12 DragStarted (70,78) from (70,78)", "t12 Idle->Active", "t14 DragFinished (70,78)",
          "t14 Active->Completed"}},
    };
    for (const Case& c : cases) {
        GestureListener::Heard().clear();
        // No filter is set, so the newcomer is followed whichever finger it becomes.
        GestureRecognizer& recognizer = c.className[0] == 'L' ? static_cast<GestureRecognizer&>(Add<LongPressGestureRecognizer>(c.className))
                                                              : Add<DragGestureRecognizer>(c.className);
        Run(c.events, 80);
        EXPECT_EQ(GestureListener::Heard(), c.expected) << c.className;
        OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(&recognizer));
    }
}

}}  // namespace ::ORVEX_FILE_ID
