// The gesture object's recognizers made from prefabs by the switches, and what the static events
// report of two-finger gestures, finger motion and finger lifts through the bridges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerRecognizerSet.h"
#include "Managed/Plugins/GestureBootstrap.h"
#include "Managed/Plugins/GestureFlags.h"
#include "Managed/Plugins/GlobalGestureFlags.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PerFingerGestureFlags.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/RecognizerSet.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Managed/Plugins/WheelPinchGestureRecognizer.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tests/Managed/Plugins/GestureListener.h"
#include "Tests/Managed/Plugins/GestureTestScripts.h"
#include "Tests/Managed/Plugins/GestureWorld.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using Plugins::TouchGestures;
using Strings = std::vector<std::string>;

// The last number of a heard line.
float LastValue(const std::string& line) { return std::strtof(line.c_str() + line.rfind(' ') + 1, nullptr); }

class GestureSetUp : public OrvexTest::GestureWorld {};

TEST_F(GestureSetUp, APinchsFirstDeltaIsTheChangeBeyondTheThreshold) {
    struct Case { const char* events; const char* begin; float delta; };
    const Case cases[] = {
        // The fingers 20 apart, then 22, then 27: a change of 7.
        {"0 touch began 0 40 64\n0 touch began 1 60 64\n1 touch moved 0 39 64\n1 touch moved 1 61 64\n"
         "2 touch moved 0 37 64\n2 touch moved 1 64 64\n3 touch ended 0 37 64\n3 touch ended 1 64 64\n",
         "2: PinchBegin (37,64) (64,64)", 2.0f},
        // 40 apart, then 38, then 33: a change of -7.
        {"0 touch began 0 30 64\n0 touch began 1 70 64\n1 touch moved 0 31 64\n1 touch moved 1 69 64\n"
         "2 touch moved 0 33 64\n2 touch moved 1 66 64\n3 touch ended 0 33 64\n3 touch ended 1 66 64\n",
         "2: PinchBegin (33,64) (66,64)", -2.0f},
    };
    StartGestures();
    for (const Case& c : cases) {
        // A second for each case: every recognizer is idle again after it.
        const Strings heard = RunAndHear(c.events, 60, {"PinchBegin", "PinchMove", "PinchEnd"});
        ASSERT_EQ(heard.size(), 3u) << c.begin;
        EXPECT_EQ(heard[0], c.begin);
        EXPECT_EQ(heard[1].rfind("2: PinchMove", 0), 0u) << heard[1];
        EXPECT_FLOAT_EQ(LastValue(heard[1]), c.delta);
        EXPECT_EQ(heard[2].rfind("3: PinchEnd", 0), 0u) << heard[2];
    }
}

TEST_F(GestureSetUp, ARotationBeginsAtOneDegreeAndReportsTheRestOfTheTurn) {
    // The line through the fingers turns 2 degrees about the centre: counter-clockwise on the
    // screen (y up) is positive, clockwise negative.
    struct Case { const char* events; float delta; };
    const Case cases[] = {
        {"0 touch began 0 30 64\n0 touch began 1 70 64\n"
         "1 touch moved 0 30.0122 64.698\n1 touch moved 1 69.9878 63.302\n"
         "2 touch ended 0 30.0122 64.698\n2 touch ended 1 69.9878 63.302\n", 1.0f},
        {"0 touch began 0 30 64\n0 touch began 1 70 64\n"
         "1 touch moved 0 30.0122 63.302\n1 touch moved 1 69.9878 64.698\n"
         "2 touch ended 0 30.0122 63.302\n2 touch ended 1 69.9878 64.698\n", -1.0f},
    };
    StartGestures();
    for (const Case& c : cases) {
        const Strings heard = RunAndHear(c.events, 60, {"RotationBegin", "RotationMove", "RotationEnd"});
        ASSERT_EQ(heard.size(), 3u) << c.delta;
        EXPECT_EQ(heard[0].rfind("1: RotationBegin", 0), 0u) << heard[0];
        EXPECT_EQ(heard[1].rfind("1: RotationMove", 0), 0u) << heard[1];
        EXPECT_NEAR(LastValue(heard[1]), c.delta, 2e-3f);
        EXPECT_EQ(heard[2].rfind("2: RotationEnd", 0), 0u) << heard[2];
        EXPECT_NEAR(LastValue(heard[2]), 2.0f * c.delta, 2e-3f);  // the whole turn
    }
}

TEST_F(GestureSetUp, ATwistPastAHalfTurnKeepsAddingItsSteps) {
    // Two fingers 40 apart turn about (50, 64) by 20 degrees a tick, 15 ticks: 300 degrees, past
    // the half turn where the line through them points the other way.
    StartGestures();
    for (const float sign : {1.0f, -1.0f}) {
        std::string events;
        for (int step = 0; step <= 15; ++step) {
            const float angle = sign * float(step) * 20.0f * 3.14159265f / 180.0f;
            const std::string tick = std::to_string(step), phase = step == 0 ? " touch began " : " touch moved ";
            events += tick + phase + "0 " + std::to_string(50 - 20 * std::cos(angle)) + " " + std::to_string(64 + 20 * std::sin(angle)) +
                      "\n" + tick + phase + "1 " + std::to_string(50 + 20 * std::cos(angle)) + " " +
                      std::to_string(64 - 20 * std::sin(angle)) + "\n";
        }
        events += "16 touch ended 0 0 0\n16 touch ended 1 0 0\n";
        const Strings heard = RunAndHear(events.c_str(), 60, {"RotationMove", "RotationEnd"});
        ASSERT_EQ(heard.size(), 16u) << sign;
        // The first step leaves out the degree it took to recognise the twist.
        EXPECT_NEAR(LastValue(heard[0]), sign * 19.0f, 1e-2f);
        for (size_t i = 1; i < 15; ++i) EXPECT_NEAR(LastValue(heard[i]), sign * 20.0f, 1e-2f) << heard[i];
        EXPECT_EQ(heard[15].rfind("16: RotationEnd", 0), 0u) << heard[15];
        EXPECT_NEAR(LastValue(heard[15]), sign * 300.0f, 0.1f);
    }
}

TEST_F(GestureSetUp, FingersLandingOnOnePointPinchApartButNeverTwist) {
    // Both fingers touch down at (50, 64) and move apart 3 pixels each a tick: the distance grows
    // from nothing; the line through their start has no direction to turn from.
    StartGestures();
    const Strings heard = RunAndHear(
        "0 touch began 0 50 64\n0 touch began 1 50 64\n"
        "1 touch moved 0 47 64\n1 touch moved 1 53 64\n"
        "2 touch moved 0 44 64\n2 touch moved 1 56 64\n"
        "3 touch ended 0 44 64\n3 touch ended 1 56 64\n",
        30, {"PinchBegin", "PinchMove", "PinchEnd", "RotationBegin"});
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], "1: PinchBegin (47,64) (53,64)");
    EXPECT_EQ(heard[1].rfind("1: PinchMove", 0), 0u) << heard[1];
    EXPECT_FLOAT_EQ(LastValue(heard[1]), 1.0f);  // 6 apart, less the 5 that recognised it
    EXPECT_EQ(heard[2].rfind("2: PinchMove", 0), 0u) << heard[2];
    EXPECT_FLOAT_EQ(LastValue(heard[2]), 6.0f);
    EXPECT_EQ(heard[3], "3: PinchEnd (44,64) (56,64)");
}

TEST_F(GestureSetUp, AWheelPinchThatTakesOneFingerStillReportsBothPositions) {
    // A wheel pinch made to take one finger (a held button then does not fail it): the pinch
    // events carry two positions all the same.
    auto& wheel = MakePrefab<Plugins::WheelPinchGestureRecognizer>("Wheel Pinch", "WheelPinchGestureRecognizer");
    wheel.fingerCount = 1;
    m_Prefabs->pinch = &wheel;
    StartGestures();
    std::vector<std::string>& heard = TestScripts::GestureEventListener::Heard();
    heard.clear();
    Strings pinches;
    Run("", 20, [&](int tick) {
        for (const std::string& line : heard)
            if (line.rfind("Pinch", 0) == 0) pinches.push_back(std::to_string(tick) + ": " + line.substr(0, line.find(' ')));
        heard.clear();
        m_Input->mouseDelta[2] = tick == 1 || tick == 2 ? 3.0f : 0.0f;
    });
    EXPECT_EQ(pinches, (Strings{"2: PinchBegin", "2: PinchMove", "3: PinchMove", "9: PinchEnd"}));
}

TEST_F(GestureSetUp, FingersMovingTheSameWayNeitherPinchNorRotate) {
    StartGestures();
    const Strings heard = RunAndHear(
        "0 touch began 0 30 64\n0 touch began 1 60 64\n"
        "1 touch moved 0 40 59\n1 touch moved 1 80 54\n"
        "2 touch moved 0 50 54\n2 touch moved 1 100 44\n"
        "3 touch ended 0 50 54\n3 touch ended 1 100 44\n",
        30, {"PinchBegin", "RotationBegin", "TwoFingerDragBegin"});
    EXPECT_EQ(heard, (Strings{"1: TwoFingerDragBegin (60,71.5) (60,71.5)"}));
}

TEST_F(GestureSetUp, ASecondFingerAFifthOfASecondLateStillMakesATwoFingerGesture) {
    // The second finger lands 12 ticks (0.2 s) or 18 ticks (0.3 s) after the first; then the
    // fingers pinch apart.
    StartGestures();
    for (const int late : {12, 18}) {
        const std::string t0 = std::to_string(late), t1 = std::to_string(late + 1), t2 = std::to_string(late + 2),
                          t3 = std::to_string(late + 3);
        const std::string events = "0 touch began 0 40 64\n" + t0 + " touch began 1 60 64\n" + t1 + " touch moved 0 38 64\n" +
                                   t1 + " touch moved 1 62 64\n" + t2 + " touch moved 0 35 64\n" + t2 +
                                   " touch moved 1 65 64\n" + t3 + " touch ended 0 35 64\n" + t3 + " touch ended 1 65 64\n";
        const Strings heard = RunAndHear(events.c_str(), 60, {"PinchBegin"});
        EXPECT_EQ(heard.size(), late == 12 ? 1u : 0u) << late;
    }
}

TEST_F(GestureSetUp, FingerUpCarriesTheSecondsTheFingerWasDown) {
    StartGestures();
    const Strings heard = RunAndHear("3 touch began 0 20 30\n33 touch ended 0 20 30\n", 40, {"FingerDown", "FingerUp"});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "3: FingerDown 0 (20,98)");
    EXPECT_EQ(heard[1].rfind("33: FingerUp 0 (20,98)", 0), 0u) << heard[1];
    EXPECT_NEAR(LastValue(heard[1]), 0.5f, 1e-3f);
}

TEST_F(GestureSetUp, TheMotionAnchorMovesOnlyAtTouchDownAndWhenAMoveEnds) {
    StartGestures();
    const Strings heard = RunAndHear(
        "0 touch began 0 50 64\n"
        "1 touch moved 0 54 64\n"   // 4 from where it landed: still resting
        "6 touch moved 0 58 64\n"   // 8 from there: a move
        "10 touch moved 0 62 64\n"  // 4 from where the move ended: resting
        "11 touch moved 0 64 64\n"  // 6 from there: a move
        "12 touch ended 0 64 64\n",
        14, {"FingerStationaryBegin", "FingerMoveBegin", "FingerMoveEnd"});
    const Strings expected = {
        "0: FingerStationaryBegin 0 (50,64)",
        "6: FingerMoveBegin 0 (50,64)",
        "7: FingerMoveEnd 0 (58,64)",
        "7: FingerStationaryBegin 0 (58,64)",
        "11: FingerMoveBegin 0 (58,64)",
        "12: FingerMoveEnd 0 (64,64)",
    };
    EXPECT_EQ(heard, expected);
}

// A motion detector switched off while its finger rests, the finger lifting meanwhile, and on again
// while the next touch is down: the old rest ends as it is switched on, and the new touch rests
// from where and when it was first seen, not timed from the old one.
TEST_F(GestureSetUp, AMotionDetectorSwitchedOnAgainTakesTheFingerDownAsANewTouch) {
    TouchGestures& gestures = StartGestures();
    Plugins::FingerMotionDetector& motion = *gestures.get_Recognizers()->get_perFinger()->Get(0)->motion;
    const Strings heard = RunAndHear("0 touch began 0 50 64\n20 touch ended 0 50 64\n100 touch began 0 80 64\n104 touch ended 0 80 64\n",
                                     106, {"FingerStationaryBegin", "FingerStationary", "FingerStationaryEnd"}, [&](int tick) {
                                         if (tick == 10) motion.set_enabled(false);
                                         if (tick == 101) motion.set_enabled(true);
                                     });
    const auto from = std::find_if(heard.begin(), heard.end(), [](const std::string& line) { return std::atoi(line.c_str()) > 10; });
    ASSERT_EQ(heard.end() - from, 5) << ::testing::PrintToString(heard);
    EXPECT_EQ(from[0].rfind("102: FingerStationaryEnd 0 (80,64)", 0), 0u) << from[0];
    EXPECT_EQ(from[1], "102: FingerStationaryBegin 0 (80,64)");
    EXPECT_EQ(from[2].rfind("102: FingerStationary 0 (80,64)", 0), 0u) << from[2];
    EXPECT_NEAR(LastValue(from[3]), 1 / 60.0f, 1e-3f) << from[3];
    EXPECT_EQ(from[4].rfind("104: FingerStationaryEnd 0 (80,64)", 0), 0u) << from[4];
}

// A handler of a motion detector's own rest start or end that switches it off and on lets no frame
// go unseen: the rest begins once and ends once, as its finger lifts.
TEST_F(GestureSetUp, AMotionDetectorSwitchedOffAndOnByItsOwnHandlerRestsOnce) {
    TouchGestures& gestures = StartGestures();
    Plugins::FingerMotionDetector& motion = *gestures.get_Recognizers()->get_perFinger()->Get(0)->motion;
    const ScriptRef<OrvexTest::GestureListener> listener = New<OrvexTest::GestureListener>();
    motion.add_StationaryStarted(BindDelegate<Plugins::FingerMotionDetector::Handler>(listener, "SwitchOffAndOn"));
    motion.add_StationaryFinished(BindDelegate<Plugins::FingerMotionDetector::Handler>(listener, "SwitchOffAndOn"));
    OrvexTest::LogCapture log;
    const Strings heard = RunAndHear("0 touch began 0 50 64\n20 touch ended 0 50 64\n", 24, {"FingerStationaryBegin", "FingerStationaryEnd"});
    ASSERT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
    EXPECT_EQ(heard[0], "0: FingerStationaryBegin 0 (50,64)");
    EXPECT_EQ(heard[1].rfind("20: FingerStationaryEnd 0 (50,64)", 0), 0u) << heard[1];
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
}

TEST_F(GestureSetUp, WithTheGlobalSwitchOffOnlyPerFingerEventsFire) {
    m_GesturePrefab->flags->global->enabled = false;
    StartGestures();
    // A tap, a drag and a pinch.
    const Strings heard = RunAndHear(
        "0 touch began 0 50 64\n2 touch ended 0 50 64\n"
        "30 touch began 0 50 64\n31 touch moved 0 60 64\n32 touch moved 0 70 64\n33 touch ended 0 70 64\n"
        "60 touch began 0 40 64\n60 touch began 1 60 64\n61 touch moved 0 35 64\n61 touch moved 1 65 64\n"
        "62 touch moved 0 30 64\n62 touch moved 1 70 64\n63 touch ended 0 30 64\n63 touch ended 1 70 64\n",
        120,
        {"LongPress", "DragBegin", "DragMove", "DragEnd", "Tap", "Swipe", "PinchBegin", "PinchMove", "PinchEnd",
         "RotationBegin", "RotationMove", "RotationEnd", "TwoFingerDragBegin", "TwoFingerDragMove", "TwoFingerDragEnd",
         "TwoFingerTap", "TwoFingerSwipe", "TwoFingerLongPress", "FingerDown", "FingerTap", "FingerDragBegin"});
    Strings perFinger;
    for (const std::string& line : heard) perFinger.push_back(line.substr(line.find(':') + 2));
    EXPECT_EQ(perFinger, (Strings{"FingerDown 0 (50,64)", "FingerTap 0 (50,64) 1", "FingerDown 0 (50,64)",
                                  "FingerDragBegin 0 (60,64) (60,64)", "FingerDown 0 (40,64)", "FingerDown 1 (60,64)",
                                  "FingerDragBegin 0 (35,64) (35,64)", "FingerDragBegin 1 (65,64) (65,64)"}));
    ScriptRef<Plugins::RecognizerSet> made = TouchGestures::get_Recognizers();
    EXPECT_FALSE(made->tap);
    EXPECT_FALSE(made->pinch);
    EXPECT_TRUE(made->get_perFinger()->Get(1)->tap);
}

TEST_F(GestureSetUp, ATapPrefabAskingForTwoTapsStillCountsTapsUntilAPause) {
    m_Prefabs->tap->requiredTaps = 2;
    StartGestures();
    const Strings heard = RunAndHear("0 touch began 0 50 64\n3 touch ended 0 50 64\n", 40, {"Tap"});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].substr(heard[0].find(':')), ": Tap (50,64) 1");
    EXPECT_EQ(TouchGestures::get_Recognizers()->tap->requiredTaps, 0);
}

// A finger down or up handler that throws is the game's fault alone: the other fingers of that
// frame still go down and up, and the recognizers still run in it.
TEST_F(GestureSetUp, AThrowingFingerDownOrUpHandlerLosesNoOtherFingerAndNoFrame) {
    StartGestures();
    const ScriptRef<TestScripts::FaultyFingerHandler> faulty = New<TestScripts::FaultyFingerHandler>();
    TouchGestures::add_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(faulty, "OnFingerDown"));
    TouchGestures::add_FingerUp(BindDelegate<TouchGestures::FingerPositionTimeHandler>(faulty, "OnFingerUp"));
    Strings heard = RunAndHear("0 touch began 0 40 64\n0 touch began 1 60 64\n1 touch ended 1 60 64\n"
                               "3 touch ended 0 40 64\n",
                               6, {"FingerDown", "FingerUp", "FingerStationaryBegin"});
    TouchGestures::remove_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(faulty, "OnFingerDown"));
    TouchGestures::remove_FingerUp(BindDelegate<TouchGestures::FingerPositionTimeHandler>(faulty, "OnFingerUp"));
    for (std::string& line : heard)
        if (line.find("FingerUp") != std::string::npos) line.erase(line.rfind(' '));   // the seconds held
    EXPECT_EQ(heard, (Strings{"0: FingerDown 0 (40,64)", "0: FingerDown 1 (60,64)", "0: FingerStationaryBegin 0 (40,64)",
                              "0: FingerStationaryBegin 1 (60,64)", "1: FingerUp 1 (60,64)", "3: FingerUp 0 (40,64)"}));
}

// The same for a script's handler of a finger's own down and up events: it is logged, and the
// fingers after it in that frame still go down and up, and the recognizers still run.
TEST_F(GestureSetUp, AThrowingHandlerOfAFingersOwnDownOrUpLosesNoOtherFingerAndNoFrame) {
    StartGestures();
    const ScriptRef<TestScripts::FaultyFingerHandler> faulty = New<TestScripts::FaultyFingerHandler>();
    const ScriptRef<Plugins::Finger> first = TouchGestures::GetFinger(0);
    first->add_Pressed(BindDelegate<Plugins::Finger::Handler>(faulty, "OnPressed"));
    first->add_Released(BindDelegate<Plugins::Finger::Handler>(faulty, "OnReleased"));
    OrvexTest::ConsoleCapture console;
    Strings heard = RunAndHear("0 touch began 0 40 64\n0 touch began 1 60 64\n1 touch ended 1 60 64\n"
                               "3 touch ended 0 40 64\n",
                               6, {"FingerDown", "FingerUp", "FingerStationaryBegin"});
    first->remove_Pressed(BindDelegate<Plugins::Finger::Handler>(faulty, "OnPressed"));
    first->remove_Released(BindDelegate<Plugins::Finger::Handler>(faulty, "OnReleased"));
    for (std::string& line : heard)
        if (line.find("FingerUp") != std::string::npos) line.erase(line.rfind(' '));   // the seconds held
    EXPECT_EQ(heard, (Strings{"0: FingerDown 0 (40,64)", "0: FingerDown 1 (60,64)", "0: FingerStationaryBegin 0 (40,64)",
                              "0: FingerStationaryBegin 1 (60,64)", "1: FingerUp 1 (60,64)", "3: FingerUp 0 (40,64)"}));
    const std::string logged = console.Text();
    size_t faults = 0;
    for (size_t at = logged.find("NullReferenceException"); at != std::string::npos; at = logged.find("NullReferenceException", at + 1))
        ++faults;
    EXPECT_EQ(faults, 2u) << logged;
}

// A static event's handler that throws is logged where the recognizer raises its own event: the
// script's handlers of that recognizer event heard after the bridge still hear it.
TEST_F(GestureSetUp, AThrowingHandlerOfAStaticEventLeavesTheRecognizersEventToItsOtherHandlers) {
    using Faulty = TestScripts::FaultyFingerHandler;
    struct Case {
        const char* name;
        void (*hook)(const ScriptRef<Faulty>&, bool add);
        ScriptRef<Plugins::DragGestureRecognizer> (*drag)();
    };
    const Case cases[] = {
        {"a finger's drag",
         [](const ScriptRef<Faulty>& f, bool add) {
             auto handler = BindDelegate<TouchGestures::FingerPositionHandler>(f, "OnFingerDown");
             add ? TouchGestures::add_FingerDragEnd(handler) : TouchGestures::remove_FingerDragEnd(handler);
         },
         [] { return TouchGestures::get_Recognizers()->get_perFinger()->Get(0)->drag; }},
        {"the global drag",
         [](const ScriptRef<Faulty>& f, bool add) {
             auto handler = BindDelegate<TouchGestures::PositionHandler>(f, "OnPosition");
             add ? TouchGestures::add_DragEnd(handler) : TouchGestures::remove_DragEnd(handler);
         },
         [] { return TouchGestures::get_Recognizers()->drag; }},
    };
    StartGestures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptRef<Faulty> faulty = New<Faulty>();
        c.hook(faulty, true);
        const ScriptRef<OrvexTest::GestureListener> listener = New<OrvexTest::GestureListener>();
        const ScriptRef<Plugins::DragGestureRecognizer> drag = c.drag();
        listener->Listen(*drag);
        OrvexTest::GestureListener::Heard().clear();
        OrvexTest::ConsoleCapture console;
        Run("0 touch began 0 50 64\n2 touch moved 0 60 64\n4 touch ended 0 60 64\n", 40);
        c.hook(faulty, false);
        drag->remove_DragFinished(BindDelegate<Plugins::DragGestureRecognizer::Handler>(listener, "OnDragFinished"));
        Strings finished;
        for (const std::string& line : OrvexTest::GestureListener::Heard())
            if (line.find("DragFinished") != std::string::npos) finished.push_back(line);
        EXPECT_EQ(finished, Strings{"t4 DragFinished (60,64)"});
        EXPECT_NE(console.Text().find("NullReferenceException"), std::string::npos);
    }
}

TEST_F(GestureSetUp, DownAndUpEventsCanBeSwitchedOffWhileTheFingersStillWork) {
    m_GesturePrefab->flags->perFinger->downUpEvents = false;
    StartGestures();
    const Strings heard = RunAndHear("0 touch began 0 50 64\n3 touch ended 0 50 64\n", 40, {"FingerDown", "FingerUp", "FingerTap"});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].substr(heard[0].find(':')), ": FingerTap 0 (50,64) 1");
}

TEST_F(GestureSetUp, SettingUpAgainReplacesEveryRecognizer) {
    TouchGestures& gestures = StartGestures();
    ScriptRef<Plugins::TapGestureRecognizer> oldTap = TouchGestures::get_Recognizers()->tap;
    gestures.Init(5);
    Run("", 1);  // the old recognizers go at the end of the frame
    EXPECT_FALSE(Object::op_Implicit(oldTap));
    ScriptRef<Plugins::TapGestureRecognizer> newTap = TouchGestures::get_Recognizers()->tap;
    ASSERT_TRUE(Object::op_Implicit(newTap));
    EXPECT_EQ(newTap->get_transform()->get_parent()->get_parent(), gestures.get_transform());
    // Every event once, however often the fingers were bridged.
    const Strings heard = RunAndHear("0 touch began 0 50 64\n3 touch ended 0 50 64\n", 40, {"FingerDown", "Tap"});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "0: FingerDown 0 (50,64)");
    EXPECT_EQ(heard[1].substr(heard[1].find(':')), ": Tap (50,64) 1");
}

TEST_F(GestureSetUp, SettingUpAgainWithoutDownAndUpEventsLeavesNoneOfTheEarlierOnes) {
    TouchGestures& gestures = StartGestures();
    gestures.flags->perFinger->downUpEvents = false;
    gestures.Init(5);
    const Strings heard = RunAndHear("0 touch began 0 50 64\n3 touch ended 0 50 64\n", 40, {"FingerDown", "FingerUp", "Tap"});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].substr(heard[0].find(':')), ": Tap (50,64) 1");
}

// A script's Update sets the gestures up again at frame 5 while fingers move: the new recognizers
// begin on the next frame and each gesture begins once.
TEST_F(GestureSetUp, SettingUpAgainFromAnUpdateBeginsEachGestureOnce) {
    struct Case { const char* name; int fingers; const char* begin; const char* more; };
    const Case cases[] = {
        {"one finger dragging", 1, "DragBegin", "DragMove"},
        {"two fingers pinching", 2, "TwoFingerDragBegin", "PinchMove"},
    };
    ScriptClass* reinitializer = Domain::Get()->FindImage(OrvexTest::kTestScriptsImage)->FindClass("Gestures", "GestureReinitializer");
    m_Scene->Add(m_Scene->Make("Reinitializer"), reinitializer);
    StartGestures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Finger 0 moves left from 50, finger 1 right from 70, 3 pixels a frame.
        std::string events;
        for (int tick = 0; tick <= 11; ++tick)
            for (int finger = 0; finger < c.fingers; ++finger)
                events += std::to_string(tick) + (tick == 0 ? " touch began " : tick == 11 ? " touch ended " : " touch moved ") +
                          std::to_string(finger) + " " + std::to_string(finger == 0 ? 50 - 3 * tick : 70 + 3 * tick) + " 64\n";
        TestScripts::GestureReinitializer::SetUpAtTick() = 5;
        const Strings heard = RunAndHear(events.c_str(), 14, {c.begin, c.more});
        TestScripts::GestureReinitializer::SetUpAtTick() = -1;
        Strings begins;
        for (const std::string& line : heard)
            if (line.find(std::string(": ") + c.begin + " ") != std::string::npos) begins.push_back(line.substr(0, line.find(':')));
        EXPECT_EQ(begins, (Strings{"2", "6"})) << testing::PrintToString(heard);
        EXPECT_NE(std::find_if(heard.begin(), heard.end(), [&](const std::string& l) { return l.rfind(std::string("7: ") + c.more, 0) == 0; }),
                  heard.end()) << testing::PrintToString(heard);
    }
}

TEST_F(GestureSetUp, ASecondBootstrapFindsTheGesturesAndOnlyRemovesItself) {
    TouchGestures& gestures = StartGestures();
    EXPECT_EQ(gestures.get_gameObject()->get_name()->ToUtf8(), "Gestures");
    GameObject& second = m_Scene->Make("Second Bootstrap", false);
    auto* bootstrap = OrvexTest::InstanceOf<Plugins::GestureBootstrap>(m_Scene->Add(second, OrvexTest::PluginClass("GestureBootstrap")));
    bootstrap->devicePrefab = m_GesturePrefab;
    const int secondID = second.GetInstanceID();
    second.SetActive(true);
    Run("", 1);
    EXPECT_EQ(::Object::IDToPointer(secondID), nullptr);
    EXPECT_EQ(TouchGestures::get_Instance().Get(), &gestures);
    ScriptRef<ScriptArray> all = Object::FindObjectsOfType(OrvexEngine::TypeOfClass<TouchGestures>());
    EXPECT_EQ(all->GetLength(), 1);
}

// A wrongly built scene: the bootstrap's prefab is the gesture object it sits on, ahead of the
// gestures, so each clone's bootstrap wakes before a live instance exists. The clone's bootstrap is
// told of and clones nothing more, and every bootstrap's object still goes.
TEST_F(GestureSetUp, ABootstrapWhosePrefabIsItsOwnObjectClonesItOnceAndSaysSo) {
    GameObject& holder = m_Scene->Make("Looped Bootstrap", false);
    auto* bootstrap = OrvexTest::InstanceOf<Plugins::GestureBootstrap>(AddScript(holder, "GestureBootstrap"));
    auto* gestures = OrvexTest::InstanceOf<TouchGestures>(AddScript(holder, "TouchInputBackend"));
    gestures->prefabs = m_Prefabs;
    bootstrap->devicePrefab = gestures;
    OrvexTest::LogCapture log;
    holder.SetActive(true);
    Run("", 1);
    std::string errors;
    for (const OrvexTest::LoggedMessage& m : log.Get())
        if (m.message.find("its own") != std::string::npos) errors += m.message + "\n";
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(Object::FindObjectsOfType(OrvexEngine::TypeOfClass<TouchGestures>())->GetLength(), 0);
    EXPECT_EQ(Object::FindObjectsOfType(OrvexEngine::TypeOfClass<Plugins::GestureBootstrap>())->GetLength(), 0);
}

// One event file through the player loop, frame by frame, as a game's handlers hear it.
TEST_F(GestureSetUp, AListenerHearsEachGestureOnItsFrame) {
    StartGestures();
    const Strings heard = RunAndHear(
        // A quick tap, then two quick taps 2 pixels apart.
        "3 touch began 0 64 64\n5 touch ended 0 64 64\n"
        "40 touch began 0 64 64\n42 touch ended 0 64 64\n46 touch began 0 66 64\n48 touch ended 0 66 64\n"
        // A drag whose fingers spread 2, then 5 pixels.
        "90 touch began 0 30 64\n91 touch moved 0 32 64\n92 touch moved 0 35 64\n93 touch moved 0 40 64\n"
        "94 touch ended 0 40 64\n",
        120, {"Tap", "FingerUp", "DragBegin", "DragMove", "DragEnd"});
    ASSERT_EQ(heard.size(), 9u) << testing::PrintToString(heard);
    // A tap sequence ends a quarter of a second after its last release.
    EXPECT_EQ(heard[0], "5: FingerUp 0 (64,64) 0.03333");
    EXPECT_NEAR(std::atoi(heard[1].c_str()), 5 + 15, 1) << heard[1];
    EXPECT_EQ(heard[1].substr(heard[1].find(':')), ": Tap (64,64) 1");
    EXPECT_EQ(heard[2].rfind("42: FingerUp", 0), 0u) << heard[2];
    EXPECT_EQ(heard[3].rfind("48: FingerUp", 0), 0u) << heard[3];
    EXPECT_NEAR(std::atoi(heard[4].c_str()), 48 + 15, 1) << heard[4];
    EXPECT_EQ(heard[4].substr(heard[4].find(':')), ": Tap (64,64) 2");
    EXPECT_EQ(heard[5], "92: DragBegin (35,64) (35,64)");
    EXPECT_EQ(heard[6], "93: DragMove (40,64) (5,0)");
    // A lift reaches the fingers' own events before any recognizer.
    EXPECT_EQ(heard[7], "94: FingerUp 0 (40,64) 0.06667");
    EXPECT_EQ(heard[8], "94: DragEnd (40,64)");
}

// A prefab asking for fewer than no fingers: the gestures start with none, the bootstrap still
// finishes, and the frames run quietly.
TEST_F(GestureSetUp, AGesturePrefabWithANegativeFingerCountStartsWithNoFingers) {
    static_cast<Plugins::TouchInputBackend*>(m_GesturePrefab)->maxTouches = -1;
    OrvexTest::LogCapture log;
    TouchGestures& gestures = StartGestures();
    EXPECT_EQ(gestures.get_gameObject()->get_name()->ToUtf8(), "Gestures");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Gestures asked for -1 fingers; tracking none");
    log.Clear();
    const Strings heard = RunAndHear("0 touch began 0 50 64\n2 touch ended 0 50 64\n", 4, {"FingerDown", "FingerUp"});
    EXPECT_TRUE(heard.empty()) << testing::PrintToString(heard);
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
    EXPECT_EQ(TouchGestures::get_Touches()->get_Count(), 0);
    EXPECT_EQ(OrvexTest::RaisedMessage([] { TouchGestures::GetFinger(0); }), "IndexOutOfRangeException: Array index is out of range.");
}

// Every kind of recognizer watches one finger: a held touch is a long press only, a moving one a
// drag only, and each next touch finds every recognizer ready again, so a quick one is a tap.
TEST_F(GestureSetUp, OneFingerIsALongPressADragOrATapAndTheNextTouchStartsThemAllAfresh) {
    StartGestures();
    const Strings heard = RunAndHear(
        "0 touch began 0 50 64\n70 touch ended 0 50 64\n"
        "100 touch began 0 50 64\n105 touch moved 0 60 64\n110 touch ended 0 60 64\n"
        "140 touch began 0 50 64\n142 touch ended 0 50 64\n",
        170, {"LongPress", "DragBegin", "DragMove", "DragEnd", "Tap", "Swipe", "FingerLongPress", "FingerDragBegin", "FingerTap"});
    EXPECT_EQ(heard, (Strings{"60: LongPress (50,64)", "60: FingerLongPress 0 (50,64)", "105: DragBegin (60,64) (60,64)",
                              "105: FingerDragBegin 0 (60,64) (60,64)", "110: DragEnd (60,64)", "158: Tap (50,64) 1",
                              "158: FingerTap 0 (50,64) 1"}));
}

// A script lowers maxTouches after the fingers were made but before the back-end starts: the
// fingers beyond it have no touch, and the ones below it still make their gestures.
TEST_F(GestureSetUp, FingersBeyondAMaxTouchesLoweredBeforeTheStartStayUp) {
    auto& backend = static_cast<Plugins::TouchInputBackend&>(StartGestures());
    backend.maxTouches = 2;
    OrvexTest::LogCapture log;
    // The touch table gives the three touches the identifiers 0, 1 and 2.
    const Strings heard = RunAndHear("0 touch began 0 40 64\n0 touch began 1 60 64\n0 touch began 2 80 64\n"
                                     "2 touch ended 0 40 64\n2 touch ended 1 60 64\n2 touch ended 2 80 64\n",
                                     30, {"FingerDown", "Tap", "TwoFingerTap"});
    EXPECT_EQ(heard, (Strings{"0: FingerDown 0 (40,64)", "0: FingerDown 1 (60,64)", "18: TwoFingerTap (50,64) 1"}));
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
}

}}  // namespace ::ORVEX_FILE_ID
