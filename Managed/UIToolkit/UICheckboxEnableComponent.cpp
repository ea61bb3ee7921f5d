/*
 * Carries a checkbox's state to the target's enabled flag by one of two routes. Start subscribes a
 * delegate if the checkbox sits on the same object; otherwise the OnActivate message does the
 * work. usingCallback records the choice, which mutes the message and tells OnDestroy whether to
 * unsubscribe.
 */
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
    Subscribe(*cb, true);
}

// Removed from a checkbox that stays, it is called no more: once destroyed, the call would throw
// at every change and cut the announcement short.
void UICheckboxEnableComponent::OnDestroy() {
    ScriptRef<UICheckbox> cb = GetComponent<UICheckbox>();
    if (usingCallback && IsAlive(cb)) Subscribe(*cb, false);
}

// Combine and Remove return a new delegate and leave the old one alone, so the result must be
// stored back. Remove matches by target and method, so a freshly bound handler still finds the one
// added in Start.
void UICheckboxEnableComponent::Subscribe(UICheckbox& cb, bool add) {
    const auto callbacks = ScriptRef<System::Delegate>::FromObject(cb.onStateChange.Object());
    const auto apply = ScriptRef<System::Delegate>::FromObject(
        BindDelegate<UICheckbox::OnStateChange>(this, "OnActivateDelegate").Object());
    cb.onStateChange = ScriptRef<UICheckbox::OnStateChange>::FromObject(
        (add ? System::Delegate::Combine(callbacks, apply) : System::Delegate::Remove(callbacks, apply)).Object());
}

void UICheckboxEnableComponent::OnActivate(bool isActive) {
    if (!usingCallback) OnActivateDelegate(isActive);
}

void UICheckboxEnableComponent::OnActivateDelegate(bool isActive) {
    // A change that arrives while this component is disabled is dropped and not made up for later.
    if (get_enabled() && IsAlive(target)) target->set_enabled(inverse ? !isActive : isActive);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UICheckboxEnableComponent, UIToolkit::kUIToolkitImage, "", "UICheckboxEnableComponent") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, inverse)).field(ORVEX_FIELD(Private, usingCallback))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDestroy)).method(ORVEX_METHOD(Private, OnActivate), {"isActive"})
     .method(ORVEX_METHOD(Private, OnActivateDelegate), {"isActive"});
}
