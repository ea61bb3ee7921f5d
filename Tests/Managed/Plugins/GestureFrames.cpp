#include "Tests/Managed/Plugins/GestureFrames.h"

#include <utility>
#include <vector>

#include "Classes/DeviceInputBridge.h"
#include "Classes/PlatformQueries.h"
#include "Classes/TouchMouseEmulation.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Core/Player/PlayerLoop.h"

namespace { namespace ORVEX_FILE_ID {

int64_t s_RunStart = 0;

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

ScriptClass* PluginClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Plugins::kPluginsImage);
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

void GestureFrames::SetUp() {
    InputManagerFixture::SetUp();
    DeviceProfile profile;
    profile.screenWidth = 128;
    profile.screenHeight = 128;
    HeadlessDevice& device = GetDevice();
    device.Start(profile, true, 0, 1);
    ORVEX_FILE_ID::s_RunStart = 0;   // the device counts its ticks from 0 again
    ResetPlatformQueries();   // the engine's clock starts again with the device's
    DeviceWindow* window = device.Model().CreateWindow(device.Model().MainScreen());
    const DeviceView* mainView = InitOrvexView(window)->View();
    SetTouchCoordinateSpace(mainView, 128, 128);
    SetDeviceInputView(mainView);
    ResetTouchMouseEmulation();
    SetTouchFrameHooks([this] { EmulateMouseFromTouches(*m_Input); }, nullptr);
    device.SetInputHandler(&HandleDeviceInputEvent);
    m_Scene.emplace();
}

void GestureFrames::TearDown() {
    m_Scene.reset();
    SetTouchFrameHooks(nullptr, nullptr);
    ResetDeviceInput();
    ResetViewHierarchy();
    GetShellScreenState() = ShellScreenState();
    GetDevice().Stop();
    InputManagerFixture::TearDown();
}

MonoBehaviour& GestureFrames::AddPluginComponent(const char* className) {
    ScriptClass* klass = PluginClass(className);
    EXPECT_NE(klass, nullptr) << className;
    return m_Scene->Add(m_Scene->Make(className), klass);
}

void GestureFrames::Run(const char* events, int ticks, const std::function<void(int tick)>& afterFrame) {
    std::vector<DeviceEvent> parsed;
    ASSERT_TRUE(ParseEventScript(events, parsed));
    HeadlessDevice& device = GetDevice();
    ORVEX_FILE_ID::s_RunStart = device.TickCount();
    for (DeviceEvent& event : parsed) event.tick += ORVEX_FILE_ID::s_RunStart;
    device.SetEvents(EventScript(std::move(parsed)));
    device.CreateDisplayLink([&] {
        AdvanceTouchFrame();
        PlayerLoop();
        if (afterFrame) afterFrame(RunTick());
    }, 1);
    for (int i = 0; i < ticks; ++i) device.Tick();
}

int GestureFrames::RunTick() { return int(GetDevice().TickCount() - ORVEX_FILE_ID::s_RunStart); }

}  // namespace OrvexTest
