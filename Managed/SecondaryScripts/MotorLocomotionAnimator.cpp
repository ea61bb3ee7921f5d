/*
 * Turns a motor's wanted direction into clip weights and playback speeds, a looping movement sound
 * and step events. Start prepares the animation states and caches the motor's transform, which
 * each Update then reads. The blend works on the angle between facing and wanted movement, so
 * walking sideways or backwards picks other clips without turning the object. Sound and steps are
 * separate options driven by the same flat speed.
 */
#include "Managed/SecondaryScripts/MotorLocomotionAnimator.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/LocomotionSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

void MotorLocomotionAnimator::setUpClips() {
    motorTransform = motor->get_transform();
    ScriptRef<OrvexEngine::AnimationState> base = ClipState(get_animation(), baseClip);
    base->set_enabled(true);
    base->set_weight(1);
    base->set_time(0);
    base->set_speed(1);
    // The direction clips start enabled at zero weight on their own layer, so they add nothing to
    // the pose until a blend gives them weight.
    for (const ScriptRef<OrvexEngine::AnimationClip>* clip : {&forwardClip, &backwardClip, &leftClip, &rightClip}) {
        ScriptRef<OrvexEngine::AnimationState> state = ClipState(get_animation(), *clip);
        state->set_layer(1);
        state->set_enabled(true);
        state->set_weight(0);
    }
}

void MotorLocomotionAnimator::rewindBaseClip() {
    ScriptRef<OrvexEngine::AnimationState> base = ClipState(get_animation(), baseClip);
    base->set_enabled(true);
    base->set_weight(1);
    // Normalized time 1 is the clip's end, so the negative speed has the whole clip to run back
    // through. StopAll makes the fade take over from the direction clips' layer as well.
    base->set_normalizedTime(1);
    base->set_speed(-1);
    get_animation()->CrossFade(baseClip->get_name(), 0.3f, OrvexEngine::PlayMode::StopAll);
}

void MotorLocomotionAnimator::updateLocomotion() {
    const Vector3 wanted = motor->moveDirection;
    // Height is dropped so that a vertical part of the wanted direction changes neither the
    // playback speed nor the heading.
    const Vector3 v{wanted.x, 0, wanted.z};
    const float speed = v.get_magnitude();
    for (const ScriptRef<OrvexEngine::AnimationClip>* clip : {&forwardClip, &rightClip, &backwardClip, &leftClip})
        ClipState(get_animation(), *clip)->set_speed(speed);
    const float facing = headingOf(motorTransform->get_forward());
    // DeltaAngle takes the short way round: facing 350 and moving towards 10 gives 20, not -340.
    const float angle = Mathf::DeltaAngle(facing, headingOf(v));
    // A direction of almost no length has no usable heading, so the blend is left as it was last
    // set.
    if (speed > 0.01f) ApplyQuadrantBlend(get_animation(), angle, forwardClip, rightClip, backwardClip, leftClip);
    if (playMoveSound) {
        // The playing checks keep Play and Pause from being repeated every frame. The sound source
        // is touched only with the option on, so it may be unset otherwise.
        if (speed > 0.2f && !moveSound->get_isPlaying())
            moveSound->Play();
        else if (speed < 0.2f && moveSound->get_isPlaying())
            moveSound->Pause();
    }
    if (sendSteps && speed > 0.2f) {
        // The phase wraps four times per cycle of the forward clip, and the 0.1 brings each wrap a
        // little forward: at normalized times 0.225, 0.475, 0.725 and 0.975. The forward clip sets
        // the rhythm whichever clip is showing, which works because all four get the same speed.
        const float phase = Mathf::Repeat(ClipState(get_animation(), forwardClip)->get_normalizedTime() * 4 + 0.1f, 1);
        RunStepOnWrap(phase, lastStepPhase, lastStepTime, stepActions, *this);
    }
}

float MotorLocomotionAnimator::headingOf(Vector3 v) { return CompassHeading(v); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::MotorLocomotionAnimator, SecondaryGame::kSecondaryScriptsImage, "", "MotorLocomotionAnimator") {
    c.field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, baseClip)).field(ORVEX_FIELD(Public, forwardClip))
     .field(ORVEX_FIELD(Public, backwardClip)).field(ORVEX_FIELD(Public, leftClip)).field(ORVEX_FIELD(Public, rightClip))
     .field(ORVEX_FIELD(Public, moveSound)).field(ORVEX_FIELD(Public, stepActions)).field(ORVEX_FIELD(Public, motorTransform))
     .field(ORVEX_FIELD(Public, playMoveSound)).field(ORVEX_FIELD(Public, sendSteps)).field(ORVEX_FIELD(Public, lastStepTime))
     .field(ORVEX_FIELD(Public, lastStepPhase))
     .method(ORVEX_METHOD(Public, setUpClips)).method(ORVEX_METHOD(Public, rewindBaseClip))
     .method(ORVEX_METHOD(Public, updateLocomotion)).method(ORVEX_STATIC_METHOD(Public, headingOf), {"v"})
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
