#include "Tests/Managed/Plugins/GestureFrames.h"

#include <utility>
#include <vector>

#include "Classes/DeviceInputBridge.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexTest {

ScriptClass* PluginClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Plugins::kPluginsImage);
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

void GestureFrames::SetUp() {
    InputManagerFixture::SetUp();
    DeviceProfile profile;
    profile.screenWidth = 100;
    profile.screenHeight = 100;
    HeadlessDevice& device = GetDevice();
    device.Start(profile, true, 0, 1);
    DeviceWindow* window = device.Model().CreateWindow(device.Model().MainScreen());
    const DeviceView* mainView = InitOrvexView(window)->View();
    SetTouchCoordinateSpace(mainView, 100, 100);
    SetDeviceInputView(mainView);
    device.SetInputHandler(&HandleDeviceInputEvent);
    m_Scene.emplace();
}

void GestureFrames::TearDown() {
    m_Scene.reset();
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
    device.SetEvents(EventScript(std::move(parsed)));
    device.CreateDisplayLink([&] {
        AdvanceTouchFrame();
        RunFrame();
        if (afterFrame) afterFrame(int(device.TickCount()));
        m_Input->ClearFrameInput();
    }, 1);
    for (int i = 0; i < ticks; ++i) device.Tick();
}

}  // namespace OrvexTest
