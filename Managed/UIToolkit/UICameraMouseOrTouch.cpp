/*
 * Gives a pointer record its starting values and registers it with the script runtime as a class
 * nested in UICamera.
 */
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// ClickMode::Always is 1, not the zero value None, so it must be set here for a release on a fresh
// pointer to count as a click.
void UIToolkit::UICamera::MouseOrTouch::ctor() {
    clickMode = ClickMode::Always;
    isNew = true;
}

ORVEX_REGISTER(UIToolkit::UICamera::MouseOrTouch, UIToolkit::kUIToolkitImage, "", "MouseOrTouch") {
    c.nestedIn<UIToolkit::UICamera>()
     .field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, delta)).field(ORVEX_FIELD(Public, totalDelta))
     .field(ORVEX_FIELD(Public, pressCamera)).field(ORVEX_FIELD(Public, over)).field(ORVEX_FIELD(Public, pressed))
     .field(ORVEX_FIELD(Public, dragged)).field(ORVEX_FIELD(Public, lastClickTime)).field(ORVEX_FIELD(Public, clickMode))
     .field(ORVEX_FIELD(Public, isNew)).field(ORVEX_FIELD(Public, pressActive)).field(ORVEX_FIELD(Public, dragActive))
     .ctor(ORVEX_METHOD(Public, ctor));
}
