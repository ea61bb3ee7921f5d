// The immediate-mode GUI manager: it keeps the behaviours that have an OnGUI method and sends
// every GUI event to them, each after a layout pass, front to back for input and back to front
// for the repaint, with the windows at a fixed point in that order. Between events it keeps the
// keyboard focus, the control names and the windows.
#pragma once
#include <memory>
#include <vector>

#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/IMGUI/GUIState.h"

class MonoBehaviour;
class NamedControlTable;
struct GUIWindowState;

// What the manager keeps between events and lends to the state during one.
struct GUIKeyboardState {
    int32_t keyboardControl = 0;
    int32_t focusedWindow = 1;
    std::unique_ptr<GUIWindowState> windows;
    std::unique_ptr<NamedControlTable> names;
};

struct GUIDispatchEntry {
    int32_t depth;
    int32_t behaviourID;
};

class GUIManager {
public:
    GUIManager();
    // Detaches every behaviour still in the list.
    ~GUIManager();
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    // The player loop's GUI step: every queued event that is not a mouse move.
    void ProcessQueuedEvents();
    // Clears the input manager's text-field flag and dispatches one repaint at the last event's pointer.
    void Repaint();
    void DoGUIEvent(const InputEvent& event, bool frontToBack);
    // The GUI took the mouse in the last dispatched event.
    bool GetMouseUsed() const { return m_MouseUsed; }
    // Real time of the last mouse down, mouse up or key down.
    float GetLastInputEventTime() const { return m_LastInputTime; }
    void SetDidGUIWindowsEatLastEvent(bool value) { m_AteLastEvent = value; }
    GUIState& GetState() { return m_State; }
    const GUIKeyboardState& GetKeyboardState() const { return m_Keyboard; }

    // A behaviour with OnGUI joins at the end of the list (leaving any list it was in).
    void AddGUIScript(BehaviourListNode& node) { node.InsertBefore(m_GUIScripts); }
    // The list head: the behaviours follow it in the order they joined.
    const BehaviourListNode& GetGUIScripts() const { return m_GUIScripts; }

private:
    void LendKeyboardState();
    void TakeBackKeyboardState();
    std::vector<MonoBehaviour*> CollectParticipants();
    bool CallEntry(const GUIDispatchEntry& entry);
    void DispatchInput(bool hasModal, bool ignoreModal);
    void DispatchRepaint(bool hasModal, bool ignoreModal);
    void CycleTab(int direction);

    GUIState m_State;
    BehaviourListNode m_GUIScripts;
    bool m_MouseUsed = false;
    bool m_AteLastEvent = false;
    float m_LastInputTime = 0.0f;
    InputEvent m_LastInputEvent;
    GUIKeyboardState m_Keyboard;
    // Rebuilt for every event; its storage is kept.
    std::vector<GUIDispatchEntry> m_Dispatch;
};

void CreateGUIManager();
void DestroyGUIManager();
// Made on first use when the engine did not make it.
GUIManager& GetGUIManager();
// Null before it is made and after it is destroyed.
GUIManager* TryGetGUIManager();
