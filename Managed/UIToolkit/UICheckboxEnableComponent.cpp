#include "Managed/UIToolkit/UICheckboxEnableComponent.h"

#include "Managed/UIToolkit/UICheckbox.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UICheckboxEnableComponent::Start() {
    ScriptRef<UICheckbox> cb = GetComponent<UICheckbox>();
    if (!IsAlive(cb)) return;
    usingCallback = true;
    ScriptRef<UICheckbox::OnStateChange> apply = BindDelegate<UICheckbox::OnStateChange>(this, "OnActivateDelegate");
    cb->onStateChange = ScriptRef<UICheckbox::OnStateChange>::FromObject(
        System::Delegate::Combine(ScriptRef<System::Delegate>::FromObject(cb->onStateChange.Object()),
                                  ScriptRef<System::Delegate>::FromObject(apply.Object()))
            .Object());
}

void UICheckboxEnableComponent::OnActivate(bool isActive) {
    if (!usingCallback) OnActivateDelegate(isActive);
}

void UICheckboxEnableComponent::OnActivateDelegate(bool isActive) {
    if (get_enabled() && IsAlive(target)) target->set_enabled(inverse ? !isActive : isActive);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UICheckboxEnableComponent, UIToolkit::kUIToolkitImage, "", "UICheckboxEnableComponent") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, inverse)).field(ORVEX_FIELD(Private, usingCallback))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnActivate), {"isActive"})
     .method(ORVEX_METHOD(Private, OnActivateDelegate), {"isActive"});
}
