#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Time;

namespace { namespace ORVEX_FILE_ID {
void Enable(const ScriptRef<UIToolkit::UIWidget>& widget, bool on) {
    if (IsLive(widget)) widget->set_enabled(on);
}
void Enable(const ScriptRef<UIToolkit::UISprite>& sprite, bool on) {
    if (IsLive(sprite)) sprite->set_enabled(on);
}
}}  // namespace ::ORVEX_FILE_ID

using ORVEX_FILE_ID::Enable;

void UI_Gameplay_UnitStatusIcon::Start() { ShowIdle(); }

float UI_Gameplay_UnitStatusIcon::IconWidth() { return IsLive(overlayWidget) ? overlayWidget->get_transform()->get_localScale().x : 0.0f; }

void UI_Gameplay_UnitStatusIcon::ShowIdle() {
    Enable(iconWidget, true);
    if (IsLive(iconWidget)) iconWidget->set_color(idleColour);
    Enable(fillSprite, false);
    Enable(overlayWidget, false);
}

void UI_Gameplay_UnitStatusIcon::PlayIntro() {
    if (IsLive(iconWidget)) UIToolkit::TweenColor::Begin(iconWidget->get_gameObject(), tweenDuration, introColour);
}

void UI_Gameplay_UnitStatusIcon::SetFill(float amount) {
    if (IsLive(fillSprite)) fillSprite->set_fillAmount(amount);
}

void UI_Gameplay_UnitStatusIcon::Begin(float seconds) {
    StopCoroutine("Refill"_s);
    Enable(iconWidget, false);
    Enable(fillSprite, true);
    Enable(overlayWidget, true);
    duration = seconds;
    beginTime = Time::get_time();
    busy = true;
    StartCoroutine("CountDown"_s);
}

Enumerator UI_Gameplay_UnitStatusIcon::CountDown() {
    for (;;) {
        const float f = (Time::get_time() - beginTime) / duration;
        if (!(f < 1.0f)) break;
        SetFill(1.0f - f);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    // Empty, and busy until the unit lets its target go.
    SetFill(0.0f);
    Enable(fillSprite, false);
}

void UI_Gameplay_UnitStatusIcon::End() {
    StopCoroutine("CountDown"_s);
    Enable(fillSprite, true);
    StartCoroutine("Refill"_s);
}

Enumerator UI_Gameplay_UnitStatusIcon::Refill() {
    const float left = IsLive(fillSprite) ? fillSprite->get_fillAmount() * tweenDuration : 0.0f;
    for (;;) {
        const float f = (Time::get_time() - beginTime) / (tweenDuration + left * tweenDuration);
        if (!(f < 1.0f)) break;
        SetFill(f);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    SetFill(1.0f);
    Enable(iconWidget, true);
    Enable(fillSprite, false);
    Enable(overlayWidget, false);
    busy = false;
    LogLine(std::string("Unit status icon busy: ") + (busy ? "True" : "False"));
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_UnitStatusIcon, Game::kGameImage, "", "UI_Gameplay_UnitStatusIcon") {
    c.field(ORVEX_FIELD(Public, iconWidget)).field(ORVEX_FIELD(Public, fillSprite)).field(ORVEX_FIELD(Public, overlayWidget))
     .field(ORVEX_FIELD(Public, beginTime)).field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, introColour))
     .field(ORVEX_FIELD(Public, idleColour)).field(ORVEX_FIELD(Public, busy)).field(ORVEX_FIELD(Public, tweenDuration))
     .method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, IsBusy)).method(ORVEX_METHOD(Public, IconWidth)).method(ORVEX_METHOD(Public, ShowIdle))
     .method(ORVEX_METHOD(Public, PlayIntro)).method(ORVEX_METHOD(Public, Begin), {"seconds"}).method(ORVEX_METHOD(Public, End))
     .method(ORVEX_METHOD(Public, CountDown)).method(ORVEX_METHOD(Public, Refill));
}
