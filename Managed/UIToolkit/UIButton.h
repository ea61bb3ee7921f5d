// A colour-tinted button that also shows a disabled colour: it is enabled exactly while its
// collider is, so the event camera stops reaching it when it is greyed out.
#pragma once
#include "Managed/UIToolkit/UIButtonColor.h"

namespace UIToolkit {

class UIButton final : public UIButtonColor {
    ORVEX_SCRIPT_CLASS(UIButton);
public:
    Color disabledColor;

    void ctor();
    bool get_isEnabled();
    // Turns the collider on or off and fades to the normal or the disabled colour.
    void set_isEnabled(bool value);

    void OnEnable() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;

private:
    void UpdateColor(bool shouldBeEnabled, bool immediate);
};

}  // namespace UIToolkit
