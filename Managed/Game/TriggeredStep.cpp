/*
 * Runs a step as two coroutines that are started and stopped by name. Play starts the run routine,
 * which waits the delay, triggers if `ready` is set and then waits out the target's clip. Trigger
 * sends its message and, given a cooldown, clears `ready` until the cooldown routine sets it
 * again. Awake has to come first, because it supplies the settings record both routines read.
 */
#include "Managed/Game/TriggeredStep.h"

#include "Managed/Game/AnimationStepRecordA.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void TriggeredStep::ctor() { ready = true; }

void TriggeredStep::Awake() {
    if (!triggerSettings) triggerSettings = New<AnimationStepRecordA>();
    // Both fields now refer to one record, which is why RunRoutine can take the delay through one
    // and the target through the other.
    settings = triggerSettings;
}

void TriggeredStep::Play() {
    repeatsDone = 0;
    StartCoroutine(Name<Names::kStepRunRoutine>());
}

// `finish` only decides whether the finish message is sent and the sound loop stopped; both
// coroutines end either way.
void TriggeredStep::Stop(bool finish) {
    if (finish) SendFinish();
    StopCoroutine(Name<Names::kStepRunRoutine>());
    StopCoroutine(Name<Names::kStepCooldownRoutine>());
    // The cooldown routine just stopped can no longer set this, and without it the next run would
    // send no trigger.
    ready = true;
}

void TriggeredStep::Trigger() {
    SendMessage(Name<Names::kStepTriggerMessage>(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
    // Without a cooldown `ready` stays set, so the next trigger is not held back.
    if (triggerSettings->cooldown == 0.0f) return;
    ready = false;
    StartCoroutine(Name<Names::kStepCooldownRoutine>());
}

// Ends the run but lets a cooldown go on, and unlike SendFinish leaves the sound loop alone.
void TriggeredStep::Finish() {
    StopCoroutine(Name<Names::kStepRunRoutine>());
    SendMessage(Name<Names::kStepFinishMessage>(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

void TriggeredStep::SendFinish() {
    SendMessage(Name<Names::kStepFinishMessage>(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
    SoundManager::StopLoop(get_gameObject()->get_name());
}

Enumerator TriggeredStep::RunRoutine() {
    auto delay = New<OrvexEngine::WaitForSeconds>(triggerSettings->delay);
    co_yield delay;
    // A run that meets a cooldown sends nothing but still lasts its clip. With a delay of 1 and a
    // cooldown of 5, a play at 0 triggers at 1 and blocks until 6; a play at 3 checks at 4 and
    // stays silent.
    if (ready) Trigger();
    const ScriptRef<SingleClipAnimator> target = settings->target;
    // Without a live target the clip counts as zero seconds long.
    auto clip = New<OrvexEngine::WaitForSeconds>(IsLive(target) ? target->clipLength : 0.0f);
    co_yield clip;
}

Enumerator TriggeredStep::CooldownRoutine() {
    auto cooldown = New<OrvexEngine::WaitForSeconds>(triggerSettings->cooldown);
    co_yield cooldown;
    ready = true;
}

ScriptRef<AnimationStep> TriggeredStep::CloneAsTriggered(const ScriptRef<AnimationStep>& source,
                                                         const ScriptRef<OrvexEngine::GameObject>& destination) {
    ScriptRef<TriggeredStep> step = destination->AddComponent<TriggeredStep>();
    source->CopyTo(destination, step);
    if (ScriptRef<TriggeredStep> triggered = as_cast<TriggeredStep>(source)) {
        // Neither record is checked for null, so both steps must have their `triggerSettings` by
        // now.
        step->triggerSettings->delayList = triggered->triggerSettings->delayList;
        step->triggerSettings->cooldown = triggered->triggerSettings->cooldown;
    }
    return step;
}

}  // namespace Game

ORVEX_REGISTER(Game::TriggeredStep, Game::kGameImage, "", "TriggeredStep") {
    c.field(ORVEX_FIELD(Public, triggerSettings)).field(ORVEX_FIELD(Public, ready))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Stop), {"finish"}).method(ORVEX_METHOD(Public, Play))
     .method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, Trigger)).method(ORVEX_METHOD(Public, Finish)).method(ORVEX_METHOD(Public, SendFinish))
     .method(ORVEX_STATIC_METHOD(Public, CloneAsTriggered), {"source", "destination"})
     .method(ORVEX_METHOD(Private, RunRoutine)).method(ORVEX_METHOD(Private, CooldownRoutine));
}
