/*
 * Keeps a checked state, alone or as one of a radio group, and announces its changes. Clicks go
 * through set_isChecked, which may refuse to clear a group member, and then to Set, which makes
 * the change. Before Start, Set merely records and shows the state; Start then replays it as a
 * real change, so listeners hear the initial value. From then on a change updates the state and
 * the check sprite, calls the delegate, messages the receiver and plays the animation, in that
 * order.
 */
#include "Managed/UIToolkit/UICheckbox.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/TweenAlpha.h"
#include "Managed/UIToolkit/UICurrentScope.h"
#include "Managed/UIToolkit/UIReentryGuard.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UICheckbox::ctor() {
    functionName = "OnActivate"_s;
    startsChecked = true;
    isChecked = true;
}

bool UICheckbox::get_isChecked() { return isChecked; }

void UICheckbox::set_isChecked(bool value) {
    // In a started group without optionCanBeNone, a request to uncheck is ignored: clicking the
    // checked box passes false and nothing happens. Such a box goes off when another member is
    // checked, because that calls Set directly.
    if (!IsAlive(radioButtonRoot) || value || optionCanBeNone || !started) Set(value);
}

void UICheckbox::Awake() {
    cachedTransform = get_transform();
    if (IsAlive(checkSprite)) checkSprite->set_alpha(startsChecked ? 1.0f : 0.0f);
    if (optionIsGroupMember) {
        // Cleared once converted into a radioButtonRoot; a root that is already set is kept.
        optionIsGroupMember = false;
        if (!IsAlive(radioButtonRoot)) radioButtonRoot = cachedTransform->get_parent();
    }
}

// The state differs from the start state, so the whole change runs once, announced.
void UICheckbox::Start() {
    if (!IsAlive(eventReceiver)) eventReceiver = get_gameObject();
    isChecked = !startsChecked;
    // Must precede Set, which would otherwise take its recording branch and announce nothing.
    started = true;
    Set(startsChecked);
}

// A click that the announcement itself sends here (a receiver that is the own object and a message
// named "OnClick") would toggle the box again and announce again without end.
void UICheckbox::OnClick() {
    if (get_enabled() && !announcing) set_isChecked(!get_isChecked());
}

// The other members of a group go off first, each announcing false; then this one announces.
void UICheckbox::Set(bool state) {
    // startsChecked is written too, because Start derives the state from it and would otherwise
    // undo a change made earlier.
    if (!started) {
        isChecked = state;
        startsChecked = state;
        ShowCheck(state, true);
        return;
    }
    if (isChecked == state) return;
    if (IsAlive(radioButtonRoot) && state) {
        auto boxes = radioButtonRoot->GetComponentsInChildren<UICheckbox>(true);
        for (int32_t i = 0; i < boxes->GetLength(); ++i) {
            ScriptRef<UICheckbox> cb = boxes->Get(i);
            // Boxes under the same root that name a different radioButtonRoot belong to another
            // group and are left alone. A member that is already off returns without announcing,
            // and one not yet started records false, so it will start unchecked.
            if (cb.Get() != this && cb->radioButtonRoot == radioButtonRoot) cb->Set(false);
        }
    }
    // Stored before the announcement, so a handler that reads get_isChecked sees the new value.
    isChecked = state;
    ShowCheck(state, instantTween);
    {
        // The flag holds back OnClick alone; a handler may still change the box through
        // set_isChecked.
        UIReentryGuard guard(announcing);
        UICurrentScope<UICheckbox> named(current, this);
        if (onStateChange) onStateChange->Invoke(state);
        if (IsAlive(eventReceiver) && !System::String::IsNullOrEmpty(functionName))
            eventReceiver->SendMessage(functionName, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &state),
                                       OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
    if (IsAlive(checkAnimation)) ActiveAnimation::Play(checkAnimation, state ? PlayDirection::Forward : PlayDirection::Reverse);
}

// Changes made before Start, or with instantTween set, jump to the final alpha; others fade to it
// with a 0.15 tween.
void UICheckbox::ShowCheck(bool state, bool instant) {
    if (!IsAlive(checkSprite)) return;
    const float alpha = state ? 1.0f : 0.0f;
    if (instant) checkSprite->set_alpha(alpha);
    else TweenAlpha::Begin(checkSprite->get_gameObject(), 0.15f, alpha);
}

}  // namespace UIToolkit

// OnClick has no caller in this code and is reached as a message, so it has to stay registered.
ORVEX_REGISTER(UIToolkit::UICheckbox, UIToolkit::kUIToolkitImage, "", "UICheckbox") {
    c.field(ORVEX_FIELD(Public, current))
     .field(ORVEX_FIELD(Public, checkSprite)).field(ORVEX_FIELD(Public, checkAnimation)).field(ORVEX_FIELD(Public, radioButtonRoot))
     .field(ORVEX_FIELD(Public, eventReceiver)).field(ORVEX_FIELD(Public, functionName)).field(ORVEX_FIELD(Public, onStateChange))
     .field(ORVEX_FIELD(Private, cachedTransform)).field(ORVEX_FIELD(Public, instantTween)).field(ORVEX_FIELD(Public, startsChecked))
     .field(ORVEX_FIELD(Public, optionCanBeNone)).field(ORVEX_FIELD(Public, optionIsGroupMember))
     .field(ORVEX_FIELD(Private, isChecked)).field(ORVEX_FIELD(Private, started)).field(ORVEX_FIELD(Private, announcing))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_isChecked)).method(ORVEX_METHOD(Public, set_isChecked), {"value"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnClick));
}
