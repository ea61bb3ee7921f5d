/*
 * Runs engine frames against a headless device whose input comes from a text script. The
 * constructor starts the device, builds a view, and connects the touch hooks and the input
 * handler; Run then parses a script, shifts it onto the device's clock and ticks. The tick at
 * which a run began is kept at file scope, which is what lets RunTick be static.
 */
#include "Tests/Runtime/Mono/ScriptedDeviceInput.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/DeviceInputBridge.h"
#include "Classes/PlatformQueries.h"
#include "Classes/TouchMouseEmulation.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"

namespace { namespace ORVEX_FILE_ID {

int64_t s_RunStart = 0;

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

ScriptedDeviceInput::ScriptedDeviceInput(InputManager& input, int screenSize) {
    DeviceProfile profile;
    profile.screenWidth = screenSize;
    profile.screenHeight = screenSize;
    HeadlessDevice& device = GetDevice();
    device.Start(profile, true, 0, 1);
    ORVEX_FILE_ID::s_RunStart = 0;   // the device counts its ticks from 0 again
    ResetPlatformQueries();   // the engine's clock starts again with the device's
    DeviceWindow* window = device.Model().CreateWindow(device.Model().MainScreen());
    const DeviceView* mainView = InitOrvexView(window)->View();
    SetTouchCoordinateSpace(mainView, screenSize, screenSize);
    SetDeviceInputView(mainView);
    ResetTouchMouseEmulation();
    SetTouchFrameHooks([&input] { EmulateMouseFromTouches(input); }, nullptr);
    device.SetInputHandler(&HandleDeviceInputEvent);
}

ScriptedDeviceInput::~ScriptedDeviceInput() {
    // The hook holds a reference to the caller's InputManager, so it is taken out before the rest
    // is torn down.
    SetTouchFrameHooks(nullptr, nullptr);
    ResetDeviceInput();
    ResetViewHierarchy();
    GetShellScreenState() = ShellScreenState();
    GetDevice().Stop();
}

void ScriptedDeviceInput::Run(const char* events, int ticks, const std::function<void()>& frame) {
    std::vector<DeviceEvent> parsed;
    ASSERT_TRUE(ParseEventScript(events, parsed));
    HeadlessDevice& device = GetDevice();
    ORVEX_FILE_ID::s_RunStart = device.TickCount();
    // The device's tick count goes on from one run to the next, so the script's ticks are shifted:
    // in a run that starts at device tick 30, an event at tick 5 is due at 35.
    for (DeviceEvent& event : parsed) event.tick += ORVEX_FILE_ID::s_RunStart;
    device.SetEvents(EventScript(std::move(parsed)));
    device.CreateDisplayLink([&] {
        AdvanceTouchFrame();
        frame();
    }, 1);
    for (int i = 0; i < ticks; ++i) device.Tick();
}

int ScriptedDeviceInput::RunTick() { return int(GetDevice().TickCount() - ORVEX_FILE_ID::s_RunStart); }

}  // namespace OrvexTest
