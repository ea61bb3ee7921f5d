// The one immediate-mode GUI state that GUI code reads and writes while an event is handled: the
// current event, the behaviour state of the GUI call in progress, the keyboard focus and the
// names scripts give to controls.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/InputEvent.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Text/UTF16String.h"

class NamedControlTable;
struct ObjectGUIState;

// The type an event has once a control used it.
constexpr uint32_t kGUIEventUsed = 12;
// A passive control gets an ID but takes no name and no focus.
constexpr int kGUIFocusPassive = 2;

class GUIState {
public:
    GUIState();
    ~GUIState();
    GUIState(const GUIState&) = delete;
    GUIState& operator=(const GUIState&) = delete;

    const InputEvent& GetCurrentEvent() const { return *m_CurrentEvent; }
    InputEvent& GetCurrentEvent() { return *m_CurrentEvent; }
    void SetEvent(const InputEvent& event) { *m_CurrentEvent = event; }
    // The record of the managed master event becomes the current event; null: the state's own.
    void SetNativeEvent(InputEvent* event) { m_CurrentEvent = event ? event : &m_OwnEvent; }
    // A record about to go stops being the current event.
    void ForgetNativeEvent(const InputEvent* event) {
        if (m_CurrentEvent == event) m_CurrentEvent = &m_OwnEvent;
    }

    // One behaviour's GUI call: its state becomes current, the colours white, the GUI enabled and
    // unchanged, at depth 1. The answer is the state that was
    // current before (a GUI call can run inside another), which EndOnGUI makes current again; the
    // pending control name ends with the call.
    ObjectGUIState* BeginOnGUI(ObjectGUIState& state);
    void EndOnGUI(ObjectGUIState* previous);
    ObjectGUIState* GetCurrentObjectState() const { return m_ObjectState; }
    // The number of behaviour GUI calls in progress.
    int GetNestingCount() const { return m_NestingCount; }

    // The control with the keyboard focus, 0 for none.
    int GetKeyboardControl() const { return m_KeyboardControl; }
    void SetKeyboardControl(int controlID) { m_KeyboardControl = controlID; }

    // The name the next control handed out in a GUI call takes (replacing an earlier one).
    void SetNextControlName(const std::string& name) { m_NextControlName = name; }
    // A control ID was handed out: inside a GUI call and unless the control is passive, the
    // pending name goes to it.
    void NameHandedOutControl(int controlID, int focusType);
    // Empty when the focused control has no name.
    std::string GetNameOfFocusedControl() const;
    // The named control takes the keyboard focus; an unknown name clears it.
    void FocusControl(const std::string& name);
    // Null until the first name is given.
    const NamedControlTable* GetNamedControls() const { return m_NamedControls.get(); }

    // The next control ID of the GUI call in progress, in call order; -1 for a used event.
    int GetControlID(int hint, int focusType);
    // The control that holds the mouse, 0 for none.
    int GetHotControl() const { return m_HotControl; }
    void SetHotControl(int controlID) { m_HotControl = controlID; }
    // The event type as the control sees it.
    uint32_t GetEventTypeForControl(int controlID) const;
    // The visible part of the topmost clip area, and whether the mouse lies inside it.
    const Rectf& GetVisibleRect() const { return m_VisibleRect; }
    void SetVisibleRect(const Rectf& rect) { m_VisibleRect = rect; }
    bool IsMouseInsideVisibleRect() const;

    // The look and flags of the GUI call in progress.
    ColorRGBAf m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    ColorRGBAf m_BackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    ColorRGBAf m_ContentColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_Enabled = true;
    bool m_Changed = false;
    int m_Depth = 0;
    // Code outside windows, or in the focused one: keyboard focus shows.
    bool m_OnFocusedWindow = true;
    // Only the focused window shows hover.
    bool m_HoverAllowed = true;
    bool m_MouseUsed = false;
    std::optional<UTF16String> m_MouseTooltip;
    std::optional<UTF16String> m_KeyboardTooltip;

private:
    InputEvent m_OwnEvent;
    InputEvent* m_CurrentEvent = &m_OwnEvent;
    int m_HotControl = 0;
    int m_NextControlID = 0;
    Rectf m_VisibleRect;
    ObjectGUIState* m_ObjectState = nullptr;
    int m_NestingCount = 0;
    int m_KeyboardControl = 0;
    std::optional<std::string> m_NextControlName;
    std::unique_ptr<NamedControlTable> m_NamedControls;
};

// The state made with the GUI manager.
GUIState& GetGUIState();
