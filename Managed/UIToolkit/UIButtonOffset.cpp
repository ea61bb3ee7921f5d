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
    pressed = Vector3(2.0f, -2.0f, 0.0f);
    duration = 0.2f;
}

void UIButtonOffset::Start() {
    if (mStarted) return;
    mStarted = true;
    if (!IsAlive(tweenTarget)) tweenTarget = get_transform();
    mPos = tweenTarget->get_localPosition();
}

void UIButtonOffset::OnEnable() {
    if (mStarted && mHighlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

void UIButtonOffset::OnDisable() {
    if (!mStarted || !IsAlive(tweenTarget)) return;
    ScriptRef<TweenPosition> tc = tweenTarget->GetComponent<TweenPosition>();
    if (!IsAlive(tc)) return;
    tc->set_position(mPos);
    tc->set_enabled(false);
}

void UIButtonOffset::OnPress(bool isPressed) {
    if (!get_enabled()) return;
    if (!mStarted) Start();
    TweenTo(isPressed ? mPos + pressed : UICamera::IsHovered(get_gameObject()) ? mPos + hover : mPos);
}

void UIButtonOffset::OnHover(bool isOver) {
    if (!get_enabled()) return;
    if (!mStarted) Start();
    TweenTo(isOver ? mPos + hover : mPos);
    mHighlighted = isOver;
}

void UIButtonOffset::TweenTo(Vector3 pos) {
    TweenPosition::Begin(tweenTarget->get_gameObject(), duration, pos)->easing = UITweener::Easing::EaseInOut;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonOffset, UIToolkit::kUIToolkitImage, "", "UIButtonOffset") {
    c.field(ORVEX_FIELD(Public, tweenTarget)).field(ORVEX_FIELD(Public, hover)).field(ORVEX_FIELD(Public, pressed))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Private, mPos)).field(ORVEX_FIELD(Private, mStarted))
     .field(ORVEX_FIELD(Private, mHighlighted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"});
}
