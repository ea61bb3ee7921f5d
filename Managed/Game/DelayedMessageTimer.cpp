/*
 * Runs a single countdown as a coroutine between two message lists. Both Start and the StartTimer
 * without arguments lead to StartTimer(seconds), which drops the previous countdown, sends onStart
 * and starts Countdown; that sends onElapsed once its wait is over.
 */
#include "Managed/Game/DelayedMessageTimer.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/MessageList.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void DelayedMessageTimer::ctor() { delay = 1.0f; }

void DelayedMessageTimer::Start() {
    if (startAutomatically) StartTimer();
}

// Uses the delay field; the other overload takes its own seconds and leaves the field unchanged.
void DelayedMessageTimer::StartTimer() { StartTimer(delay); }

void DelayedMessageTimer::StartTimer(float seconds) {
    // An earlier countdown is dropped before its onElapsed, so three quick restarts send onStart
    // three times and onElapsed once.
    StopAllCoroutines();
    onStart->Send(ScriptRef<OrvexEngine::Component>(this), true);
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(Countdown(seconds).TakeObject()));
}

// Ends the countdown silently: onElapsed is not sent.
void DelayedMessageTimer::StopTimer() { StopAllCoroutines(); }

Enumerator DelayedMessageTimer::Countdown(float seconds) {
    // The wait uses what DueDelay returns, not the raw seconds; the lambda supplies a label with
    // the object's name.
    const float delayed = DueDelay(seconds, [&] { return "DelayedMessageTimer " + ToUtf8(get_gameObject()->get_name()) + ": its delay"; });
    auto wait = New<OrvexEngine::WaitForSeconds>(delayed);
    co_yield wait;
    onElapsed->Send(ScriptRef<OrvexEngine::Component>(this), true);
}

}  // namespace Game

ORVEX_REGISTER(Game::DelayedMessageTimer, Game::kGameImage, "", "DelayedMessageTimer") {
    c.field(ORVEX_FIELD(Public, onStart)).field(ORVEX_FIELD(Public, onElapsed)).field(ORVEX_FIELD(Public, delay))
     .field(ORVEX_FIELD(Public, startAutomatically))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_OVERLOAD(Public, StartTimer, void())).method(ORVEX_OVERLOAD(Public, StartTimer, void(float)), {"seconds"})
     .method(ORVEX_METHOD(Public, StopTimer)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Countdown), {"seconds"});
}
