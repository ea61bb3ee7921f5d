/*
 * Builds and tears down the world the gesture tests run in, and plays scripted touches through it.
 * The constructor registers the physics and input managers, starts the headless device, then sets
 * up the camera; the destructor stops the device before it removes the managers. Run feeds parsed
 * events to the device, whose display link drives the player loop, so a test advances only by
 * device ticks. The device and the manager slots are reached through global accessors, not held by
 * the scene.
 */
#include "Tests/Managed/Plugins/GestureScene.h"

#include <gtest/gtest.h>

#include "Classes/DeviceInputBridge.h"
#include "Classes/InputManager.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

// The cast is unchecked, so classID must be the class of T.
template <class T>
T& ProduceManager(int classID, int slot) {
    T* manager = static_cast<T*>(Object::Produce(classID, 0, kMemManager, kCreateDefault));
    // The slot is filled before Reset and FinishLoad, so a lookup through it during those calls
    // finds this manager.
    SetManagerPtrInContext(slot, manager);
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    return *manager;
}

void StartDevice() {
    DeviceProfile profile;
    profile.screenWidth = OrvexTest::kGestureScreenWidth;
    profile.screenHeight = OrvexTest::kGestureScreenHeight;
    HeadlessDevice& device = GetDevice();
    device.Start(profile, true, 0, 1);
    DeviceWindow* window = device.Model().CreateWindow(device.Model().MainScreen());
    const DeviceView* mainView = InitOrvexView(window)->View();
    SetTouchCoordinateSpace(mainView, OrvexTest::kGestureScreenWidth, OrvexTest::kGestureScreenHeight);
    SetDeviceInputView(mainView);
    InitTouchTable();
    device.SetInputHandler(&HandleDeviceInputEvent);
    // Closing the touch frame comes first, so the player loop sees the touches of its own tick.
    device.CreateDisplayLink([] {
        AdvanceTouchFrame();
        PlayerLoop();
    }, 1);
}

void StopDevice() {
    ResetDeviceInput();
    ResetTouchTable();
    ResetViewHierarchy();
    // Assigning a fresh state keeps this scene's screen settings from reaching the next test.
    GetShellScreenState() = ShellScreenState();
    GetDevice().Stop();
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

GestureScene::GestureScene()
    : physics(ORVEX_FILE_ID::ProduceManager<PhysicsManager>(kClassPhysicsManager, kPhysicsManagerIndex)) {
    ORVEX_FILE_ID::ProduceManager<InputManager>(kClassInputManager, kInputManagerIndex);
    ORVEX_FILE_ID::StartDevice();
    GetRenderManager().SetWindowRect(Rectf(0, 0, kGestureScreenWidth, kGestureScreenHeight));
    m_Camera = &objects.Make("Main Camera");
    AddComponentByName(*m_Camera, "Camera", nullptr);
    m_Camera->SetTag(kMainCameraTag);
    m_Camera->GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -10));
}

GestureScene::~GestureScene() {
    ORVEX_FILE_ID::StopDevice();
    InputManager* input = GetInputManagerPtr();
    // The slot is emptied before the object goes, so it never holds a destroyed manager.
    SetManagerPtrInContext(kInputManagerIndex, nullptr);
    Object::DestroySingleObject(input);
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(&physics);
}

GameObject& GestureScene::MakeBox(const char* name, const Vector3f& position) {
    GameObject& box = objects.Make(name);
    box.GetTransformPtr()->SetPosition(position);
    std::string error;
    // A failed add is recorded but does not stop the test; the box is still returned, without its
    // collider.
    EXPECT_NE(AddComponentByName(box, "BoxCollider", &error), nullptr) << error;
    return box;
}

ScriptClass* GestureScene::PluginClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Plugins::kPluginsImage);
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

void GestureScene::Run(const std::string& events, int ticks, const std::function<void(int)>& afterFrame) {
    std::vector<DeviceEvent> parsed;
    // On a parse failure this returns from Run alone: no tick runs and the caller carries on.
    ASSERT_TRUE(ParseEventScript(events, parsed));
    HeadlessDevice& device = GetDevice();
    const int64_t start = device.TickCount();
    // The device's tick count carries over between runs, so script ticks are shifted: with start
    // at 60, an event at tick 3 becomes 63.
    for (DeviceEvent& event : parsed) event.tick += start;
    device.SetEvents(EventScript(std::move(parsed)));
    for (int i = 0; i < ticks; ++i) {
        device.Tick();
        // The number passed restarts at 0 in each Run, matching the ticks as written in the
        // script.
        if (afterFrame) afterFrame(i);
    }
}

}  // namespace OrvexTest
