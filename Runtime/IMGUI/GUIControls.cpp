#include "Runtime/IMGUI/GUIControls.h"

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/GUIStyle.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kKeyDown = 4;
constexpr uint32_t kRepaint = 7;
constexpr uint16_t kSpace = 32;
constexpr int kFocusNative = 0;

bool MouseInside(const GUIState& state, const Rectf& r) {
    const float* p = state.GetCurrentEvent().mousePosition;
    return r.x <= p[0] && p[0] < r.x + r.width && r.y <= p[1] && p[1] < r.y + r.height;
}

void Use(GUIState& state) { state.GetCurrentEvent().type = kGUIEventUsed; }

// The press-and-release rules a button and a toggle share; true when activated.
bool HandleClick(GUIState& state, const Rectf& rect, int controlID) {
    InputEvent& event = state.GetCurrentEvent();
    switch (state.GetEventTypeForControl(controlID)) {
        case kInputEventMouseDown:
            if (MouseInside(state, rect)) {
                state.SetHotControl(controlID);
                Use(state);
            }
            return false;
        case kInputEventMouseUp:
            if (state.GetHotControl() != controlID) return false;
            state.SetHotControl(0);
            Use(state);
            return MouseInside(state, rect);
        case kInputEventMouseDrag:
            if (state.GetHotControl() == controlID) Use(state);
            return false;
        case kKeyDown:
            if (event.character != kSpace || state.GetKeyboardControl() != controlID) return false;
            Use(state);
            return true;
        default: return false;
    }
}

}}  // namespace ::ORVEX_FILE_ID

void DoLabel(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle& style) {
    using namespace ORVEX_FILE_ID;
    if (state.GetCurrentEvent().type != kRepaint) return;
    style.Draw(state, rect, content, false, false, false, false);
    if (content.m_Tooltip.length() != 0 && MouseInside(state, rect) && state.IsMouseInsideVisibleRect())
        GUIStyle::SetHoverTooltip(state, content);
}

bool DoButton(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle& style) {
    using namespace ORVEX_FILE_ID;
    const int controlID = state.GetControlID(kButtonHint, kFocusNative);
    if (state.GetCurrentEvent().type == kRepaint) {
        style.Draw(state, rect, content, controlID, false);
        return false;
    }
    const bool clicked = HandleClick(state, rect, controlID);
    if (clicked) state.m_Changed = true;
    return clicked;
}

bool DoToggle(GUIState& state, const Rectf& rect, int controlID, bool value, const GUIContent& content,
              const GUIStyle& style) {
    using namespace ORVEX_FILE_ID;
    if (state.GetCurrentEvent().type == kRepaint) {
        style.Draw(state, rect, content, controlID, value);
        return value;
    }
    if (!HandleClick(state, rect, controlID)) return value;
    state.m_Changed = true;
    return !value;
}
