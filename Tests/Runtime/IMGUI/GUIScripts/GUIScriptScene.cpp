/*
 * Builds input events and drives whole GUI frames over the behaviours a test adds. Add creates a
 * game object carrying the script and remembers it, while Frame pushes events, has the GUI manager
 * process them and repaint, then clears the queue. TearDown runs one last empty frame before it
 * destroys the remembered objects.
 */
#include "Tests/Runtime/IMGUI/GUIScripts/GUIScriptScene.h"

#include "Classes/InputEventQueue.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"
#include "Tests/Support/ScriptAttaching.h"

namespace OrvexTest {

InputEvent MouseEvent(uint32_t type, float x, float y, float dx, float dy) {
    InputEvent event;
    event.type = type;
    event.mousePosition[0] = x;
    event.mousePosition[1] = y;
    event.delta[0] = dx;
    event.delta[1] = dy;
    return event;
}

InputEvent KeyEvent(uint16_t character, int32_t modifiers) {
    InputEvent event;
    event.type = kInputEventKeyDown;
    event.character = character;
    event.modifiers = modifiers;
    return event;
}

void GUIScriptTest::TearDown() {
    // The actions outlive the test and may capture its locals by reference, so they are emptied
    // before the frame below calls OnGUI again.
    GUIScriptAction() = nullptr;
    GUIWindowAction() = nullptr;
    // Windows nobody declares go with the next layout pass, which needs a behaviour to run.
    Frame({});
    for (GameObject* object : m_Objects) DestroyObjectHighLevel(object, true);
    // With the list emptied, a test may call TearDown itself between cases, and the fixture's own
    // call destroys nothing twice.
    m_Objects.clear();
}

MonoBehaviour& GUIScriptTest::Add(const char* name) {
    GameObject* object = CreateGameObject(name, "Transform", nullptr);
    m_Objects.push_back(object);
    return OrvexTest::AttachScript(*object, Orvex::Script::ScriptClassOf<GUITestScripts::GUIScript>::Get());
}

void GUIScriptTest::Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) PushEvent(event);
    GetGUIManager().ProcessQueuedEvents();
    GetGUIManager().Repaint();
    ClearEvents();
}

}  // namespace OrvexTest
