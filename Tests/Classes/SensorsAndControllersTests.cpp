// Accelerometer samples, the sensor record and the location state as the engine keeps them, game
// controllers polled into the input manager, and the on-screen keyboard's views.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/DeviceInputBridge.h"
#include "Classes/GameControllers.h"
#include "Classes/InputKeyNames.h"
#include "Classes/InputManager.h"
#include "Classes/LocationService.h"
#include "Classes/MotionSensors.h"
#include "Classes/ShellEngine.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Platform/Device/DeviceGameControllers.h"
#include "Platform/Device/DeviceMotion.h"
#include "Platform/Device/DeviceTouch.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

TEST(MotionSensors, VectorsAndTheAttitudeTurnWithTheContentOrientation) {
    struct Case {
        int orientation;
        float x, y;
    };
    for (const Case& c : {Case{1, 0.5f, 0.1f}, Case{2, -0.5f, -0.1f}, Case{3, -0.1f, 0.5f}, Case{4, 0.1f, -0.5f},
                          Case{5, 0.5f, 0.1f}}) {
        float v[3] = {0.5f, 0.1f, -0.8f};
        AdjustVectorByOrientation(v, c.orientation);
        EXPECT_EQ(v[0], c.x) << c.orientation;
        EXPECT_EQ(v[1], c.y) << c.orientation;
        EXPECT_EQ(v[2], -0.8f) << c.orientation;
    }
    // The identity times the correction is the correction; a quarter turn about z composes.
    float identity[4] = {0, 0, 0, 1};
    AdjustAttitudeByOrientation(identity, 3);
    EXPECT_FLOAT_EQ(identity[2], 0.70710677f);
    EXPECT_FLOAT_EQ(identity[3], -0.70710677f);
    float turned[4] = {0, 0, 0.70710677f, 0.70710677f};
    AdjustAttitudeByOrientation(turned, 4);
    EXPECT_NEAR(turned[2], -1.0f, 1e-6f);  // (0, 0, s, s) x (0, 0, -s, -s) = (0, 0, -1, 0)
    EXPECT_NEAR(turned[3], 0.0f, 1e-6f);
    float portrait[4] = {0.1f, 0.2f, 0.3f, 0.9f};
    AdjustAttitudeByOrientation(portrait, 1);
    EXPECT_EQ(portrait[0], 0.1f);
    EXPECT_EQ(portrait[3], 0.9f);
}

class MotionSensorsTest : public testing::Test {
protected:
    void SetUp() override {
        // No engine, as at process start: a pause an earlier test left would skip the input update.
        SetShellEngineCalls(ShellEngineCalls());
        SetManagerPtrInContext(kPlayerSettingsIndex, &settings);
        SetTouchTableResetHook(&ClearAccelerationSamples);
        InitTouchTable();
    }
    void TearDown() override {
        StopMotionSensors();
        ResetTouchTable();
        SetTouchTableResetHook(nullptr);
        SetManagerPtrInContext(kPlayerSettingsIndex, nullptr);
    }
    PlayerSettings settings{kMemManager};
};

TEST_F(MotionSensorsTest, TheAccelerometerRunsAtThePlayerSettingsFrequencyOnlyFromOneHertz) {
    for (int frequency : {0, -5}) {
        settings.accelerometerFrequency = frequency;
        StartMotionSensors();
        ASSERT_NE(GetDeviceMotionManager(), nullptr);
        EXPECT_FALSE(GetDeviceMotionManager()->AccelerometerActive()) << frequency;
        GetDeviceMotionManager()->DeliverAccelerometerSample({0.5, 0.1, -0.8, 1.0});
        EXPECT_TRUE(GetAccelerationSamples().empty());
        StopMotionSensors();
    }
    settings.accelerometerFrequency = 60;
    StartMotionSensors();
    EXPECT_TRUE(GetDeviceMotionManager()->AccelerometerActive());
    EXPECT_DOUBLE_EQ(GetDeviceMotionManager()->AccelerometerUpdateInterval(), 1.0 / 60);
    EXPECT_FALSE(IsGyroAvailable());
    // Starting again while the manager exists starts nothing more.
    StartMotionSensors();
    EXPECT_TRUE(GetDeviceMotionManager()->AccelerometerActive());
    StopMotionSensors();
    EXPECT_EQ(GetDeviceMotionManager(), nullptr);
}

TEST_F(MotionSensorsTest, SamplesOfOneTouchFrameShareTheListWithTheirTimeDeltas) {
    settings.accelerometerFrequency = 60;
    StartMotionSensors();
    DeviceMotionManager& motion = *GetDeviceMotionManager();
    motion.DeliverAccelerometerSample({0.5, 0.1, -0.8, 1.0});
    motion.DeliverAccelerometerSample({0.25, 0.0, -1.0, 1.25});
    std::vector<AccelerationSample> samples = GetAccelerationSamples();
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].x, 0.5f);  // portrait: as measured
    EXPECT_EQ(samples[0].deltaTime, 0.0f);
    EXPECT_EQ(samples[1].deltaTime, 0.25f);
    float last[3];
    GetLastAcceleration(last);
    EXPECT_EQ(last[2], -1.0f);
    AdvanceTouchFrame();
    motion.DeliverAccelerometerSample({0.0, 1.0, 0.0, 2.0});
    samples = GetAccelerationSamples();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].y, 1.0f);
    EXPECT_EQ(samples[0].deltaTime, 0.75f);
    InitTouchTable();  // a new touch table starts without samples
    EXPECT_TRUE(GetAccelerationSamples().empty());
    GetLastAcceleration(last);
    EXPECT_EQ(last[1], 0.0f);
}

TEST_F(MotionSensorsTest, WithoutGyroscopeTheSensorRecordIsZeroWithTheCorrectedIdentityAttitude) {
    UpdateMotionSensors();
    const SensorRecord record = GetSensorRecord();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(record.rotationRate[i], 0.0f);
        EXPECT_EQ(record.gravity[i], 0.0f);
        EXPECT_EQ(record.userAcceleration[i], 0.0f);
    }
    EXPECT_EQ(record.attitude[3], 1.0f);  // no main view: portrait
}

// The event file's samples, in landscape right: each frame reads the samples of the touch frame
// it closed.
TEST_F(MotionSensorsTest, ScriptedSamplesArriveTurnedToTheContentOrientationFrameByFrame) {
    DeviceProfile profile;
    HeadlessDevice& device = GetDevice();
    device.Start(profile, true, 0, 1);
    DeviceWindow* window = device.Model().CreateWindow(device.Model().MainScreen());
    InitOrvexView(window)->WillRotateTo(3);
    settings.accelerometerFrequency = 60;
    StartMotionSensors();
    std::vector<DeviceEvent> events;
    ASSERT_TRUE(ParseEventScript("1 accel 0.5 0.1 -0.8\n1 accel 0.5 0.1 -0.8\n2 accel 0 1 0\n", events));
    device.SetEvents(EventScript(std::move(events)));
    device.SetInputHandler(&HandleDeviceInputEvent);
    std::vector<std::vector<AccelerationSample>> frames;
    device.CreateDisplayLink([&] {
        ShellUpdateInput();
        frames.push_back(GetAccelerationSamples());
    }, 1);
    for (int i = 0; i < 4; ++i) device.Tick();
    StopMotionSensors();
    ResetViewHierarchy();
    device.Stop();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].empty());
    ASSERT_EQ(frames[1].size(), 2u);
    for (const AccelerationSample& sample : frames[1]) {
        EXPECT_EQ(sample.x, -0.1f);
        EXPECT_EQ(sample.y, 0.5f);
        EXPECT_EQ(sample.z, -0.8f);
    }
    EXPECT_EQ(frames[1][0].deltaTime, 0.0f);
    EXPECT_EQ(frames[1][1].deltaTime, 0.0f);  // the same tick's time
    ASSERT_EQ(frames[2].size(), 1u);
    EXPECT_EQ(frames[2][0].x, -1.0f);
    EXPECT_FLOAT_EQ(frames[2][0].deltaTime, 1.0f / 60.0f);
    EXPECT_EQ(frames[3].size(), 1u);  // nothing new: the last frame's samples stay until the next one
}

TEST(LocationService, HeadingsAndRawVectorsTurnWithTheContentOrientationAndFailureStopsBoth) {
    DeviceProfile profile;
    HeadlessDevice& device = GetDevice();
    device.Start(profile, true, 0, 1);
    OrvexView* view = InitOrvexView(device.Model().CreateWindow(device.Model().MainScreen()));
    LocationServiceDelegate delegate;
    EXPECT_FALSE(delegate.ShouldDisplayHeadingCalibration());
    struct Case {
        int orientation;
        float heading, rawX, rawY;
    };
    for (const Case& c : {Case{4, 280.0f, 2.0f, -1.0f}, Case{3, 100.0f, -2.0f, 1.0f}, Case{2, 190.0f, -1.0f, -2.0f},
                          Case{1, 10.0f, 1.0f, 2.0f}}) {
        view->WillRotateTo(c.orientation);
        DeviceHeadingReport report;
        report.magneticHeading = 10.0;
        report.trueHeading = 370.0;
        report.x = 1.0;
        report.y = 2.0;
        report.z = 3.0;
        delegate.DidUpdateHeading(report);
        const LastHeading& heading = GetLocationState().heading;
        EXPECT_FLOAT_EQ(heading.magneticHeading, c.heading) << c.orientation;
        EXPECT_FLOAT_EQ(heading.trueHeading, c.heading) << c.orientation;
        EXPECT_EQ(heading.raw[0], c.rawX) << c.orientation;
        EXPECT_EQ(heading.raw[1], c.rawY) << c.orientation;
        EXPECT_EQ(heading.raw[2], 3.0f) << c.orientation;
    }
    EXPECT_EQ(GetLocationState().headingStatus, kLocationRunning);
    DeviceLocationReport location;
    location.latitude = 52.5;
    location.timestamp = 1e9;
    delegate.DidUpdateToLocation(location);
    EXPECT_EQ(GetLocationState().locationStatus, kLocationRunning);
    EXPECT_EQ(GetLocationState().location.latitude, 52.5f);
    EXPECT_EQ(GetLocationState().location.timestamp, 1e9);
    delegate.DidFailWithError();
    EXPECT_EQ(GetLocationState().locationStatus, kLocationFailed);
    EXPECT_EQ(GetLocationState().headingStatus, kLocationFailed);
    ResetViewHierarchy();
    device.Stop();
}

class GameControllersTest : public testing::Test {
protected:
    void Start(const char* osVersion) {
        DeviceProfile profile;
        profile.osVersion = osVersion;
        GetDevice().Start(profile, true, 0, 1);
        ResetGameControllerSupport();
        LoadGameControllerSupport();
        input.ResetInput();
    }
    void TearDown() override {
        GetDeviceGameControllers().Clear();
        ResetGameControllerSupport();
        input.ResetInput();
        GetDevice().Stop();
    }
    void State(int index, uint32_t buttons, float lx = 0, float ly = 0, float rx = 0, float ry = 0) {
        const float sticks[4] = {lx, ly, rx, ry};
        GetDeviceGameControllers().SetScriptedState(index, buttons, sticks);
    }
    // One frame: the poll, then what scripts read, then the frame's input is cleared.
    bool Poll(const char* key) {
        PollGameControllers();
        const bool held = input.GetKey(StringToKey(key));
        input.ClearFrameInput();
        return held;
    }

    InputManager& input = GetInputManager();
};

TEST_F(GameControllersTest, SticksGoToAxesZeroToThreeWithYNegatedAndButtonsToTheirJoystickKeys) {
    Start("7.0");
    State(0, (1u << kControllerABit) | (1u << kControllerUpBit) | (1u << kControllerRightTriggerBit), 0.5f, 0.25f, -1.0f, 1.0f);
    PollGameControllers();
    EXPECT_EQ(input.GetJoystickAxis(1, 0), 0.5f);
    EXPECT_EQ(input.GetJoystickAxis(1, 1), -0.25f);
    EXPECT_EQ(input.GetJoystickAxis(1, 2), -1.0f);
    EXPECT_EQ(input.GetJoystickAxis(1, 3), -1.0f);
    for (const char* key : {"joystick 1 button 14", "joystick button 14", "joystick 1 button 4", "joystick 1 button 11"})
        EXPECT_TRUE(input.GetKey(StringToKey(key))) << key;
    for (const char* key : {"joystick 1 button 13", "joystick 1 button 0", "joystick 1 button 10"})
        EXPECT_FALSE(input.GetKey(StringToKey(key))) << key;
    // The any-joystick key ends with the state of the last controller that reported the button.
    input.ClearFrameInput();
    State(1, 0);
    PollGameControllers();
    EXPECT_TRUE(input.GetKey(StringToKey("joystick 1 button 14")));
    EXPECT_FALSE(input.GetKey(StringToKey("joystick button 14")));
    // A standard gamepad has no right stick and no triggers: the d-pad drives axes 0 and 1.
    GetDeviceGameControllers().Controllers()[1]->extendedProfile = false;
    State(1, (1u << kControllerLeftBit) | (1u << kControllerDownBit) | (1u << kControllerRightTriggerBit), 0.5f, 0.5f, 0.5f, 0.5f);
    PollGameControllers();
    EXPECT_EQ(input.GetJoystickAxis(2, 0), -1.0f);
    EXPECT_EQ(input.GetJoystickAxis(2, 1), 1.0f);
    EXPECT_EQ(input.GetJoystickAxis(2, 2), 0.0f);
    EXPECT_TRUE(input.GetKey(StringToKey("joystick 2 button 7")));
    EXPECT_FALSE(input.GetKey(StringToKey("joystick 2 button 11")));
}

TEST_F(GameControllersTest, OnePausePressShowsAsButtonZeroForOneFrameAndTwoCancelOut) {
    Start("7.0");
    State(0, 0);
    EXPECT_FALSE(Poll("joystick 1 button 0"));  // the first poll installs the paused handler
    State(0, 1u << kControllerPauseBit);
    EXPECT_TRUE(Poll("joystick 1 button 0"));
    EXPECT_FALSE(Poll("joystick 1 button 0"));
    State(0, 1u << kControllerPauseBit);  // still held: no second press
    EXPECT_FALSE(Poll("joystick 1 button 0"));
    State(0, 0);
    State(0, 1u << kControllerPauseBit);
    State(0, 0);
    State(0, 1u << kControllerPauseBit);
    EXPECT_FALSE(Poll("joystick button 0"));
}

TEST_F(GameControllersTest, WithoutTheFrameworkNothingIsPolledOrLogged) {
    OrvexTest::LogCapture log;
    Start("6.1");
    State(0, 1u << kControllerABit, 1.0f);
    PollGameControllers();
    EXPECT_EQ(input.GetJoystickAxis(1, 0), 0.0f);
    EXPECT_FALSE(input.GetKey(StringToKey("joystick 1 button 14")));
    EXPECT_TRUE(GetDeviceGameControllers().Controllers()[0]->pausedHandler == nullptr);
    EXPECT_TRUE(log.Get().empty());
}

// Nothing reports for an unplugged controller again: its row lets go once, before the live ones
// report, so neither its stick nor its buttons stay held, and the any-joystick key follows the
// controllers still there.
TEST_F(GameControllersTest, AnUnpluggedControllerLetsGoOfItsSticksAndButtons) {
    Start("7.0");
    State(0, 1u << kControllerABit);
    State(1, (1u << kControllerABit) | (1u << kControllerBBit), 1.0f, -1.0f);
    PollGameControllers();
    input.ProcessInput(0.1f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
    input.ClearFrameInput();

    GetDeviceGameControllers().Disconnect(1);
    PollGameControllers();
    input.ProcessInput(0.1f);
    for (int axis = 0; axis < 4; ++axis) EXPECT_EQ(input.GetJoystickAxis(2, axis), 0.0f) << axis;
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(input.GetKeyUp(StringToKey("joystick 2 button 13")));
    for (const char* key : {"joystick 2 button 14", "joystick 2 button 13", "joystick button 13"})
        EXPECT_FALSE(input.GetKey(StringToKey(key))) << key;
    EXPECT_TRUE(input.GetKey(StringToKey("joystick button 14")));  // the first still holds it
    input.ClearFrameInput();

    GetDeviceGameControllers().Disconnect(0);
    EXPECT_FALSE(Poll("joystick button 14"));
    EXPECT_FALSE(input.GetKey(StringToKey("joystick 1 button 14")));
}

// Controllers past the fourth have no pause flag, past the eleventh no joystick row.
TEST_F(GameControllersTest, ControllersBeyondThePauseFlagsAndJoystickRowsAreLeftOut) {
    Start("8.0");
    for (int i = 0; i < 14; ++i) State(i, 0);
    PollGameControllers();
    for (int i = 0; i < 14; ++i) State(i, (1u << kControllerPauseBit) | (1u << kControllerXBit), 0.5f);
    PollGameControllers();
    EXPECT_TRUE(input.GetKey(StringToKey("joystick 4 button 0")));
    EXPECT_FALSE(input.GetKey(StringToKey("joystick 5 button 0")));
    EXPECT_TRUE(input.GetKey(StringToKey("joystick 11 button 15")));
    EXPECT_EQ(input.GetJoystickAxis(11, 0), 0.5f);
    EXPECT_TRUE(GetDeviceGameControllers().Controllers()[11]->pausedHandler == nullptr);
}

TEST(OnScreenKeyboard, TouchesOnTheFieldToolbarNeverReachTheTouchTable) {
    DeviceView main;
    main.frame = main.bounds = {0, 0, 100, 100};
    SetTouchCoordinateSpace(&main, 100, 100);
    InitTouchTable();
    const DeviceView& toolbar = KeyboardDelegate::Instance().FieldToolbar();
    DeviceTouch onToolbar, onMain;
    onToolbar.view = &toolbar;
    onMain.view = &main;
    UpdateTouches({&onToolbar, &onMain}, {&onToolbar, &onMain});
    AdvanceTouchFrame();
    EXPECT_EQ(GetTouchCount(), 1u);
    KeyboardDelegate::Destroy();
    ResetTouchTable();
}

TEST(OnScreenKeyboard, ASecondInitializationIsRefusedWithAnAssertion) {
    OrvexTest::LogCapture log;
    KeyboardDelegate::Initialize();
    KeyboardDelegate* first = KeyboardDelegate::Existing();
    KeyboardDelegate::Initialize();
    EXPECT_EQ(KeyboardDelegate::Existing(), first);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("[KeyboardDelegate Initialize] called after creating keyboard"), std::string::npos);
    EXPECT_EQ(log.Get()[0].file, "Classes/UI/Keyboard");
    KeyboardDelegate::Destroy();
}

TEST(OnScreenKeyboard, TheSingleLineEditorSitsAboveTheKeyboardBelowTheStatusBarOffset) {
    KeyboardDelegate& keyboard = KeyboardDelegate::Instance();
    KeyboardShowRequest request;
    request.text = "x";
    keyboard.Show(request);
    keyboard.PositionInput({0, 264, 320, 216}, 0, 264);
    const int statusBar = GetDevice().Model().statusBarHidden ? 0 : GetDevice().Model().statusBarHeight;
    EXPECT_EQ(keyboard.FieldToolbar().frame.y, 264.0f - 48.0f - float(statusBar));
    EXPECT_EQ(keyboard.FieldToolbar().frame.width, 320.0f);
    EXPECT_EQ(keyboard.TextFieldView().frame.width, 320.0f - 154.0f);
    EXPECT_EQ(keyboard.area().y, 264.0f);
    const DeviceRect area = keyboard.QueryArea();  // the toolbar shows: the union of both
    EXPECT_EQ(area.y, keyboard.FieldToolbar().frame.y);
    EXPECT_EQ(area.height, 264.0f + 216.0f - area.y);
    keyboard.Hide();
    EXPECT_TRUE(keyboard.done());
    EXPECT_EQ(keyboard.QueryArea().height, 0.0f);
    KeyboardDelegate::Destroy();
}

// A script may hide the keyboard in the frames a turn runs; the keyboard shown after that
// must still show its editor.
TEST(OnScreenKeyboard, AKeyboardHiddenDuringATurnLeavesTheNextOneItsEditor) {
    KeyboardDelegate& keyboard = KeyboardDelegate::Instance();
    KeyboardShowRequest request;
    request.text = "x";
    keyboard.Show(request);
    GetMainThreadQueue().Drain();
    ASSERT_TRUE(keyboard.active());
    KeyboardDelegate::StartReorientation();
    keyboard.Hide();
    KeyboardDelegate::FinishReorientation();
    EXPECT_TRUE(keyboard.FieldToolbar().hidden);
    keyboard.Show(request);
    GetMainThreadQueue().Drain();
    EXPECT_TRUE(keyboard.active());
    EXPECT_FALSE(keyboard.FieldToolbar().hidden);
    keyboard.Hide();
    KeyboardDelegate::Destroy();
    GetDeviceKeyboard().Reset();
}

}}  // namespace ::ORVEX_FILE_ID
