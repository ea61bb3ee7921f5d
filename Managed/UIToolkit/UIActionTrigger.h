// The event that makes an animation or a tween control act, and whether a flagged event
// (hover, press, activate, select) with its value fires the chosen trigger.
#pragma once
#include <cstdint>

namespace UIToolkit {

enum class UIActionTrigger : int32_t {
    OnClick = 0, OnHover = 1, OnPress = 2, OnHoverTrue = 3, OnHoverFalse = 4, OnPressTrue = 5, OnPressFalse = 6,
    OnActivate = 7, OnActivateTrue = 8, OnActivateFalse = 9, OnDoubleClick = 10, OnSelect = 11, OnSelectTrue = 12, OnSelectFalse = 13
};

// A flagged event fires its either-value trigger, or the one for the value it carries.
inline bool TriggerFires(UIActionTrigger trigger, bool value, UIActionTrigger either, UIActionTrigger whenTrue, UIActionTrigger whenFalse) {
    return trigger == either || trigger == (value ? whenTrue : whenFalse);
}

}  // namespace UIToolkit
