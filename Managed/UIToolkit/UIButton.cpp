/*
 * Adds an enabled state to the tinting of UIButtonColor and keeps it in the collider, not in a
 * field of its own. Hover and press go on to the base class while the collider is alive and on;
 * otherwise they stop here. A change of state fades between the normal and the disabled colour.
 */
#include "Managed/UIToolkit/UIButton.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIButton::ctor() {
    UIButtonColor::ctor();
    disabledColor = Color::get_gray();
}

bool UIButton::get_isEnabled() {
    ScriptRef<OrvexEngine::Collider> col = get_collider();
    return IsAlive(col) && col->get_enabled();
}

void UIButton::set_isEnabled(bool value) {
    ScriptRef<OrvexEngine::Collider> col = get_collider();
    // Setting the state it already has starts no new fade, and without a live collider there is
    // nothing to switch.
    if (!IsAlive(col) || col->get_enabled() == value) return;
    col->set_enabled(value);
    UpdateColor(value, false);
}

void UIButton::OnEnable() {
    if (get_isEnabled()) UIButtonColor::OnEnable();
    else UpdateColor(false, true);
}

void UIButton::OnHover(bool isOver) {
    if (get_isEnabled()) UIButtonColor::OnHover(isOver);
}

void UIButton::OnPress(bool isPressed) {
    if (get_isEnabled()) UIButtonColor::OnPress(isPressed);
}

// Marked started before the initialisation, so that its own enable call recurses only once.
void UIButton::UpdateColor(bool shouldBeEnabled, bool immediate) {
    if (!IsAlive(tweenTarget)) return;
    if (!started) {
        started = true;
        Init();
    }
    // Read after Init, which captures the normal colour that an enabled button returns to.
    const Color c = shouldBeEnabled ? get_defaultColor() : disabledColor;
    ScriptRef<TweenColor> tc = TweenColor::Begin(tweenTarget, 0.15f, c);
    if (!immediate) return;
    // Jumps to the end colour and stops the tween, so that no 0.15 second fade shows.
    tc->set_color(c);
    tc->set_enabled(false);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButton, UIToolkit::kUIToolkitImage, "", "UIButton") {
    c.field(ORVEX_FIELD(Public, disabledColor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_isEnabled)).method(ORVEX_METHOD(Public, set_isEnabled), {"value"})
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnHover), {"isOver"})
     .method(ORVEX_METHOD(Public, OnPress), {"isPressed"});
}
