/*
 * Runs one step slot by handing the slot itself to the shared TimedSlot helpers, which work on its
 * public fields. Begin and End pass the names of the countdown and refill coroutines, and each
 * coroutine calls one helper per frame until that helper reports the end. The step bar drives it
 * from outside: it measures and shrinks the slot while building the row, then plays the intro.
 */
#include "Managed/Game/UI_Gameplay_StepSlot.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/ScreenClips.h"
#include "Managed/Game/TimedSlot.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

// Reads the overlay's own local scale, which ZeroScale changes only if the overlay sits on the
// same object as the slot. overlayWidget must be set before the bar builds its row.
float UI_Gameplay_StepSlot::SlotWidth() { return overlayWidget->get_transform()->get_localScale().x; }

void UI_Gameplay_StepSlot::Start() { ShowIdle(); }

void UI_Gameplay_StepSlot::ShowIdle() { TimedSlot::ShowIdle(*this); }

void UI_Gameplay_StepSlot::PlayIntro() {
    TimedSlot::TweenIntroColour(*this);
    PlayClipState(this, introClip);
}

void UI_Gameplay_StepSlot::ZeroScale() { get_transform()->set_localScale(Vector3(0, 0, 0)); }

void UI_Gameplay_StepSlot::Begin(float seconds) {
    TimedSlot::Begin(*this, seconds, Name<Names::kStepSlotCountdownCoroutine>(), Name<Names::kStepSlotReturnCoroutine>());
}

void UI_Gameplay_StepSlot::End() {
    TimedSlot::End(*this, Name<Names::kStepSlotCountdownCoroutine>(), Name<Names::kStepSlotReturnCoroutine>());
}

Enumerator UI_Gameplay_StepSlot::CountdownFill() {
    for (bool running = true; running;) {
        // The frame that reports the end still yields once, so the coroutine finishes one frame
        // after the countdown is over.
        running = TimedSlot::CountDownFrame(*this);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

Enumerator UI_Gameplay_StepSlot::ReturnFill() {
    // Taken once before the first frame, so that the whole refill is measured against the same
    // span.
    const float span = TimedSlot::RefillSpan(*this);
    for (bool running = true; running;) {
        running = TimedSlot::RefillFrame(*this, span);
        if (!running) LogLine(std::string("Step slot returned, busy: ") + (busy ? "True" : "False"));
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

// The eased refill, which nothing starts in play.
Enumerator UI_Gameplay_StepSlot::EaseFill() {
    ScriptRef<ScriptObject> nextFrame;
    // Yields only after a frame that reports more to do; an ease that is over at once ends without
    // waiting a frame.
    for (TimedSlot::Ease ease = TimedSlot::BeginEase(*this); TimedSlot::EaseFrame(*this, ease);) co_yield nextFrame;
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
     .method(ORVEX_METHOD(Private, ReturnFill)).method(ORVEX_METHOD(Private, EaseFill));
}
