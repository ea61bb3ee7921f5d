// The one immediate-mode GUI state that GUI code reads and writes while an event is handled: the
// current event, the GUI colours and flags, the behaviour or window state of the GUI call in
// progress, the clip stack, control IDs with the hot control and the keyboard focus, the names
// scripts give to controls and the windows. Names and windows belong to the GUI manager between
// events and are lent to the state during one.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/InputEvent.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/IMGUI/GUIClipState.h"
#include "Runtime/Text/UTF16String.h"

class NamedControlTable;
struct GUIWindowState;
struct ObjectGUIState;

// The type an event has once a control used it.
constexpr uint32_t kGUIEventUsed = kInputEventUsed;
// Focus types: native controls get an ID and a name but no tab order; keyboard controls take part
// in tab order; passive controls get only an ID.
constexpr int kGUIFocusNative = 0;
constexpr int kGUIFocusKeyboard = 1;
constexpr int kGUIFocusPassive = 2;

struct GUIIDState {
    int32_t nextPermanentID = 1;
    // The control that holds the mouse, 0 for none.
    int32_t hotControl = 0;
    // Set by the windows, read by style drawing.
    bool hoverAllowed = true;
};

class GUIState {
public:
    GUIState();
    ~GUIState();
    GUIState(const GUIState&) = delete;
    GUIState& operator=(const GUIState&) = delete;

    const InputEvent& GetCurrentEvent() const { return *m_CurrentEvent; }
    InputEvent& GetCurrentEvent() { return *m_CurrentEvent; }
    // The managed master event becomes current first, then the event is copied into the record.
    void SetEvent(const InputEvent& event);
    // The record that scripts' current event wraps (owned elsewhere); null gives back the state's own.
    void SetNativeEvent(InputEvent* event) { m_CurrentEvent = event != nullptr ? event : &m_OwnEvent; }

    // One behaviour's or window's GUI call: its state becomes current with fresh colours, flags and
    // tab bookkeeping. The answer is the state that was current before, which EndOnGUI makes
    // current again; the pending control name and the tooltips end with the call.
    ObjectGUIState* BeginOnGUI(ObjectGUIState& state);
    void EndOnGUI(ObjectGUIState* previous);
    ObjectGUIState* GetCurrentObjectState() const { return m_ObjectState; }
    void SetCurrentObjectState(ObjectGUIState* state) { m_ObjectState = state; }
    // The number of GUI calls in progress.
    int GetNestingCount() const { return m_NestingCount; }

    // The control ID request: matched by hint in call order within the current behaviour or
    // window; a permanent ID outside every GUI call; -1 for a used event.
    int GetControlID(int hint, int focusType, const Rectf* rect = nullptr);
    int GetPermanentControlID() { return m_IDState.nextPermanentID++; }
    // The event type as control `controlID` should see it, and as plain script code sees it.
    int GetEventTypeForControl(const InputEvent& event, int controlID) const;
    int GetFilteredEventType(const InputEvent& event) const;
    // The next keyboard control over the states of one tab pass; 0 when there is none.
    int NextKeyboardControl(const std::vector<ObjectGUIState*>& states, bool forward) const;

    // The control with the keyboard focus, 0 for none.
    int GetKeyboardControl() const { return m_KeyboardControl; }
    void SetKeyboardControl(int controlID) { m_KeyboardControl = controlID; }
    int GetHotControl() const { return m_IDState.hotControl; }
    void SetHotControl(int controlID) { m_IDState.hotControl = controlID; }
    GUIIDState& GetIDState() { return m_IDState; }

    // The name the next control handed out in a GUI call takes (replacing an earlier one).
    void SetNextControlName(const std::string& name) { m_NextControlName = name; }
    // A control ID was handed out: inside a GUI call and unless the control is passive, the
    // pending name goes to it, with the window now running.
    void NameHandedOutControl(int controlID, int focusType);
    // Empty when the focused control has no name.
    std::string GetNameOfFocusedControl() const;
    // The named control takes the keyboard focus and its window the window focus; an unknown name
    // clears both.
    void FocusControl(const std::string& name);
    // Null until the first name is given.
    const NamedControlTable* GetNamedControls() const { return m_NamedControls.get(); }
    std::unique_ptr<NamedControlTable>& NamedControlsSlot() { return m_NamedControls; }
    std::unique_ptr<GUIWindowState>& WindowsSlot() { return m_Windows; }
    GUIWindowState* GetWindows() const { return m_Windows.get(); }

    // Both tooltips take the text.
    void SetTooltip(const UTF16String& tooltip) { m_MouseTooltip = m_KeyboardTooltip = tooltip; }
    void SetMouseTooltip(const UTF16String& tooltip) { m_MouseTooltip = tooltip; }
    void SetKeyboardTooltip(const UTF16String& tooltip) { m_KeyboardTooltip = tooltip; }
    const std::optional<UTF16String>& GetMouseTooltip() const { return m_MouseTooltip; }
    const std::optional<UTF16String>& GetKeyboardTooltip() const { return m_KeyboardTooltip; }

    GUIClipState& GetClipState() { return m_ClipState; }

    ColorRGBAf color{1, 1, 1, 1};
    ColorRGBAf backgroundColor{1, 1, 1, 1};
    ColorRGBAf contentColor{1, 1, 1, 1};
    bool enabled = true;
    bool changed = false;
    int32_t depth = 0;
    // The code now running belongs to the focused window (always so outside windows).
    bool onFocusedWindow = true;
    bool mouseUsed = false;

private:
    InputEvent m_OwnEvent;
    InputEvent* m_CurrentEvent = &m_OwnEvent;
    ObjectGUIState* m_ObjectState = nullptr;
    int m_NestingCount = 0;
    int m_KeyboardControl = 0;
    GUIIDState m_IDState;
    GUIClipState m_ClipState;
    std::optional<std::string> m_NextControlName;
    std::optional<UTF16String> m_MouseTooltip;
    std::optional<UTF16String> m_KeyboardTooltip;
    std::unique_ptr<NamedControlTable> m_NamedControls;
    std::unique_ptr<GUIWindowState> m_Windows;
};

// The state made with the GUI manager.
GUIState& GetGUIState();
