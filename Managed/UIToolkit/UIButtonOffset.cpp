/*
 * Slides a target between its rest position, a hover offset and a pressed offset. Start records
 * the rest position once, and the handlers call it themselves if an event arrives first. Disabling
 * puts the target back to rest, and enabling refreshes a hover that was active before.
 */
#include "Managed/UIToolkit/UIButtonOffset.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIButtonOffset::ctor() {
    // Two units right and two down: a target resting at (10, 5, 0) is pressed to (12, 3, 0).
    pressed = Vector3(2.0f, -2.0f, 0.0f);
    duration = 0.2f;
}

void UIButtonOffset::Start() {
    if (started) return;
    started = true;
    if (!IsAlive(tweenTarget)) tweenTarget = get_transform();
    // Offsets are added to this value and not to the current position, so events in mid-tween do
    // not add up and move the target away.
    restValue = tweenTarget->get_localPosition();
}

void UIButtonOffset::OnEnable() {
    if (started && highlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

void UIButtonOffset::OnDisable() {
    if (!started || !IsAlive(tweenTarget)) return;
    ScriptRef<TweenPosition> tc = tweenTarget->GetComponent<TweenPosition>();
    if (!IsAlive(tc)) return;
    // Moves to rest directly, since the tween is switched off next and could not finish the way
    // back.
    tc->set_position(restValue);
    tc->set_enabled(false);
}

void UIButtonOffset::OnPress(bool isPressed) {
    if (!get_enabled()) return;
    if (!started) Start();
    // A release over the object goes to the hover position, elsewhere to rest.
    TweenTo(isPressed ? restValue + pressed : UICamera::IsHovered(get_gameObject()) ? restValue + hover : restValue);
}

void UIButtonOffset::OnHover(bool isOver) {
    if (!get_enabled()) return;
    if (!started) Start();
    TweenTo(isOver ? restValue + hover : restValue);
    highlighted = isOver;
}

void UIButtonOffset::TweenTo(Vector3 pos) {
    // The target may have been destroyed since Start chose it.
    if (!IsAlive(tweenTarget)) return;
    TweenPosition::Begin(tweenTarget->get_gameObject(), duration, pos)->easing = UITweener::Easing::EaseInOut;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonOffset, UIToolkit::kUIToolkitImage, "", "UIButtonOffset") {
    c.field(ORVEX_FIELD(Public, tweenTarget)).field(ORVEX_FIELD(Public, hover)).field(ORVEX_FIELD(Public, pressed))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Private, restValue)).field(ORVEX_FIELD(Private, started))
     .field(ORVEX_FIELD(Private, highlighted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"});
}
