/*
 * Runs the steps as a chain: Begin starts the first, and each step's Completed event leads through
 * OnStepCompleted to the next, until the last one brings on FinishNow. The spawners run beside
 * this chain through the base class, and only if startSpawners is set. stepIndex and currentStep
 * hold the position between calls. While enabled, the list also passes requests to repeat an
 * introduction on to its spawners.
 */
#include "Managed/Game/MinorWaveList_Steps.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/TutorialStep.h"
#include "Managed/Game/TutorialStep_Intro.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void MinorWaveList_Steps::ctor() {
    // The base ctor creates the spawner lists that Begin and RearmIntroAll read.
    MinorWaveList::ctor();
    finishDelay = 0.5f;
}

void MinorWaveList_Steps::OnEnable() {
    TutorialStep_Intro::add_IntroRepeatRequested(
        BindDelegate<System::Action<EnemyBehavior::EnemyType>>(this, "RearmIntroAll"));
}

void MinorWaveList_Steps::OnDisable() {
    // Drops a FinishNow still waiting on its delay, so a disabled list does not finish later.
    CancelInvoke();
    if (currentStep && currentStep->active) currentStep->Stop();
    // This delegate is a new object, but it matches the one added in OnEnable because it has the
    // same target and method.
    TutorialStep_Intro::remove_IntroRepeatRequested(
        BindDelegate<System::Action<EnemyBehavior::EnemyType>>(this, "RearmIntroAll"));
    stepTick = nullptr;
}

void MinorWaveList_Steps::Begin(int32_t index) {
    stepIndex = 0;
    if (steps && steps->get_Count() > 0 && steps->get_Item(0)) currentStep = steps->get_Item(0);
    // The base Begin also raises ListStarted unless silent; without startSpawners only the index
    // is recorded and neither happens.
    if (startSpawners) MinorWaveList::Begin(index);
    else listIndex = index;
    StartCurrentStep();
}

void MinorWaveList_Steps::StartCurrentStep() {
    if (!currentStep) return;
    currentStep->Begin();
    // A step stopped before it completed keeps its handlers: a list begun again subscribes once.
    const ScriptRef<System::Action<>> advance = BindDelegate<System::Action<>>(this, "OnStepCompleted");
    currentStep->remove_Completed(advance);
    currentStep->add_Completed(advance);
    // Bound to this step's object, so it has to be made anew for each step.
    stepTick = BindDelegate<System::Action<>>(currentStep, "TickStep");
}

void MinorWaveList_Steps::OnStepCompleted() {
    currentStep->Stop();
    ++stepIndex;
    // With three steps, completing the last takes stepIndex from 2 to 3, which equals the count;
    // the return below then keeps get_Item from reading past the end.
    if (stepIndex == steps->get_Count()) {
        const float delay = DueDelay(finishDelay, [] { return "MinorWaveList_Steps: its finish delay"; });
        // A zero delay finishes within this call; the default of 0.5 goes through Invoke.
        if (delay == 0.0f) FinishNow();
        else Invoke(Name<Names::kFinishNowMethod>(), delay);
        return;
    }
    currentStep = steps->get_Item(stepIndex);
    StartCurrentStep();
}

void MinorWaveList_Steps::Poll() {
    // The steps alone finish this list; its spawners running out is only announced.
    if (PollSpawners()) RaiseListFinished();
}

void MinorWaveList_Steps::Stop() {
    // This clears activeSpawners, so a later Poll finds nothing to update and announces nothing.
    MinorWaveList::Stop();
    if (currentStep) currentStep->Stop();
}

void MinorWaveList_Steps::FinishNow() {
    RaiseFinished();
    RaiseListFinished();
}

// Raised by an intro step's start to every enabled list: a missing or destroyed spawner has no
// introduction to rearm, and raising here would stop that start before it listens for its kind.
void MinorWaveList_Steps::RearmIntroAll(EnemyBehavior::EnemyType kind) {
    for (int32_t i = 0; i < spawners->get_Count(); ++i)
        if (const ScriptRef<EnemySpawner> spawner = spawners->get_Item(i); IsLive(spawner)) spawner->RearmIntro(kind);
}

}  // namespace Game

ORVEX_REGISTER(Game::MinorWaveList_Steps, Game::kGameImage, "", "MinorWaveList_Steps") {
    c.field(ORVEX_FIELD(Public, steps)).field(ORVEX_FIELD(Public, currentStep)).field(ORVEX_FIELD(Public, stepIndex))
     .field(ORVEX_FIELD(Public, finishDelay)).field(ORVEX_FIELD(Public, startSpawners)).field(ORVEX_FIELD(Public, stepTick))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, Stop)).method(ORVEX_METHOD(Public, Poll)).method(ORVEX_METHOD(Public, Begin), {"index"})
     .method(ORVEX_METHOD(Public, StartCurrentStep)).method(ORVEX_METHOD(Public, OnStepCompleted))
     .method(ORVEX_METHOD(Public, FinishNow)).method(ORVEX_METHOD(Public, RearmIntroAll), {"kind"});
}
