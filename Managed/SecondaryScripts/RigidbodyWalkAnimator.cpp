/*
 * Turns a rigid body's spin and speed into clip weights each frame. The clips are layered and
 * enabled once at start, and after that only the walk and turn states are adjusted, while idle
 * keeps its weight of 1. The walk clip is the master clock: the turn clips copy its time, and the
 * footstep phase is derived from it.
 */
#include "Managed/SecondaryScripts/RigidbodyWalkAnimator.h"

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/LocomotionSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;

// Takes the driver as a plain MonoBehaviour and needs only its animation, so it isn't tied to
// RigidbodyWalkAnimator.
void SetUpWalkClips(OrvexEngine::MonoBehaviour& driver, const ScriptRef<OrvexEngine::AnimationClip>& idleClip,
                    const ScriptRef<OrvexEngine::AnimationClip>& walkClip, const ScriptRef<OrvexEngine::AnimationClip>& turnLeftClip,
                    const ScriptRef<OrvexEngine::AnimationClip>& turnRightClip) {
    ScriptRef<OrvexEngine::AnimationState> idle = ClipState(driver.get_animation(), idleClip);
    idle->set_layer(0);
    idle->set_weight(1);
    idle->set_enabled(true);
    const std::pair<const ScriptRef<OrvexEngine::AnimationClip>*, float> layerOne[] = {{&walkClip, 1}, {&turnLeftClip, 0}, {&turnRightClip, 0}};
    for (const auto& [clip, weight] : layerOne) {
        ScriptRef<OrvexEngine::AnimationState> state = ClipState(driver.get_animation(), *clip);
        state->set_layer(1);
        state->set_weight(weight);
        state->set_enabled(true);
    }
}

void RigidbodyWalkAnimator::setUpClips() { SetUpWalkClips(*this, idleClip, walkClip, turnLeftClip, turnRightClip); }

void RigidbodyWalkAnimator::blend() {
    const float spin = body->get_angularVelocity().y;
    // Converts radians per second to degrees and measures them against 100 degrees per second: a
    // spin of 0.87 is about 50 degrees, so turnAmount is about 0.5. It may exceed 1, hence the
    // clamps below.
    const float turnAmount = Mathf::Abs(spin) * 57.29578f / 100;
    // This is the length of the whole velocity, so vertical motion counts as walking speed too.
    const float speed = body->get_velocity().get_magnitude();
    const float turnSign = spin < 0 ? -1.0f : 1.0f;
    ScriptRef<OrvexEngine::AnimationState> walk = ClipState(get_animation(), walkClip);
    ScriptRef<OrvexEngine::AnimationState> left = ClipState(get_animation(), turnLeftClip);
    ScriptRef<OrvexEngine::AnimationState> right = ClipState(get_animation(), turnRightClip);
    // Turning fast, the walk cycle runs at the pace of the turn cycle.
    walk->set_speed(Mathf::Lerp(1, walkClip->get_length() / turnLeftClip->get_length() * 1.33f, Mathf::Clamp01(turnAmount)));
    // Both turn clips are set to the walk clip's time every frame, so the legs stay in step as the
    // weights shift between them.
    left->set_time(walk->get_time());
    right->set_time(walk->get_time());
    // The sign lets at most one turn clip through: at turnAmount 0.5 with a negative spin, left
    // gets 0.5 and right gets -0.5, clamped to 0.
    left->set_weight(Mathf::Clamp01(-turnAmount * turnSign));
    right->set_weight(Mathf::Clamp01(turnAmount * turnSign));
    // Full walk weight is reached at speed 2.5; a speed of 1 gives 0.4.
    walk->set_weight(Mathf::Clamp01(speed / 2.5f));
    // Nearly at rest there are no footsteps, and lastPhase and lastStepTime stay as they were. The
    // weights above have already been updated by then.
    if (speed / 2.5f + turnAmount <= 0.1f) return;
    // Doubling makes the phase wrap twice per walk cycle, and the 0.1 brings each wrap forward, to
    // normalized times 0.45 and 0.95.
    const float phase = Mathf::Repeat(walk->get_normalizedTime() * 2 + 0.1f, 1);
    RunStepOnWrap(phase, lastPhase, lastStepTime, stepActions, *this);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::RigidbodyWalkAnimator, SecondaryGame::kSecondaryScriptsImage, "", "RigidbodyWalkAnimator") {
    c.field(ORVEX_FIELD(Public, body)).field(ORVEX_FIELD(Public, idleClip)).field(ORVEX_FIELD(Public, walkClip))
     .field(ORVEX_FIELD(Public, turnLeftClip)).field(ORVEX_FIELD(Public, turnRightClip)).field(ORVEX_FIELD(Public, stepActions))
     .field(ORVEX_FIELD(Public, lastStepTime)).field(ORVEX_FIELD(Public, lastPhase))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, setUpClips)).method(ORVEX_METHOD(Public, blend))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
