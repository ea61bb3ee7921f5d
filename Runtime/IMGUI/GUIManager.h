// The immediate-mode GUI manager: it hands the frame's input events to the GUI behaviours and
// sends them the repaint event. GUI behaviours register when the GUI classes exist; without
// any, no control holds the input.
#pragma once
#include <string>

#include "Classes/InputEvent.h"

class GUIManager {
public:
    // Every queued event that is not a mouse move; the last becomes the current event.
    void DispatchInputEvents();
    // Clears the input manager's text-field flag and processes one repaint event.
    void Repaint();
    // A GUI control holds the input.
    bool GetInputUsed() const { return m_InputUsed; }
    const InputEvent& GetCurrentEvent() const { return m_CurrentEvent; }

private:
    InputEvent m_CurrentEvent{};
    bool m_InputUsed = false;
};

void CreateGUIManager();
void DestroyGUIManager();
// Made on first use when the engine did not make it.
GUIManager& GetGUIManager();
// Empty: the builtin "Arial.ttf".
void SetDefaultGUIFont(const std::string& fontName);
const std::string& GetDefaultGUIFont();
