/*
 * Runs labels, buttons and toggles against the GUI state's current event: a repaint draws through
 * the style calls, and other events go to shared activation rules for buttons and toggles. A press
 * makes the control hot, and the release that follows decides whether it activated. Handled events
 * are marked as used so that later controls pass over them.
 */
#include "Runtime/IMGUI/GUIControls.h"

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyleCalls.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kButtonHint = 2001146706;
constexpr uint16_t kSpace = 32;

Vector2f MousePosition(const InputEvent& event) { return Vector2f(event.mousePosition[0], event.mousePosition[1]); }

// The button's rules for control `id`: whether it activated in this event.
bool HandleActivation(GUIState& state, const Rectf& rect, int id) {
    InputEvent& event = state.GetCurrentEvent();
    const bool inside = GUIRectContains(rect, MousePosition(event));
    switch (state.GetEventTypeForControl(event, id)) {
        case kInputEventMouseDown:
            if (inside) {
                state.SetHotControl(id);
                event.type = kInputEventUsed;
            }
            return false;
        case kInputEventMouseUp:
            // Only the control that took the press reacts to the release. Letting go outside still
            // clears the hot control and uses the event, but returns false and leaves changed
            // alone.
            if (state.GetHotControl() != id) return false;
            state.SetHotControl(0);
            event.type = kInputEventUsed;
            if (inside) state.changed = true;
            return inside;
        case kInputEventMouseDrag:
            if (state.GetHotControl() == id) event.type = kInputEventUsed;
            return false;
        case kInputEventKeyDown:
            // Space activates on key down, wherever the pointer is, but only with keyboard focus.
            if (event.character != kSpace || state.GetKeyboardControl() != id) return false;
            event.type = kInputEventUsed;
            state.changed = true;
            return true;
        default:
            return false;
    }
}

void DrawWithID(GUIState& state, const GUIStyle* style, const Rectf& rect, const GUIContent& content, int id, bool on) {
    if (style != nullptr && GetGUIStyleCalls().drawWithControlID) GetGUIStyleCalls().drawWithControlID(*style, state, rect, content, id, on);
}

}}  // namespace ::ORVEX_FILE_ID

void DoLabel(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle* style) {
    const InputEvent& event = state.GetCurrentEvent();
    if (event.type != kInputEventRepaint) return;
    if (style != nullptr && GetGUIStyleCalls().draw) GetGUIStyleCalls().draw(*style, state, rect, content, false, false, false, false);
    const Vector2f mouse = ORVEX_FILE_ID::MousePosition(event);
    // The pointer must also be in the visible area: a label scrolled out of view may have a rect
    // under the pointer, yet shows no tooltip.
    if (content.m_Tooltip.length() != 0 && GUIRectContains(rect, mouse) && GUIRectContains(state.GetClipState().GetVisibleRect(), mouse))
        state.SetMouseTooltip(content.m_Tooltip);
}

bool DoButton(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle* style) {
    // Requested before the event type is examined, so repaints and input events alike ask for an
    // ID.
    const int id = state.GetControlID(ORVEX_FILE_ID::kButtonHint, kGUIFocusNative, &rect);
    if (state.GetEventTypeForControl(state.GetCurrentEvent(), id) == kInputEventRepaint) {
        ORVEX_FILE_ID::DrawWithID(state, style, rect, content, id, false);
        return false;
    }
    return ORVEX_FILE_ID::HandleActivation(state, rect, id);
}

bool DoToggle(GUIState& state, const Rectf& rect, int controlID, bool value, const GUIContent& content, const GUIStyle* style) {
    if (state.GetEventTypeForControl(state.GetCurrentEvent(), controlID) == kInputEventRepaint) {
        ORVEX_FILE_ID::DrawWithID(state, style, rect, content, controlID, value);
        return value;
    }
    // Activation flips the value: on becomes off, and any other event returns it unchanged.
    return ORVEX_FILE_ID::HandleActivation(state, rect, controlID) ? !value : value;
}
