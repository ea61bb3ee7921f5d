// The immediate-mode GUI manager: it keeps the behaviours that have an OnGUI method, hands the
// frame's input events to the GUI state and sends the repaint event. Without GUI behaviours no
// control holds the input.
#pragma once
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/IMGUI/GUIState.h"

class GUIManager {
public:
    GUIManager();
    // Detaches every behaviour still in the list.
    ~GUIManager();
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    // Every queued event that is not a mouse move; the last becomes the current event.
    void DispatchInputEvents();
    // Clears the input manager's text-field flag and processes one repaint event.
    void Repaint();
    // A GUI control holds the input.
    bool GetInputUsed() const { return m_InputUsed; }
    GUIState& GetState() { return m_State; }
    // Real time since start-up of the last mouse down, mouse up or key down; the text cursor
    // flashes from it.
    float GetLastInputEventTime() const { return m_LastInputTime; }

    // A behaviour with OnGUI joins at the end of the list (leaving any list it was in).
    void AddGUIScript(BehaviourListNode& node) { node.InsertBefore(m_GUIScripts); }
    // The list head: the behaviours follow it in the order they joined.
    const BehaviourListNode& GetGUIScripts() const { return m_GUIScripts; }

private:
    GUIState m_State;
    BehaviourListNode m_GUIScripts;
    bool m_InputUsed = false;
    float m_LastInputTime = 0.0f;
};

void CreateGUIManager();
void DestroyGUIManager();
// Made on first use when the engine did not make it.
GUIManager& GetGUIManager();
