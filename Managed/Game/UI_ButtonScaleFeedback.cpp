/*
 * Tweens a target's scale in answer to hover and press messages. Each goal is worked out from the
 * rest scale in baseScale, not from the current scale, so interrupted tweens do not add up.
 * OnHover and OnPress first go through EnsureStarted, because a message may come before Start has
 * read that scale, and then through TweenTo. Disabling puts the target back at rest, and enabling
 * can resume the hover.
 */
#include "Managed/Game/UI_ButtonScaleFeedback.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;
using UIToolkit::TweenScale;

void UI_ButtonScaleFeedback::ctor() {
    // Both scales are factors applied per axis to the rest scale: a rest scale of 2 gives 2.2
    // under hover and 2.1 while pressed.
    hoverScale = Vector3(1.1f, 1.1f, 1.1f);
    pressedScale = Vector3(1.05f, 1.05f, 1.05f);
    tweenTime = 0.2f;
}

void UI_ButtonScaleFeedback::Awake() { awakened = true; }

void UI_ButtonScaleFeedback::Start() {
    started = true;
    if (!scaleTarget) scaleTarget = get_transform();
    baseScale = scaleTarget->get_localScale();
}

void UI_ButtonScaleFeedback::EnsureStarted() {
    if (!started) Start();
}

void UI_ButtonScaleFeedback::OnEnable() {
    // OnDisable leaves hovered set, so a button disabled under the pointer asks UICamera again
    // here, as the pointer may have moved away meanwhile. On the first enable hovered is still
    // false and nothing happens.
    if (awakened && hovered) OnHover(UIToolkit::UICamera::IsHovered(get_gameObject()));
}

void UI_ButtonScaleFeedback::OnDisable() {
    if (!scaleTarget) return;
    ScriptRef<TweenScale> tween = scaleTarget->get_gameObject()->GetComponent<TweenScale>();
    if (!tween) return;
    // The rest scale is set at once and the tween switched off, since a tween left halfway would
    // keep the button enlarged.
    tween->set_scale(baseScale);
    tween->set_enabled(false);
}

void UI_ButtonScaleFeedback::OnHover(bool isOver) {
    LogLine(std::string("Button scale feedback hover: ") + (isOver ? "True" : "False"));
    if (!get_enabled()) return;
    EnsureStarted();
    TweenTo(isOver ? Vector3::Scale(baseScale, hoverScale) : baseScale);
    hovered = isOver;
}

void UI_ButtonScaleFeedback::OnPress(bool isPressed) {
    if (!get_enabled()) return;
    EnsureStarted();
    if (isPressed) {
        LogLine("Button scale feedback pressed");
        TweenTo(Vector3::Scale(baseScale, pressedScale));
        return;
    }
    LogLine("Button scale feedback released");
    // Back to the rest scale, even while the pointer is still over the button.
    ScriptRef<TweenScale> tween = TweenTo(baseScale);
    // Both the receiver and the method name are needed for the finish message. Without them the
    // tween back to rest still runs, and only the warning is logged.
    if (finishReceiver && !System::String::IsNullOrEmpty(finishMethod)) {
        tween->finishReceiver = finishReceiver;
        tween->finishMessage = finishMethod;
    } else {
        LogWarningLine("Button scale feedback on " + ToUtf8(get_gameObject()->get_name()) + " has no receiver for its release");
    }
}

ScriptRef<TweenScale> UI_ButtonScaleFeedback::TweenTo(Vector3 scale) {
    ScriptRef<TweenScale> tween = TweenScale::Begin(scaleTarget->get_gameObject(), tweenTime, scale);
    tween->easing = UIToolkit::UITweener::Easing::EaseInOut;
    return tween;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_ButtonScaleFeedback, Game::kGameImage, "", "UI_ButtonScaleFeedback") {
    c.field(ORVEX_FIELD(Public, scaleTarget)).field(ORVEX_FIELD(Public, finishReceiver)).field(ORVEX_FIELD(Public, finishMethod))
     .field(ORVEX_FIELD(Public, hoverScale)).field(ORVEX_FIELD(Public, pressedScale)).field(ORVEX_FIELD(Public, tweenTime))
     .field(ORVEX_FIELD(Public, baseScale)).field(ORVEX_FIELD(Public, started)).field(ORVEX_FIELD(Public, awakened))
     .field(ORVEX_FIELD(Public, hovered))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnHover), {"isOver"}).method(ORVEX_METHOD(Public, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnEnable))
     .method(ORVEX_METHOD(Public, Awake));
}
