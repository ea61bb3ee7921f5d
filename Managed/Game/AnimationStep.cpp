/*
 * Keeps the play count of one step next to its settings record and makes copies of the step on
 * other objects. Begin has the record keep its flags, ToggleFlags changes them between plays, and
 * Restart brings them back. Awake must have supplied a record before the methods that read
 * settings are called, as they do not check for null. Copies that need another step class are
 * handed to TriggeredStep and DeliveryStep.
 */
#include "Managed/Game/AnimationStep.h"

#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/KindFourStep.h"
#include "Managed/Game/KindThreeStep.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/Game/TriggeredStep.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

// Works on the live flags and leaves the saved ones alone, so two calls cancel out and Restart can
// still undo an odd number of them.
void AnimationStep::ToggleFlags() {
    if (settings->toggleFlagA) settings->flagA = !settings->flagA;
    if (settings->toggleFlagB) settings->flagB = !settings->flagB;
}

// The plain step has nothing to stop; the method is virtual so that a derived step can act here.
void AnimationStep::Stop(bool) {}

// Clears the count but keeps the flags as they are, unlike Restart.
void AnimationStep::Play() { repeatsDone = 0; }

void AnimationStep::Begin(int32_t index) { settings->Begin(index); }

void AnimationStep::Awake() {
    // A record that is already assigned is kept; a new one would discard its settings.
    if (!settings) settings = New<AnimationStepRecord>();
}

int32_t AnimationStep::get_RepeatsDone() { return repeatsDone; }
void AnimationStep::set_RepeatsDone(int32_t value) { repeatsDone = value; }
void AnimationStep::ResetRepeats() { repeatsDone = 0; }

void AnimationStep::Restart() {
    repeatsDone = 0;
    // The flags return to the values kept by the record's last Begin, or by a later copy into it.
    settings->RestoreFlags();
}

// The comparison includes the repeat count itself: with repeatCount 2 the answer is true at 0, 1
// and 2 repeats done and false at 3. A count of 0 still allows the first play.
bool AnimationStep::CanRepeat() { return settings->repeatCount == -1 || repeatsDone <= settings->repeatCount; }

bool AnimationStep::HasTarget() { return static_cast<bool>(settings->target); }

ScriptRef<AnimationStep> AnimationStep::CopyTo(const ScriptRef<OrvexEngine::GameObject>& destination,
                                               const ScriptRef<AnimationStep>& existing) {
    // A given step is reused whatever its class; the choice by kind below applies to new steps.
    ScriptRef<AnimationStep> step = existing;
    if (!step) {
        if (settings->kind == AnimationStepRecord::kIntroKind) step = destination->AddComponent<KindThreeStep>();
        else if (settings->kind == AnimationStepRecord::kOutroKind) step = destination->AddComponent<KindFourStep>();
        else step = destination->AddComponent<AnimationStep>();
    }
    // Writes the values into the step's own record instead of sharing this one, so later flag
    // changes stay separate. The step must already have a record at this point.
    settings->CopyTo(step->settings);
    return step;
}

ScriptRef<AnimationStep> AnimationStep::CloneTo(int32_t variant, const ScriptRef<OrvexEngine::GameObject>& destination) {
    // Variant 0 keeps the step's own kind, 1 makes a triggered step and 2 a delivery step. Any
    // other number creates nothing and answers null, which the caller has to expect.
    switch (variant) {
    case 0: return CopyTo(destination, nullptr);
    case 1: return TriggeredStep::CloneAsTriggered(this, destination);
    case 2: return DeliveryStep::CloneAsDelivery(this, destination);
    default: return nullptr;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::AnimationStep, Game::kGameImage, "", "AnimationStep") {
    c.field(ORVEX_FIELD(Public, settings)).field(ORVEX_FIELD(Public, repeatsDone))
     .method(ORVEX_METHOD(Public, ToggleFlags)).method(ORVEX_METHOD(Public, Stop), {"finish"})
     .method(ORVEX_METHOD(Public, Play)).method(ORVEX_METHOD(Public, Begin), {"index"}).method(ORVEX_METHOD(Public, Awake))
     .property("RepeatsDone", ORVEX_METHOD(Public, get_RepeatsDone), ORVEX_METHOD(Public, set_RepeatsDone))
     .method(ORVEX_METHOD(Public, ResetRepeats)).method(ORVEX_METHOD(Public, Restart))
     .method(ORVEX_METHOD(Public, CanRepeat)).method(ORVEX_METHOD(Public, HasTarget))
     .method(ORVEX_METHOD(Public, CopyTo), {"destination", "existing"})
     .method(ORVEX_METHOD(Public, CloneTo), {"variant", "destination"});
}
