/*
 * Awake looks up the widget on the same object once, and Update pushes the public colour into it
 * through set_color, so the object must carry a widget by the time Awake runs. The colour starts
 * white.
 */
#include "Managed/UIToolkit/UIWidgetColorDriver.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIWidgetColorDriver::ctor() { color = OrvexEngine::Color::get_white(); }

void UIWidgetColorDriver::Awake() { widget = GetComponent<UIWidget>(); }

void UIWidgetColorDriver::Update() { widget->set_color(color); }

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIWidgetColorDriver, UIToolkit::kUIToolkitImage, "", "UIWidgetColorDriver") {
    c.field(ORVEX_FIELD(Private, widget)).field(ORVEX_FIELD(Public, color))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Update));
}
