#include "Managed/Game/UI_Gameplay_StepSlot.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/ScreenClips.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Time;
using OrvexEngine::Vector3;

float UI_Gameplay_StepSlot::SlotWidth() { return overlayWidget->get_transform()->get_localScale().x; }

void UI_Gameplay_StepSlot::Start() { ShowIdle(); }

void UI_Gameplay_StepSlot::ShowIdle() {
    iconWidget->set_enabled(true);
    iconWidget->set_color(idleColour);
    fillSprite->set_enabled(false);
    overlayWidget->set_enabled(false);
}

void UI_Gameplay_StepSlot::PlayIntro() {
    UIToolkit::TweenColor::Begin(iconWidget->get_gameObject(), tweenDuration, introColour);
    PlayClipState(this, introClip);
}

void UI_Gameplay_StepSlot::ZeroScale() { get_transform()->set_localScale(Vector3(0, 0, 0)); }

void UI_Gameplay_StepSlot::Begin(float seconds) {
    StopCoroutine(Name<Names::kStepSlotReturnCoroutine>());
    iconWidget->set_enabled(false);
    fillSprite->set_enabled(true);
    overlayWidget->set_enabled(true);
    duration = seconds;
    beginTime = Time::get_time();
    busy = true;
    StartCoroutine(Name<Names::kStepSlotCountdownCoroutine>());
}

void UI_Gameplay_StepSlot::End() {
    StopCoroutine(Name<Names::kStepSlotCountdownCoroutine>());
    fillSprite->set_enabled(true);
    StartCoroutine(Name<Names::kStepSlotReturnCoroutine>());
}

Enumerator UI_Gameplay_StepSlot::CountdownFill() {
    for (;;) {
        const float f = (Time::get_time() - beginTime) / duration;
        if (f >= 1.0f) break;
        fillSprite->set_fillAmount(1.0f - f);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    fillSprite->set_fillAmount(0.0f);
    fillSprite->set_enabled(false);
}

// The refill is measured from the step's start, so a step that ended late refills at once.
Enumerator UI_Gameplay_StepSlot::ReturnFill() {
    const float carried = fillSprite->get_fillAmount() * tweenDuration;
    for (;;) {
        const float f = (Time::get_time() - beginTime) / (tweenDuration + carried * tweenDuration);
        if (f >= 1.0f) break;
        fillSprite->set_fillAmount(f);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    fillSprite->set_fillAmount(1.0f);
    iconWidget->set_enabled(true);
    fillSprite->set_enabled(false);
    overlayWidget->set_enabled(false);
    busy = false;
    LogLine(std::string("Step slot returned, busy: ") + (busy ? "True" : "False"));
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_StepSlot, Game::kGameImage, "", "UI_Gameplay_StepSlot") {
    c.field(ORVEX_FIELD(Public, iconWidget)).field(ORVEX_FIELD(Public, fillSprite)).field(ORVEX_FIELD(Public, overlayWidget))
     .field(ORVEX_FIELD(Public, introClip)).field(ORVEX_FIELD(Public, beginTime)).field(ORVEX_FIELD(Public, duration))
     .field(ORVEX_FIELD(Public, introColour)).field(ORVEX_FIELD(Public, idleColour)).field(ORVEX_FIELD(Public, busy))
     .field(ORVEX_FIELD(Public, tweenDuration))
     .method(ORVEX_METHOD(Public, IsBusy)).method(ORVEX_METHOD(Public, SlotWidth)).method(ORVEX_METHOD(Public, ShowIdle))
     .method(ORVEX_METHOD(Public, PlayIntro)).method(ORVEX_METHOD(Public, ZeroScale))
     .method(ORVEX_METHOD(Public, Begin), {"seconds"}).method(ORVEX_METHOD(Public, End))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, CountdownFill))
     .method(ORVEX_METHOD(Private, ReturnFill));
}
