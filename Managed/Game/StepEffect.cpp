/*
 * Ties a visual effect to the life of a delivery step. Wire hangs StartEffects and StopEffects on
 * the step's callbacks and keeps its transform, which the FollowStep coroutine watches. Stopping
 * leaves the shown object active; HideLogged is what switches it off.
 */
#include "Managed/Game/StepEffect.h"

#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StepEffect::HideLogged() {
    if (shownObject) shownObject->SetActive(false);
}

// Assigns the callbacks, replacing what they held. Stop and arrival share one handler, and the
// handlers are bound by name, so they must stay registered under these names.
void StepEffect::Wire(const ScriptRef<DeliveryStep>& step) {
    const ScriptRef<StepEffect> self(this);
    step->entryCallback = BindDelegate<System::Action<>>(self, "StartEffects");
    step->onStopped = BindDelegate<System::Action<>>(self, "StopEffects");
    step->onArrived = BindDelegate<System::Action<>>(self, "StopEffects");
    stepTransform = step->get_transform();
}

void StepEffect::StartEffects() {
    SetShown(true);
    PlayClips(Name<Names::kStepEffectStartClip>());
    if (firstParticles) firstParticles->Play();
    if (secondParticles) secondParticles->Play();
    // Started by name so that StopEffects can end it by the same name; both calls must use the
    // same constant.
    StartCoroutine(Name<Names::kFollowStepRoutine>());
}

void StepEffect::StopEffects() {
    StopCoroutine(Name<Names::kFollowStepRoutine>());
    PlayClips(Name<Names::kStepEffectStopClip>());
    if (firstParticles) firstParticles->Stop();
    if (secondParticles) secondParticles->Stop();
}

void StepEffect::PlayClips(ScriptString* clip) {
    const ScriptRef<ScriptString> name(clip);
    // Each animation is optional, as are the particle systems: an unset one is skipped and the
    // other still plays.
    if (firstAnimation) firstAnimation->Play(name);
    if (secondAnimation) secondAnimation->Play(name);
}

// Yields until the step's transform is no longer live, so the routine ends by itself when the step
// is destroyed without a stop.
Enumerator StepEffect::FollowStep() {
    while (IsLive(stepTransform)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::StepEffect, Game::kGameImage, "", "StepEffect") {
    c.field(ORVEX_FIELD(Public, firstAnimation)).field(ORVEX_FIELD(Public, secondAnimation))
     .field(ORVEX_FIELD(Public, firstParticles)).field(ORVEX_FIELD(Public, secondParticles))
     .field(ORVEX_FIELD(Public, stepTransform))
     .method(ORVEX_METHOD(Public, HideLogged)).method(ORVEX_METHOD(Public, Wire), {"step"})
     .method(ORVEX_METHOD(Public, StartEffects)).method(ORVEX_METHOD(Public, StopEffects))
     .method(ORVEX_METHOD(Public, FollowStep));
}
