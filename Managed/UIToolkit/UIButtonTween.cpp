/*
 * Maps hover, press, click, activation and selection events to Play, which starts the target's
 * tweens that belong to tweenGroup. Play leaves the tweens it found in playedTweens, and Update
 * polls that array until the group has stopped, then may deactivate the target. The handlers do
 * nothing while the component is disabled, but Play itself makes no such check, so other code can
 * call it directly.
 */
#include "Managed/UIToolkit/UIButtonTween.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using T = UIActionTrigger;

void UIButtonTween::ctor() { playDirection = PlayDirection::Forward; }

void UIButtonTween::Start() {
    started = true;
    if (!IsAlive(tweenTarget)) tweenTarget = get_gameObject();
}

void UIButtonTween::OnEnable() {
    // The hover may have ended while the component was disabled, so the state is asked for again
    // rather than taken from highlighted.
    if (started && highlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

// Once per play: when every tween of the group has stopped, all in the disabling direction.
void UIButtonTween::Update() {
    if (disableMode == AnimationDisableMode::Never || !playedTweens) return;
    bool properDirection = true;
    for (int32_t i = 0; i < playedTweens->GetLength(); ++i) {
        ScriptRef<UITweener> tw = playedTweens->Get(i);
        // A tweener destroyed since the play has nothing left to finish.
        if (!IsAlive(tw) || tw->group != tweenGroup) continue;
        // One running tween of the group postpones the decision; playedTweens stays set, so the
        // next frame looks again.
        if (tw->get_enabled()) return;
        // Compared as plain numbers, so the tween directions and the disable modes have to share
        // their numbering.
        if (static_cast<int32_t>(tw->get_direction()) != static_cast<int32_t>(disableMode)) properDirection = false;
    }
    if (properDirection && IsAlive(tweenTarget)) UITools::SetActive(tweenTarget, false);
    // Dropping the array ends the watch until the next Play, whichever way the tweens ran.
    playedTweens = nullptr;
}

void UIButtonTween::OnHover(bool isOver) {
    if (!get_enabled()) return;
    if (TriggerFires(trigger, isOver, T::OnHover, T::OnHoverTrue, T::OnHoverFalse)) Play(isOver);
    highlighted = isOver;
}

void UIButtonTween::OnPress(bool isPressed) {
    if (get_enabled() && TriggerFires(trigger, isPressed, T::OnPress, T::OnPressTrue, T::OnPressFalse)) Play(isPressed);
}

void UIButtonTween::OnClick() {
    if (get_enabled() && trigger == T::OnClick) Play(true);
}

void UIButtonTween::OnDoubleClick() {
    if (get_enabled() && trigger == T::OnDoubleClick) Play(true);
}

void UIButtonTween::OnActivate(bool isActive) {
    if (get_enabled() && TriggerFires(trigger, isActive, T::OnActivate, T::OnActivateTrue, T::OnActivateFalse)) Play(isActive);
}

// Losing the selection plays forward too.
void UIButtonTween::OnSelect(bool isSelected) {
    if (get_enabled() && TriggerFires(trigger, isSelected, T::OnSelect, T::OnSelectTrue, T::OnSelectFalse)) Play(true);
}

void UIButtonTween::Play(bool forward) {
    ScriptRef<OrvexEngine::GameObject> go = IsAlive(tweenTarget) ? tweenTarget : ScriptRef<OrvexEngine::GameObject>(get_gameObject());
    if (!UITools::IsActive(go)) {
        // An inactive target is left alone unless the mode asks for activation first.
        if (enableMode != AnimationEnableMode::ActivateFirst) return;
        UITools::SetActive(go, true);
    }
    playedTweens = includeChildren ? go->GetComponentsInChildren<UITweener>() : go->GetComponents<UITweener>();
    if (playedTweens->GetLength() == 0) {
        // With no tween to wait for, the target is deactivated at once.
        if (disableMode != AnimationDisableMode::Never && IsAlive(tweenTarget)) UITools::SetActive(tweenTarget, false);
        return;
    }
    // Reverse flips the request, so a hover that ends plays forward. Toggle ignores the flag
    // altogether.
    if (playDirection == PlayDirection::Reverse) forward = !forward;
    bool activated = false;
    for (int32_t i = 0; i < playedTweens->GetLength(); ++i) {
        ScriptRef<UITweener> tw = playedTweens->Get(i);
        // An instant tweener finishes inside its play, and its listener may destroy this one or the rest.
        if (!IsAlive(tw) || tw->group != tweenGroup) continue;
        // A listener of an earlier tween may have deactivated the object; it is reactivated at
        // most once per play.
        if (!activated && !UITools::IsActive(go)) {
            activated = true;
            UITools::SetActive(go, true);
        }
        if (playDirection == PlayDirection::Toggle) tw->Toggle();
        else tw->Play(forward);
        // The call above may have destroyed this very tween, so it is checked again before its
        // fields are touched.
        if (!IsAlive(tw)) continue;
        if (resetOnPlay) tw->Reset();
        // The callback is assigned even when null, which clears an earlier one, whereas the
        // receiver and its message are replaced only when both are usable.
        tw->finishedCallback = finishedCallback;
        if (IsAlive(finishReceiver) && !System::String::IsNullOrEmpty(finishMessage)) {
            tw->finishReceiver = finishReceiver;
            tw->finishMessage = finishMessage;
        }
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonTween, UIToolkit::kUIToolkitImage, "", "UIButtonTween") {
    c.field(ORVEX_FIELD(Public, tweenTarget)).field(ORVEX_FIELD(Public, finishReceiver)).field(ORVEX_FIELD(Public, finishMessage))
     .field(ORVEX_FIELD(Public, finishedCallback)).field(ORVEX_FIELD(Private, playedTweens)).field(ORVEX_FIELD(Public, tweenGroup))
     .field(ORVEX_FIELD(Public, trigger)).field(ORVEX_FIELD(Public, playDirection)).field(ORVEX_FIELD(Public, resetOnPlay))
     .field(ORVEX_FIELD(Public, enableMode)).field(ORVEX_FIELD(Public, disableMode)).field(ORVEX_FIELD(Public, includeChildren))
     .field(ORVEX_FIELD(Private, started)).field(ORVEX_FIELD(Private, highlighted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"}).method(ORVEX_METHOD(Private, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Private, OnClick)).method(ORVEX_METHOD(Private, OnDoubleClick))
     .method(ORVEX_METHOD(Private, OnActivate), {"isActive"}).method(ORVEX_METHOD(Private, OnSelect), {"isSelected"})
     .method(ORVEX_METHOD(Public, Play), {"forward"});
}
