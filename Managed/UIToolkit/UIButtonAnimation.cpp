/*
 * Turns pointer, selection and activation events into plays of one animation clip. Each handler
 * checks that the component is enabled and that the event fits the trigger, then calls Play with a
 * direction. Play finds the target, starts the clip through ActiveAnimation and hands the finish
 * callback and message to the object it gets back.
 */
#include "Managed/UIToolkit/UIButtonAnimation.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using T = UIActionTrigger;

void UIButtonAnimation::ctor() { playDirection = PlayDirection::Forward; }

void UIButtonAnimation::Start() { started = true; }

void UIButtonAnimation::OnEnable() {
    // Hover events are ignored while the component is disabled, so the pointer may have left
    // unnoticed; asking the camera again corrects the stale flag.
    if (started && highlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

void UIButtonAnimation::OnHover(bool isOver) {
    if (!get_enabled()) return;
    if (TriggerFires(trigger, isOver, T::OnHover, T::OnHoverTrue, T::OnHoverFalse)) Play(isOver);
    // Recorded even when the trigger is another event, because OnEnable relies on it.
    highlighted = isOver;
}

void UIButtonAnimation::OnPress(bool isPressed) {
    if (get_enabled() && TriggerFires(trigger, isPressed, T::OnPress, T::OnPressTrue, T::OnPressFalse)) Play(isPressed);
}

void UIButtonAnimation::OnClick() {
    if (get_enabled() && trigger == T::OnClick) Play(true);
}

void UIButtonAnimation::OnDoubleClick() {
    if (get_enabled() && trigger == T::OnDoubleClick) Play(true);
}

void UIButtonAnimation::OnActivate(bool isActive) {
    if (get_enabled() && TriggerFires(trigger, isActive, T::OnActivate, T::OnActivateTrue, T::OnActivateFalse)) Play(isActive);
}

// Losing the selection plays forward too.
void UIButtonAnimation::OnSelect(bool isSelected) {
    if (get_enabled() && TriggerFires(trigger, isSelected, T::OnSelect, T::OnSelectTrue, T::OnSelectFalse)) Play(true);
}

void UIButtonAnimation::Play(bool forward) {
    // The animation found is kept in target, so later plays search again only if it has been
    // destroyed.
    if (!IsAlive(target)) target = GetComponentInChildren<OrvexEngine::Animation>();
    if (!IsAlive(target)) return;
    // Leaves the selection alone when another object holds it.
    if (clearSelection && UICamera::get_selectedObject() == get_gameObject()) UICamera::set_selectedObject(nullptr);
    // Reverses by negating the number behind the enum: 1 becomes -1, and 0 stays 0. Changing the
    // enum's values would break this.
    const PlayDirection dir = forward ? playDirection : static_cast<PlayDirection>(-static_cast<int32_t>(playDirection));
    ScriptRef<ActiveAnimation> anim = ActiveAnimation::Play(target, clipName, dir, enableMode, disableMode);
    if (!anim) return;
    if (resetOnPlay) anim->Reset();
    // Assigned even when empty, so a callback set on the same object by an earlier play does not
    // stay.
    anim->finishedCallback = finishedCallback;
    if (IsAlive(finishReceiver) && !System::String::IsNullOrEmpty(finishMessage)) {
        anim->finishReceiver = finishReceiver;
        anim->finishMessage = finishMessage;
    } else {
        // Clears a receiver from an earlier play, which would otherwise stay set next to its old
        // message.
        anim->finishReceiver = nullptr;
    }
}

}  // namespace UIToolkit

// The event handlers are registered as private, although C++ declares them public.
ORVEX_REGISTER(UIToolkit::UIButtonAnimation, UIToolkit::kUIToolkitImage, "", "UIButtonAnimation") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, clipName)).field(ORVEX_FIELD(Public, finishReceiver))
     .field(ORVEX_FIELD(Public, finishMessage)).field(ORVEX_FIELD(Public, finishedCallback)).field(ORVEX_FIELD(Public, trigger))
     .field(ORVEX_FIELD(Public, playDirection)).field(ORVEX_FIELD(Public, resetOnPlay)).field(ORVEX_FIELD(Public, clearSelection))
     .field(ORVEX_FIELD(Public, enableMode)).field(ORVEX_FIELD(Public, disableMode))
     .field(ORVEX_FIELD(Private, started)).field(ORVEX_FIELD(Private, highlighted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"}).method(ORVEX_METHOD(Private, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Private, OnClick)).method(ORVEX_METHOD(Private, OnDoubleClick))
     .method(ORVEX_METHOD(Private, OnActivate), {"isActive"}).method(ORVEX_METHOD(Private, OnSelect), {"isSelected"});
}
