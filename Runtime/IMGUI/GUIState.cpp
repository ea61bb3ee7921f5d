/*
 * Keeps the state of the GUI call in progress: the current event, the script's control records,
 * the focus and the control names. GetControlID gives a control the same ID from pass to pass and,
 * on a key press, notes the neighbours of the focused control; NextKeyboardControl later turns
 * those notes into a tab move. The two event-type methods decide what a control gets to see of the
 * event.
 */
#include "Runtime/IMGUI/GUIState.h"

#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Text/NamedControlTable.h"

namespace { namespace ORVEX_FILE_ID {

// A range test, so it depends on the mouse types staying contiguous in the enum.
bool IsMouseType(int t) { return t >= int(kInputEventMouseDown) && t <= int(kInputEventMouseDrag); }
bool IsKeyboardRouted(int t) { return t == kInputEventKeyDown || t == kInputEventKeyUp || t == kInputEventScrollWheel; }
bool PassesWhileDisabled(int t) { return t == kInputEventRepaint || t == kInputEventLayout || t == kInputEventUsed; }
bool IsPress(int t) {
    return t == kInputEventMouseDown || t == kInputEventMouseUp || t == kInputEventDragUpdated || t == kInputEventDragPerform;
}

}}  // namespace ::ORVEX_FILE_ID

GUIState::GUIState() = default;
GUIState::~GUIState() = default;

// The copy follows the managed call, so it lands in whatever event m_CurrentEvent points to once
// that call has returned.
void GUIState::SetEvent(const InputEvent& event) {
    if (const ScriptingMethod* makeCurrent = GetCommonScriptingClasses().Method(kCommonMakeMasterEventCurrent)) {
        ScriptingInvocationNoArgs invocation(makeCurrent);
        invocation.Invoke();
    }
    *m_CurrentEvent = event;
}

// The caller hands the returned state to EndOnGUI, which lets OnGUI calls nest.
ObjectGUIState* GUIState::BeginOnGUI(ObjectGUIState& state) {
    ObjectGUIState* previous = m_ObjectState;
    m_ObjectState = &state;
    color = backgroundColor = contentColor = ColorRGBAf{1, 1, 1, 1};
    enabled = true;
    changed = false;
    depth = 1;
    state.ResetTabState();
    ++m_NestingCount;
    return previous;
}

void GUIState::EndOnGUI(ObjectGUIState* previous) {
    // A name or tooltip left pending must not carry over to the next script's controls.
    m_NextControlName.reset();
    m_MouseTooltip.reset();
    m_KeyboardTooltip.reset();
    m_ObjectState = previous;
    --m_NestingCount;
}

int GUIState::GetControlID(int hint, int focusType, const Rectf* rect) {
    if (m_ObjectState == nullptr) return GetPermanentControlID();
    const int type = int(m_CurrentEvent->type);
    int result = -1;
    if (type != kInputEventUsed) {
        ObjectGUIState& state = *m_ObjectState;
        const bool keyboard = focusType != kGUIFocusNative && focusType != kGUIFocusPassive;
        ControlIDRecord* record = nullptr;
        // Searches forward from the cursor only, so IDs stay stable while controls come in the
        // same order. With hints 10, 20, 30, asking for 20 first passes over 10; asking for 10
        // afterwards finds nothing and appends a record with a new ID.
        for (size_t i = size_t(state.cursor); i < state.ids.size(); ++i) {
            if (state.ids[i].hint != hint) continue;
            state.cursor = int32_t(i + 1);
            if (state.ids[i].id != 0) record = &state.ids[i];
            break;
        }
        if (record == nullptr) {
            ControlIDRecord added;
            added.hint = hint;
            added.id = GetPermanentControlID();
            added.keyboard = keyboard ? 1 : 0;
            state.ids.push_back(added);
            state.cursor = int32_t(state.ids.size());
            record = &state.ids.back();
        }
        result = record->id;
        if (type == kInputEventKeyDown && enabled && keyboard) {
            // Starting in phase 1 with controls 5, 6, 7 and focus on 6: 5 becomes first and
            // previous, 6 moves to phase 2, 7 becomes next and ends in phase 3. The last field
            // follows every control, so it ends as 7.
            if (state.tabPhase == 1) {
                if (state.first == -1) state.first = result;
                if (result == m_KeyboardControl) {
                    state.tabPhase = 2;
                    state.hasFocus = 1;
                } else {
                    state.previous = result;
                }
            } else if (state.tabPhase == 2) {
                state.next = result;
                state.tabPhase = 3;
            }
            state.last = result;
        }
        if (rect != nullptr && type != kInputEventLayout && keyboard) record->rect = *rect;
    }
    NameHandedOutControl(result, focusType);
    return result;
}

int GUIState::GetFilteredEventType(const InputEvent& event) const {
    using namespace ORVEX_FILE_ID;
    const int t = int(event.type);
    if (!enabled) return PassesWhileDisabled(t) ? t : int(kInputEventIgnore);
    if (m_ClipState.GetMouseInside()) return t;
    return IsPress(t) ? int(kInputEventIgnore) : t;
}

// While a control is hot, input outside the clip area is kept from the others: with 7 hot, a mouse
// up there reaches 7 and control 8 gets ignore. Key and scroll events also reach the focused
// control.
int GUIState::GetEventTypeForControl(const InputEvent& event, int controlID) const {
    using namespace ORVEX_FILE_ID;
    const int t = int(event.type);
    const int hot = m_IDState.hotControl;
    if (hot == 0) return GetFilteredEventType(event);
    const bool keyboardRouted = IsKeyboardRouted(t);
    if (!keyboardRouted && !IsMouseType(t)) return t;
    if (!enabled) return kInputEventIgnore;
    if (m_ClipState.GetMouseInside() || controlID == hot) return t;
    return keyboardRouted && controlID == m_KeyboardControl ? t : int(kInputEventIgnore);
}

// Steps inside the focused state first, then goes round the others and wraps. With two states and
// focus on the last control of the first, forward starts at index 1 and, if that has no controls,
// returns to the first of index 0. The result is 0 when no state has a keyboard control.
int GUIState::NextKeyboardControl(const std::vector<ObjectGUIState*>& states, bool forward) const {
    const int count = int(states.size());
    if (count == 0) return 0;
    int focused = -1;
    for (int i = 0; i < count && focused < 0; ++i)
        if (states[i]->hasFocus) focused = i;
    if (forward) {
        if (focused >= 0 && states[focused]->next != -1) return states[focused]->next;
        const int start = focused >= 0 ? (focused + 1) % count : 0;
        for (int k = 0; k < count; ++k)
            if (const int first = states[(start + k) % count]->first; first != -1) return first;
        return 0;
    }
    if (focused >= 0 && states[focused]->previous != -1) return states[focused]->previous;
    const int start = focused >= 0 ? (focused + count - 1) % count : count - 1;
    // Adding count keeps the remainder from going negative: start 0, k 1, count 2 gives 1.
    for (int k = 0; k < count; ++k)
        if (const int last = states[(start - k + count) % count]->last; last != -1) return last;
    return 0;
}

void GUIState::NameHandedOutControl(int controlID, int focusType) {
    // A passive control leaves the name pending for the next control that can take it.
    if (m_ObjectState == nullptr || focusType == kGUIFocusPassive || !m_NextControlName) return;
    if (!m_NamedControls) m_NamedControls = std::make_unique<NamedControlTable>();
    const GUIWindow* window = m_Windows ? m_Windows->current : nullptr;
    m_NamedControls->SetNamedControl(*m_NextControlName, controlID, window != nullptr ? window->id : -1);
    m_NextControlName.reset();
}

std::string GUIState::GetNameOfFocusedControl() const {
    return m_NamedControls ? m_NamedControls->GetNameOfControl(m_KeyboardControl) : std::string();
}

// An unknown name clears the keyboard focus and passes -1, the same value recorded for controls
// outside any window.
void GUIState::FocusControl(const std::string& name) {
    const std::optional<NamedControl> found = m_NamedControls ? m_NamedControls->FindNamedControl(name) : std::nullopt;
    m_KeyboardControl = found ? found->controlID : 0;
    FocusWindow(*this, found ? found->windowID : -1);
}

GUIState& GetGUIState() { return GetGUIManager().GetState(); }
