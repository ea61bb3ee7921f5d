// The event camera's tests: the UI toolkit's scene with an input manager, the physics scene the
// hit test casts into, and the headless device driven by a scripted event file. Objects record
// the event messages they receive, named after their object.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Mono/ScriptedDeviceInput.h"

class PhysicsManager;
namespace UIToolkit { class UICamera; }

namespace UIToolkitTests {

// "<object> <message>(<argument>)" for every event message received.
std::vector<std::string>& ReceivedEvents();
// The received events whose message is one of those named.
std::vector<std::string> ReceivedEventsOf(const std::vector<std::string>& messages);

class UIEventRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIEventRecorder);
public:
    void ctor() {}
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool selected);
    void OnClick();
    void OnDoubleClick();
    void OnDrag(OrvexEngine::Vector2 delta);
    void OnDrop(const ScriptRef<OrvexEngine::GameObject>& go);
    void OnKey(OrvexEngine::KeyCode key);

private:
    void Record(const std::string& event);
};

// The physics manager the event camera's hit test reads, for a test's colliders: started before
// the test's objects are made and stopped after they are gone.
class UITestPhysics {
public:
    void Start();
    void Stop();

private:
    PhysicsManager* m_Manager = nullptr;
};

class UIEventTest : public UIToolkitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An event camera on an orthographic camera that shows screen pixel (x, y) at world (x, y).
    ScriptRef<UIToolkit::UICamera> MakeEventCamera();
    // A recording object with a box collider of that size centred at the position.
    ScriptRef<OrvexEngine::GameObject> MakeButton(const char* name, OrvexEngine::Vector3 centre, OrvexEngine::Vector2 size,
                                                  const ScriptRef<OrvexEngine::GameObject>& parent = nullptr);
    // Runs the scripted events for that many ticks, one frame each.
    void Run(const std::string& events, int ticks);

    static constexpr int kScreenSize = 128;

    std::unique_ptr<InputManager> m_Input;

private:
    InputManager* m_PreviousInput = nullptr;
    UITestPhysics m_Physics;
    std::optional<OrvexTest::ScriptedDeviceInput> m_Device;
};

}  // namespace UIToolkitTests
