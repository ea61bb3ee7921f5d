/*
 * Drives one status icon through the shared TimedSlot helpers, which work directly on its public
 * fields. Begin and End name the CountDown and Refill coroutines, each of which calls its helper
 * once per frame until that reports the end. The status row reads the width for its layout, plays
 * the intro, and has icons taken and released as units become busy or free.
 */
#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/TimedSlot.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_Gameplay_UnitStatusIcon::Start() { ShowIdle(); }

// Without a live overlay the width is 0, and the row then spaces its icons by the gap alone.
float UI_Gameplay_UnitStatusIcon::IconWidth() { return IsLive(overlayWidget) ? overlayWidget->get_transform()->get_localScale().x : 0.0f; }

void UI_Gameplay_UnitStatusIcon::ShowIdle() { TimedSlot::ShowIdle(*this); }

void UI_Gameplay_UnitStatusIcon::PlayIntro() { TimedSlot::TweenIntroColour(*this); }

// The two texts must match the registered coroutine names, and End has to pass the same pair.
void UI_Gameplay_UnitStatusIcon::Begin(float seconds) { TimedSlot::Begin(*this, seconds, "CountDown"_s, "Refill"_s); }

Enumerator UI_Gameplay_UnitStatusIcon::CountDown() {
    LogLine("Unit status icon counts down");
    for (bool running = true; running;) {
        running = TimedSlot::CountDownFrame(*this);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

void UI_Gameplay_UnitStatusIcon::End() { TimedSlot::End(*this, "CountDown"_s, "Refill"_s); }

Enumerator UI_Gameplay_UnitStatusIcon::Refill() {
    LogLine("Unit status icon refills");
    // Fixed before the first frame, so the refill does not measure itself against a span that
    // changes as it runs.
    const float span = TimedSlot::RefillSpan(*this);
    for (bool running = true; running;) {
        running = TimedSlot::RefillFrame(*this, span);
        // Logged once, after the last refill frame, so it shows the busy flag as that frame left
        // it.
        if (!running) LogLine(std::string("Unit status icon busy: ") + (busy ? "True" : "False"));
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

// The eased refill, which nothing starts in play.
Enumerator UI_Gameplay_UnitStatusIcon::EaseFill() {
    ScriptRef<ScriptObject> nextFrame;
    // Unlike the two loops above, this one does not yield after the frame that reports the end.
    for (TimedSlot::Ease ease = TimedSlot::BeginEase(*this); TimedSlot::EaseFrame(*this, ease);) co_yield nextFrame;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_UnitStatusIcon, Game::kGameImage, "", "UI_Gameplay_UnitStatusIcon") {
    c.field(ORVEX_FIELD(Public, iconWidget)).field(ORVEX_FIELD(Public, fillSprite)).field(ORVEX_FIELD(Public, overlayWidget))
     .field(ORVEX_FIELD(Public, beginTime)).field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, introColour))
     .field(ORVEX_FIELD(Public, idleColour)).field(ORVEX_FIELD(Public, busy)).field(ORVEX_FIELD(Public, tweenDuration))
     .method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, IsBusy)).method(ORVEX_METHOD(Public, IconWidth)).method(ORVEX_METHOD(Public, ShowIdle))
     .method(ORVEX_METHOD(Public, PlayIntro)).method(ORVEX_METHOD(Public, Begin), {"seconds"}).method(ORVEX_METHOD(Public, End))
     .method(ORVEX_METHOD(Public, CountDown)).method(ORVEX_METHOD(Public, Refill)).method(ORVEX_METHOD(Public, EaseFill));
}
