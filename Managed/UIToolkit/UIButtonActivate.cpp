/*
 * Puts the target into one fixed state on a click, true unless changed, so a second click asks for
 * the same state again and does not toggle; a disabled component ignores the click.
 */
#include "Managed/UIToolkit/UIButtonActivate.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIButtonActivate::ctor() { state = true; }

void UIButtonActivate::OnClick() {
    if (get_enabled() && IsAlive(target)) UITools::SetActive(target, state);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonActivate, UIToolkit::kUIToolkitImage, "", "UIButtonActivate") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, state))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnClick));
}
