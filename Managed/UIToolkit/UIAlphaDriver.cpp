/*
 * Pushes one alpha value into a widget and a panel, both looked up once in Awake and written again
 * on each update.
 */
#include "Managed/UIToolkit/UIAlphaDriver.h"

#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

// Starts opaque, so adding the component does not hide its object.
void UIAlphaDriver::ctor() { alpha = 1.0f; }

void UIAlphaDriver::Awake() {
    widget = GetComponent<UIWidget>();
    panel = GetComponent<UIPanel>();
    // Applied here as well, so the alpha is set before the first Update.
    Apply();
}

void UIAlphaDriver::Update() { Apply(); }

// Both setters ignore an unchanged value.
void UIAlphaDriver::Apply() {
    // Either target may be absent, or destroyed after Awake, and the other is still driven.
    if (IsAlive(widget)) widget->set_alpha(alpha);
    if (IsAlive(panel)) panel->set_alpha(alpha);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIAlphaDriver, UIToolkit::kUIToolkitImage, "", "UIAlphaDriver") {
    c.field(ORVEX_FIELD(Private, widget)).field(ORVEX_FIELD(Private, panel)).field(ORVEX_FIELD(Public, alpha))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Update));
}
