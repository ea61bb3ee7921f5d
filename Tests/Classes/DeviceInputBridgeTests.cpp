#include <gtest/gtest.h>

#include <vector>

#include <cfloat>

#include "Classes/DeviceInputBridge.h"
#include "Classes/InputEventQueue.h"
#include "Classes/InputKeyNames.h"
#include "Classes/InputManager.h"
#include "Classes/TouchMouseEmulation.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

struct FrameRecord {
    std::vector<int> phases;
    std::vector<InputEvent> events;  // what the mouse emulation queued
    float mouse[2];
    bool button0, button1;
    bool spaceHeld;
};

// Runs the event file headless: each frame closes the touch frame (with the mouse emulation),
// records what scripts would read, and clears the frame's input. The touches land on the main
// view, or with `onMainView` false on another view of its window.
std::vector<FrameRecord> RunEvents(const char* text, int ticks, bool onMainView = true) {
    DeviceProfile profile;
    profile.screenWidth = 100;
    profile.screenHeight = 200;
    HeadlessDevice& device = GetDevice();
    device.Start(profile, true, 0, 1);
    DeviceWindow* window = device.Model().CreateWindow(device.Model().MainScreen());
    const DeviceView* mainView = InitOrvexView(window)->View();
    SetTouchCoordinateSpace(mainView, 100, 200);
    SetDeviceInputView(onMainView ? mainView : window->CreateView("Other", {0, 0, 100, 200}, nullptr));
    InitTouchTable();
    ResetTouchMouseEmulation();
    InputManager& input = GetInputManager();
    input.ResetInput();
    ClearEvents();  // what earlier tests queued is not this run's
    SetTouchFrameHooks([&] { EmulateMouseFromTouches(input); }, nullptr);
    std::vector<DeviceEvent> events;
    EXPECT_TRUE(ParseEventScript(text, events));
    device.SetEvents(EventScript(std::move(events)));
    device.SetInputHandler(&HandleDeviceInputEvent);
    std::vector<FrameRecord> frames;
    device.CreateDisplayLink([&] {
        AdvanceTouchFrame();
        FrameRecord r{};
        Touch t;
        for (unsigned i = 0; GetTouch(i, &t); ++i) r.phases.push_back(t.phase);
        r.mouse[0] = input.mousePosition[0];
        r.mouse[1] = input.mousePosition[1];
        r.button0 = input.GetMouseButton(0);
        r.button1 = input.GetMouseButton(1);
        r.spaceHeld = input.GetKey(StringToKey("space"));
        for (InputEvent e; PopEvent(e);) r.events.push_back(e);
        frames.push_back(r);
        input.ClearFrameInput();
    }, 1);
    for (int i = 0; i < ticks; ++i) device.Tick();
    SetTouchFrameHooks(nullptr, nullptr);
    ResetDeviceInput();
    ResetTouchTable();
    input.ResetInput();
    ResetViewHierarchy();
    GetShellScreenState() = ShellScreenState();
    device.Stop();
    return frames;
}

TEST(DeviceInput, ScriptedTouchesFillTheTableAndDriveTheMouse) {
    const std::vector<FrameRecord> f = RunEvents(
        "0 touch began 0 10 20\n"
        "1 touch moved 0 30 20\n"
        "1 touch began 1 50 100\n"
        "3 touch ended 1 50 100\n"
        "3 key down space\n"
        "4 touch ended 0 30 20\n"
        "4 key up space\n",
        6);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0].phases, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(f[0].mouse[0], 10.0f);
    EXPECT_FLOAT_EQ(f[0].mouse[1], 180.0f);  // bottom-left origin
    EXPECT_TRUE(f[0].button0);
    EXPECT_FALSE(f[0].button1);
    EXPECT_EQ(f[1].phases, (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(f[1].mouse[0], 40.0f);  // average of both fingers
    EXPECT_TRUE(f[1].button1);
    EXPECT_EQ(f[2].phases, (std::vector<int>{2, 2}));
    EXPECT_EQ(f[3].phases, (std::vector<int>{2, 3}));
    EXPECT_FALSE(f[3].button1);
    EXPECT_TRUE(f[3].spaceHeld);
    EXPECT_EQ(f[4].phases, (std::vector<int>{3}));
    EXPECT_FALSE(f[4].button0);
    EXPECT_FALSE(f[4].spaceHeld);
    EXPECT_TRUE(f[5].phases.empty());
    EXPECT_FALSE(f[5].spaceHeld);
}

TEST(DeviceInput, ScriptedTouchesReachTheTableThroughTheMainViewOnly) {
    const char* events =
        "0 touch began 0 10 20\n"
        "0 touch began 1 50 60\n"
        "1 touch moved 0 12 22\n"
        "1 touch cancelled 1 50 60\n"
        "2 touch ended 0 12 22\n";
    OrvexTest::LogCapture log;
    const std::vector<FrameRecord> f = RunEvents(events, 4);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].phases, (std::vector<int>{0, 0}));
    EXPECT_EQ(f[1].phases, (std::vector<int>{1, 4}));
    EXPECT_EQ(f[2].phases, (std::vector<int>{3}));
    EXPECT_TRUE(f[3].phases.empty());
    EXPECT_TRUE(log.Get().empty());

    // A view without the main view's touch handlers receives nothing.
    const std::vector<FrameRecord> other = RunEvents(events, 4, false);
    ASSERT_EQ(other.size(), 4u);
    for (const FrameRecord& r : other) EXPECT_TRUE(r.phases.empty());
    ASSERT_FALSE(log.Get().empty());
    EXPECT_NE(log.Get()[0].message.find("Touch of finger 0 on a view without touch handlers is ignored"), std::string::npos);
}

// A began for a finger that is down is refused with a warning, as a move or end of a finger that
// is not down is: the finger's touch goes on and its own end ends it.
TEST(DeviceInput, ABeganOfAFingerAlreadyDownIsRefusedAndTheTouchEndsOnce) {
    OrvexTest::LogCapture log;
    const std::vector<FrameRecord> f = RunEvents(
        "0 touch began 0 10 20\n"
        "2 touch began 0 50 60\n"
        "3 touch ended 0 50 60\n",
        5);
    ASSERT_EQ(f.size(), 5u);
    const std::vector<std::vector<int>> phases = {{0}, {2}, {2}, {3}, {}};
    for (size_t i = 0; i < phases.size(); ++i) EXPECT_EQ(f[i].phases, phases[i]) << i;
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Touch began of finger 0 that is already down is ignored"), std::string::npos);
}

// The app sent away cancels the finger it has down, and the touches made while it is away never
// reach it: an end scripted then, or a tap, is no tap on return.
TEST(DeviceInput, ResigningActiveCancelsHeldTouchesAndTheAppIsSentNoneUntilItIsBack) {
    OrvexTest::LogCapture log;
    const std::vector<FrameRecord> f = RunEvents(
        "0 life launch\n"
        "0 touch began 0 10 20\n"
        "1 life inactive\n"
        "2 touch ended 0 10 20\n"
        "2 touch began 1 30 30\n"
        "3 touch ended 1 30 30\n"
        "4 life active\n"
        "5 touch began 0 40 40\n"
        "6 touch ended 0 40 40\n",
        8);
    ASSERT_EQ(f.size(), 8u);
    const std::vector<std::vector<int>> phases = {{0}, {4}, {}, {}, {}, {0}, {3}, {}};
    for (size_t i = 0; i < phases.size(); ++i) EXPECT_EQ(f[i].phases, phases[i]) << i;
    ASSERT_EQ(log.Get().size(), 3u);
    for (const auto& line : log.Get()) EXPECT_NE(line.message.find("while the app is inactive is ignored"), std::string::npos) << line.message;
}

struct ExpectedEvent {
    int32_t type, button;
    float x, y;  // top-left origin
};

TEST(DeviceInput, TouchesQueueMouseEventsForTheGUI) {
    const std::vector<FrameRecord> f = RunEvents(
        "0 touch began 0 10 20\n"
        "1 touch moved 0 30 20\n"
        "1 touch began 1 50 100\n"
        "3 touch ended 1 50 100\n"
        "4 touch ended 0 30 20\n",
        6);
    ASSERT_EQ(f.size(), 6u);
    const std::vector<std::vector<ExpectedEvent>> expected = {
        {{kInputEventMouseMove, 0, 10, 20}, {kInputEventMouseDown, 0, 10, 20}},
        {{kInputEventMouseDrag, 0, 40, 60}, {kInputEventMouseDown, 1, 40, 60}},
        {},
        {{kInputEventMouseUp, 1, 40, 60}, {kInputEventMouseUp, 1, FLT_MAX, FLT_MAX}},
        {{kInputEventMouseMove, 0, 30, 20}, {kInputEventMouseUp, 0, 30, 20}, {kInputEventMouseUp, 0, FLT_MAX, FLT_MAX}},
        {},
    };
    for (size_t frame = 0; frame < f.size(); ++frame) {
        ASSERT_EQ(f[frame].events.size(), expected[frame].size()) << frame;
        for (size_t i = 0; i < expected[frame].size(); ++i) {
            const InputEvent& e = f[frame].events[i];
            EXPECT_EQ(e.type, expected[frame][i].type) << frame << " " << i;
            EXPECT_EQ(e.button, expected[frame][i].button) << frame << " " << i;
            EXPECT_FLOAT_EQ(e.mousePosition[0], expected[frame][i].x) << frame << " " << i;
            EXPECT_FLOAT_EQ(e.mousePosition[1], expected[frame][i].y) << frame << " " << i;
            EXPECT_EQ(e.pressure, 1.0f);
            EXPECT_EQ(e.clickCount, 1);
        }
    }
}

TEST(InputEventQueue, KeepsOrderAndDropsIgnoredRecords) {
    ClearEvents();
    InputEvent e;
    PushEvent(e);  // a new record is of the ignore type
    EXPECT_EQ(GetEventCount(), 0u);
    for (int32_t type : {kInputEventMouseDown, kInputEventMouseUp}) {
        e.type = type;
        e.SetCommandName(type == kInputEventMouseDown ? "first" : "second");
        PushEvent(e);
    }
    ASSERT_EQ(GetEventCount(), 2u);
    EXPECT_STREQ(GetEventAt(1)->commandName, "second");
    EXPECT_EQ(GetEventAt(2), nullptr);
    InputEvent out;
    ASSERT_TRUE(PopEvent(out));
    EXPECT_EQ(out.type, kInputEventMouseDown);
    EXPECT_STREQ(out.commandName, "first");
    ClearEvents();
    EXPECT_FALSE(PopEvent(out));
}

TEST(DeviceInput, TwoRunsGiveTheSameFrames) {
    const char* events = "0 touch began 0 10 20\n2 touch moved 0 12 25\n5 touch ended 0 12 25\n";
    const std::vector<FrameRecord> a = RunEvents(events, 7), b = RunEvents(events, 7);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].phases, b[i].phases);
        EXPECT_EQ(a[i].mouse[0], b[i].mouse[0]);
        EXPECT_EQ(a[i].mouse[1], b[i].mouse[1]);
    }
}

// Typing and the keyboard's keys with no keyboard up go nowhere, and say so, as a touch that goes
// nowhere does; with the keyboard up the text reaches its field without a word.
TEST(DeviceInput, TypingWithTheKeyboardDownIsIgnoredWithAWarning) {
    DeviceEvent text;
    text.kind = DeviceEventKind::kText;
    text.text = "hello";
    DeviceEvent done;
    done.kind = DeviceEventKind::kKeyboard;
    done.action = kDeviceKeyboardDone;
    ASSERT_FALSE(GetDeviceKeyboard().Visible());
    {
        OrvexTest::LogCapture log;
        HandleDeviceInputEvent(text);
        HandleDeviceInputEvent(done);
        ASSERT_EQ(log.Get().size(), 2u);
        EXPECT_NE(log.Get()[0].message.find("Typing 'hello' while the on-screen keyboard is down is ignored"), std::string::npos)
            << log.Get()[0].message;
        EXPECT_NE(log.Get()[1].message.find("An on-screen keyboard key while the keyboard is down is ignored"), std::string::npos)
            << log.Get()[1].message;
    }
    DeviceTextInput field;
    GetDeviceKeyboard().BecomeFirstResponder(&field);
    {
        OrvexTest::LogCapture log;
        HandleDeviceInputEvent(text);
        EXPECT_TRUE(log.Get().empty());
    }
    GetDeviceKeyboard().ResignFirstResponder(&field);
    EXPECT_EQ(field.text, "hello");
}

}}  // namespace ::ORVEX_FILE_ID
