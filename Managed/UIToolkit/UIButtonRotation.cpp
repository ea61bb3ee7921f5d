/*
 * Rotates a target between its rest rotation and the hover and pressed turns, which are composed
 * with the rest rotation on each event. Start must record that rotation before the first tween, so
 * early events call it first. Disabling restores it, and enabling asks the camera again about a
 * hover that was active.
 */
#include "Managed/UIToolkit/UIButtonRotation.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenRotation.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

// The angles get no default here, unlike the duration.
void UIButtonRotation::ctor() { duration = 0.2f; }

void UIButtonRotation::Start() {
    if (started) return;
    started = true;
    if (!IsAlive(tweenTarget)) tweenTarget = get_transform();
    // Taken once and local to the parent, so the parent can turn without making this value stale.
    restValue = tweenTarget->get_localRotation();
}

void UIButtonRotation::OnEnable() {
    if (started && highlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

void UIButtonRotation::OnDisable() {
    if (!started || !IsAlive(tweenTarget)) return;
    ScriptRef<TweenRotation> tc = tweenTarget->GetComponent<TweenRotation>();
    if (!IsAlive(tc)) return;
    tc->set_rotation(restValue);
    tc->set_enabled(false);
}

void UIButtonRotation::OnPress(bool isPressed) {
    if (!get_enabled()) return;
    if (!started) Start();
    // The extra turn is the right-hand factor, so it acts in the axes of the rested target;
    // swapping the factors would change the result. A rest of 90 degrees about z with a pressed
    // turn of 10 about z gives 100.
    TweenTo(isPressed ? restValue * Quaternion::Euler(pressed) : UICamera::IsHovered(get_gameObject()) ? restValue * Quaternion::Euler(hover) : restValue);
}

void UIButtonRotation::OnHover(bool isOver) {
    if (!get_enabled()) return;
    if (!started) Start();
    TweenTo(isOver ? restValue * Quaternion::Euler(hover) : restValue);
    // Written after the tween starts and kept through a disable, for OnEnable to read.
    highlighted = isOver;
}

void UIButtonRotation::TweenTo(Quaternion rot) {
    if (!IsAlive(tweenTarget)) return;
    // The easing is set on the tween that Begin returns, so each new tween gets it again.
    TweenRotation::Begin(tweenTarget->get_gameObject(), duration, rot)->easing = UITweener::Easing::EaseInOut;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonRotation, UIToolkit::kUIToolkitImage, "", "UIButtonRotation") {
    c.field(ORVEX_FIELD(Public, tweenTarget)).field(ORVEX_FIELD(Public, hover)).field(ORVEX_FIELD(Public, pressed))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Private, restValue)).field(ORVEX_FIELD(Private, started))
     .field(ORVEX_FIELD(Private, highlighted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"});
}
