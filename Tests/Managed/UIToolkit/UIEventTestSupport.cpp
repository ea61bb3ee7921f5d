/*
 * Drives the event camera with scripted input and collects the messages its objects receive as
 * text. SetUp puts the test's own input and physics managers into the engine context, then builds
 * the device and the scene on them; TearDown undoes this in an order that leaves no pointer to a
 * destroyed manager. In between, Run plays the script tick by tick, and the recorders append to
 * one process-wide list that the tests read back.
 */
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"

#include <gtest/gtest.h>

#include "Classes/InputEventQueue.h"
#include "Classes/InputManager.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

// The physics module goes with the other engine modules after the last test.
class PhysicsListener : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override { CleanupPhysics(); }
};

// The body runs on the first call only: the module stays up for the whole process, while each test
// gets its own manager.
void StartPhysics() {
    static bool started = false;
    if (started) return;
    started = true;
    // The listener list takes ownership of the appended object, so it is not deleted here.
    testing::UnitTest::GetInstance()->listeners().Append(new PhysicsListener);
    InitializePhysics();
}

std::string Text(bool value) { return value ? "True" : "False"; }

// A class-wide field of the event camera, private to it, reached as reflection reaches it.
template <class T> T& CameraStatic(const char* name) {
    // The cast is unchecked: T has to be the exact type of the named field.
    return *static_cast<T*>(Orvex::Script::ScriptClassOf<UIToolkit::UICamera>::Get()->FindField(name)->staticAddress);
}

// Each test's device starts the real-time clock again, so the camera's class-wide stamps of that
// clock (the last click of every pointer it keeps, the next axis repeat) go back to their start;
// else one test's click or stick makes a double click or swallows a repeat in the next.
void RestartCameraClockStamps() {
    using Pointer = ScriptRef<UIToolkit::UICamera::MouseOrTouch>;
    // The array reference is tested before its length is read, so a class without a pointer array
    // yet is skipped.
    auto& mice = CameraStatic<ScriptRef<ScriptArrayOf<Pointer>>>("mousePointers");
    for (int32_t i = 0; mice && i < mice->GetLength(); ++i) mice->Get(i)->lastClickTime = 0;
    if (Pointer& controller = CameraStatic<Pointer>("controllerPointer")) controller->lastClickTime = 0;
    CameraStatic<float>("nextAxisRepeatTime") = 0;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkitTests {

using OrvexEngine::GameObject;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

std::vector<std::string>& ReceivedEvents() {
    static std::vector<std::string> events;
    return events;
}

// Searches for a space, the message and an opening bracket, so "OnPress" keeps "button
// OnPress(True)" but not a longer message that merely begins with OnPress. The order of receipt is
// kept; a message listed twice keeps its events twice.
std::vector<std::string> ReceivedEventsOf(const std::vector<std::string>& messages) {
    std::vector<std::string> kept;
    for (const std::string& event : ReceivedEvents())
        for (const std::string& message : messages)
            if (event.find(" " + message + "(") != std::string::npos) kept.push_back(event);
    return kept;
}

void UIEventRecorder::Record(const std::string& event) { ReceivedEvents().push_back(get_gameObject()->get_name()->ToUtf8() + " " + event); }
void UIEventRecorder::OnHover(bool isOver) { Record("OnHover(" + ORVEX_FILE_ID::Text(isOver) + ")"); }
void UIEventRecorder::OnPress(bool isPressed) { Record("OnPress(" + ORVEX_FILE_ID::Text(isPressed) + ")"); }
void UIEventRecorder::OnSelect(bool selected) { Record("OnSelect(" + ORVEX_FILE_ID::Text(selected) + ")"); }
void UIEventRecorder::OnClick() { Record("OnClick()"); }
void UIEventRecorder::OnDoubleClick() { Record("OnDoubleClick()"); }
void UIEventRecorder::OnDrag(Vector2 delta) {
    // Each part is cut toward zero: a delta of (2.7, -0.4) is recorded as OnDrag(2,0).
    Record("OnDrag(" + std::to_string(int(delta.x)) + "," + std::to_string(int(delta.y)) + ")");
}
void UIEventRecorder::OnDrop(const ScriptRef<GameObject>& go) { Record("OnDrop(" + go->get_name()->ToUtf8() + ")"); }
void UIEventRecorder::OnKey(OrvexEngine::KeyCode key) { Record("OnKey(" + std::to_string(int(key)) + ")"); }

void UITestPhysics::Start() {
    ORVEX_FILE_ID::StartPhysics();
    m_Manager = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kPhysicsManagerIndex, m_Manager);
    m_Manager->Reset();
    m_Manager->FinishLoad(kAwakeFromCode);
}

void UITestPhysics::Stop() {
    // Taken out of the context before it is destroyed, so a lookup cannot return a dead manager.
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(m_Manager);
    m_Manager = nullptr;
}

void UIEventTest::SetUp() {
    UIToolkitTest::SetUp();
    GetRenderManager().SetWindowRect(Rectf(0, 0, kScreenSize, kScreenSize));
    GetScreenManager().SetScreenSize(kScreenSize, kScreenSize);
    // Saved before the context entry is replaced, for TearDown to put back.
    m_PreviousInput = GetInputManagerPtr();
    m_Input = std::make_unique<InputManager>(kMemManager);
    m_Input->Reset();
    SetManagerPtrInContext(kInputManagerIndex, m_Input.get());
    m_Physics.Start();
    // The scene's clock starts with the device's.
    m_Scene.reset();
    // The device is built on *m_Input, so the input manager has to exist first and be released
    // after it.
    m_Device.emplace(*m_Input, kScreenSize);
    m_Scene.emplace();
    ORVEX_FILE_ID::RestartCameraClockStamps();
    // Cleared last, so that messages sent during the set-up do not count as the test's own.
    ReceivedEvents().clear();
}

void UIEventTest::TearDown() {
    UIToolkit::UICamera::set_selectedObject(nullptr);
    // Comes before the physics stop, so the test's objects go while the manager of their colliders
    // is still there.
    UIToolkitTest::TearDown();
    m_Device.reset();
    m_Physics.Stop();
    SetManagerPtrInContext(kInputManagerIndex, m_PreviousInput);
    // Freed only once the context points at the previous manager again.
    m_Input.reset();
    ReceivedEvents().clear();
}

ScriptRef<UIToolkit::UICamera> UIEventTest::MakeEventCamera() {
    ScriptRef<GameObject> go = MakeObject("event camera");
    go->get_transform()->set_position(Vector3(kScreenSize / 2, kScreenSize / 2, -10));
    ScriptRef<OrvexEngine::Camera> camera = go->AddComponent<OrvexEngine::Camera>();
    camera->set_orthographic(true);
    // The orthographic size is half the view's height: 64 here, so around the centre (64, 64) the
    // square view spans 0 to 128 on both axes, one world unit to a pixel.
    camera->set_orthographicSize(kScreenSize / 2);
    return go->AddComponent<UIToolkit::UICamera>();
}

ScriptRef<GameObject> UIEventTest::MakeButton(const char* name, Vector3 centre, Vector2 size, const ScriptRef<GameObject>& parent) {
    ScriptRef<GameObject> go = MakeObject(name, parent);
    // Set in world space after parenting, so the centre is a screen pixel even under a moved
    // parent.
    go->get_transform()->set_position(centre);
    go->AddComponent<OrvexEngine::BoxCollider>()->set_size(Vector3(size.x, size.y, 1));
    go->AddComponent<UIEventRecorder>();
    return go;
}

// Each tick runs the input manager's update, a frame of the scene and the frame's input reset,
// as the player loop does.
void UIEventTest::Run(const std::string& events, int ticks) {
    m_Device->Run(events.c_str(), ticks, [this] {
        m_Input->ProcessInput(1.0f / 60.0f);
        m_Scene->RunFrame(0);
        m_Input->ClearFrameInput();
        ClearEvents();
    });
}

}  // namespace UIToolkitTests

// Binds the handlers to their message names; one added to the class needs an entry here too.
ORVEX_REGISTER(UIToolkitTests::UIEventRecorder, UIToolkit::kUIToolkitImage, "", "UIEventRecorder") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnHover), {"isOver"}).method(ORVEX_METHOD(Public, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Public, OnSelect), {"selected"}).method(ORVEX_METHOD(Public, OnClick))
     .method(ORVEX_METHOD(Public, OnDoubleClick)).method(ORVEX_METHOD(Public, OnDrag), {"delta"})
     .method(ORVEX_METHOD(Public, OnDrop), {"go"}).method(ORVEX_METHOD(Public, OnKey), {"key"});
}
