/*
 * Eases a button between two looks by starting tweens on its object and on two optional widgets.
 * Start records the resting scale and main colour that both looks are built from, so it has to run
 * before either is shown.
 */
#include "Managed/Game/TouchMenuButton.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Vector3;

void TouchMenuButton::ctor() {
    tweenTime = 0.2f;
    // A scale of 1 on each axis leaves the size unchanged, so by default a press shows only in the
    // colours.
    pressScale = Vector3(1, 1, 1);
}

void TouchMenuButton::Start() {
    restScale = get_transform()->get_localScale();
    if (mainWidget) restColour = mainWidget->get_color();
}

void TouchMenuButton::ShowPressed() {
    // Scales multiply per axis, so a resting 2 with a press scale of 0.9 goes to 1.8. Starting
    // from restScale rather than the current scale keeps repeated presses from compounding.
    TweenTo(Vector3(restScale.x * pressScale.x, restScale.y * pressScale.y, restScale.z * pressScale.z), pressedColour,
            Color::get_white());
}

void TouchMenuButton::ShowReleased() {
    LogLine("Touch menu button released: " + ToUtf8(get_gameObject()->get_name()));
    // The second widget goes to the pressed colour on release and to white on a press.
    TweenTo(restScale, restColour, pressedColour);
}

void TouchMenuButton::LogPress(bool pressed) {
    LogLine("Touch menu button " + ToUtf8(get_gameObject()->get_name()) + " pressed: " + (pressed ? "True" : "False"));
}

void TouchMenuButton::TweenTo(Vector3 scale, Color mainColour, Color secondColour) {
    UIToolkit::TweenScale::Begin(get_gameObject(), tweenTime, scale);
    if (mainWidget) UIToolkit::TweenColor::Begin(mainWidget->get_gameObject(), tweenTime, mainColour);
    if (secondWidget) UIToolkit::TweenColor::Begin(secondWidget->get_gameObject(), tweenTime, secondColour);
}

}  // namespace Game

ORVEX_REGISTER(Game::TouchMenuButton, Game::kGameImage, "", "TouchMenuButton") {
    c.field(ORVEX_FIELD(Public, mainWidget)).field(ORVEX_FIELD(Public, secondWidget)).field(ORVEX_FIELD(Public, pressedColour))
     .field(ORVEX_FIELD(Public, restColour)).field(ORVEX_FIELD(Public, tweenTime)).field(ORVEX_FIELD(Public, pressScale))
     .field(ORVEX_FIELD(Public, restScale))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, ShowPressed)).method(ORVEX_METHOD(Public, ShowReleased))
     .method(ORVEX_METHOD(Public, LogPress), {"pressed"});
}
