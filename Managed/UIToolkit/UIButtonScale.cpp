/*
 * Eases a target's local scale between rest, hover and pressed sizes as OnHover and OnPress
 * arrive. Start records the rest scale once, and both handlers run it first if needed, because
 * every scale they aim for is a multiple of that value. OnDisable snaps the target back to rest,
 * and OnEnable asks UICamera afresh whether the pointer is still over the object.
 */
#include "Managed/UIToolkit/UIButtonScale.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIButtonScale::ctor() {
    hover = Vector3(1.1f, 1.1f, 1.1f);
    pressed = Vector3(1.05f, 1.05f, 1.05f);
    duration = 0.2f;
}

void UIButtonScale::Start() {
    // A handler may have run this already; recording again could take a half-tweened scale for the
    // rest scale.
    if (started) return;
    started = true;
    if (!IsAlive(tweenTarget)) tweenTarget = get_transform();
    restValue = tweenTarget->get_localScale();
}

void UIButtonScale::OnEnable() {
    if (started && highlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

void UIButtonScale::OnDisable() {
    if (!started || !IsAlive(tweenTarget)) return;
    ScriptRef<TweenScale> tc = tweenTarget->GetComponent<TweenScale>();
    if (!IsAlive(tc)) return;
    // Rest is written directly, since the tween is switched off next and would not get there
    // itself.
    tc->set_scale(restValue);
    tc->set_enabled(false);
}

void UIButtonScale::OnPress(bool isPressed) {
    if (!get_enabled()) return;
    if (!started) Start();
    // Factors multiply per axis: with a rest scale of 2, a press aims for 2.1 and a release for
    // 2.2 while hovered, otherwise 2.
    TweenTo(isPressed ? Vector3::Scale(restValue, pressed) : UICamera::IsHovered(get_gameObject()) ? Vector3::Scale(restValue, hover) : restValue);
}

void UIButtonScale::OnHover(bool isOver) {
    if (!get_enabled()) return;
    if (!started) Start();
    TweenTo(isOver ? Vector3::Scale(restValue, hover) : restValue);
    highlighted = isOver;
}

void UIButtonScale::TweenTo(Vector3 scale) {
    if (!IsAlive(tweenTarget)) return;
    TweenScale::Begin(tweenTarget->get_gameObject(), duration, scale)->easing = UITweener::Easing::EaseInOut;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonScale, UIToolkit::kUIToolkitImage, "", "UIButtonScale") {
    c.field(ORVEX_FIELD(Public, tweenTarget)).field(ORVEX_FIELD(Public, hover)).field(ORVEX_FIELD(Public, pressed))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Private, restValue)).field(ORVEX_FIELD(Private, started))
     .field(ORVEX_FIELD(Private, highlighted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"});
}
