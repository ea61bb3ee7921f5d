/*
 * Turns hover, press and enable events into a sprite name on the target. The collider's enabled
 * flag is the only store of the enabled state, so UpdateImage reads it afresh, along with the
 * camera's hover state, whenever the image has to be worked out again.
 */
#include "Managed/UIToolkit/UIImageButton.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Object;

bool UIImageButton::get_isEnabled() {
    ScriptRef<OrvexEngine::Collider> col = get_collider();
    // Without a collider the button counts as disabled, and UpdateImage shows disabledSprite.
    return Object::op_Implicit(col) && col->get_enabled();
}

void UIImageButton::set_isEnabled(bool value) {
    ScriptRef<OrvexEngine::Collider> col = get_collider();
    // An unchanged value returns early, leaving the present image, such as the pressed one, in
    // place.
    if (!Object::op_Implicit(col) || col->get_enabled() == value) return;
    col->set_enabled(value);
    UpdateImage();
}

void UIImageButton::Awake() {
    // A target assigned beforehand is kept; the search only fills an empty one.
    if (!Object::op_Implicit(target)) target = GetComponentInChildren<UISprite>();
}

void UIImageButton::OnEnable() { UpdateImage(); }

void UIImageButton::UpdateImage() {
    if (!Object::op_Implicit(target)) return;
    if (!get_isEnabled()) Show(disabledSprite);
    else Show(UICamera::IsHovered(get_gameObject()) ? hoverSprite : normalSprite);
}

void UIImageButton::OnHover(bool isOver) {
    if (get_isEnabled() && Object::op_Implicit(target)) Show(isOver ? hoverSprite : normalSprite);
}

void UIImageButton::OnPress(bool pressed) {
    // Release goes back to hover or normal depending on where the pointer is now.
    if (!pressed) UpdateImage();
    else if (Object::op_Implicit(target)) Show(pressedSprite);
}

// Does not test the target, so callers must have done so.
void UIImageButton::Show(const ScriptRef<ScriptString>& spriteName) {
    target->set_spriteName(spriteName);
    target->MakePixelPerfect();
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIImageButton, UIToolkit::kUIToolkitImage, "", "UIImageButton") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, normalSprite)).field(ORVEX_FIELD(Public, hoverSprite))
     .field(ORVEX_FIELD(Public, pressedSprite)).field(ORVEX_FIELD(Public, disabledSprite))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, get_isEnabled)).method(ORVEX_METHOD(Public, set_isEnabled), {"value"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"}).method(ORVEX_METHOD(Private, OnPress), {"pressed"});
}
