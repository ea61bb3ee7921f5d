/*
 * Each Update turns the root's movement into a velocity and heading, then sets the idle weight and
 * fades to the best-fitting clip; LateUpdate twists two bones to make up the difference between
 * clip and travel. chooseClip relies on the speed and angle that measure has just stored.
 * referenceForward and facingForward link the two halves: twistBody moves them, and chooseClip
 * plays the turn clip while they differ and idle dominates. setUp must run first, as it fills
 * root.
 */
#include "Managed/SecondaryScripts/LocomotionAnimator.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/LocomotionSupport.h"
#include "Managed/SecondaryScripts/MotionClip.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;
using OrvexEngine::Quaternion;
using OrvexEngine::Time;
using OrvexEngine::Vector3;

namespace { namespace ORVEX_FILE_ID {
constexpr float kDegreesToRadians = 0.0174532924f;
}}  // namespace ::ORVEX_FILE_ID

void LocomotionAnimator::ctor() {
    idleSpeed = 0.5f;
    moveSpeed = 2.0f;
    referenceForward = Vector3{0, 0, 1};
    facingForward = Vector3{0, 0, 1};
}

ScriptRef<OrvexEngine::AnimationState> LocomotionAnimator::stateOf(const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    return ClipState(animationComponent, clip);
}

// The ends are given in reverse so that slow means 1: with the default speeds, 1.25 gives (1.25 -
// 2) / (0.5 - 2) = 0.5. InverseLerp clamps, which lets twistBody compare with exactly 1.
float LocomotionAnimator::idleTarget() { return Mathf::InverseLerp(moveSpeed, idleSpeed, localSpeed); }

void LocomotionAnimator::setUp() {
    root = body->get_transform();
    // Without this start value the first measure would take the distance from the old lastPosition
    // as one frame's movement.
    lastPosition = root->get_position();
    for (int32_t i = 0; i < motions->GetLength(); ++i) {
        ScriptRef<MotionClip> motion = motions->Get(i);
        motion->prepare();
        ScriptRef<OrvexEngine::AnimationState> state = stateOf(motion->clip);
        state->set_layer(1);
        state->set_enabled(true);
    }
    // Syncing keeps the motion clips at the same normalized time, so a fade between them does not
    // mix different points of the stride. Idle, turn and lean sit on higher layers and stay out of
    // it.
    animationComponent->SyncLayer(1);
    ScriptRef<OrvexEngine::AnimationState> idle = stateOf(idleClip);
    idle->set_layer(2);
    idle->set_enabled(true);
    stateOf(turnClip)->set_layer(3);
    ScriptRef<OrvexEngine::AnimationState> lean = stateOf(leanClip);
    lean->set_layer(4);
    lean->set_weight(1);
    lean->set_speed(0.6f);
    lean->set_blendMode(OrvexEngine::AnimationBlendMode::Additive);
}

void LocomotionAnimator::resumeLean() {
    if (Time::get_timeScale() != 0) stateOf(leanClip)->set_enabled(true);
}

void LocomotionAnimator::pauseLean() { stateOf(leanClip)->set_enabled(false); }

void LocomotionAnimator::Update() {
    measure();
    chooseClip();
}

void LocomotionAnimator::measure() {
    // A paused frame moves nothing; dividing by its zero step would poison every later blend.
    const float step = Time::get_deltaTime();
    if (step == 0) return;
    const Vector3 position = root->get_position();
    velocity = (position - lastPosition) / step;
    localVelocity = root->InverseTransformDirection(velocity);
    localVelocity.y = 0;
    localSpeed = localVelocity.get_magnitude();
    localAngle = headingOf(localVelocity);
    lastPosition = position;
}

void LocomotionAnimator::chooseClip() {
    // Closes a share of the gap per frame: at 0.02 s it is a fifth. From 0.1 s upward Lerp clamps
    // and the target is reached at once.
    idleWeight = Mathf::Lerp(idleWeight, idleTarget(), Time::get_deltaTime() * 10);
    stateOf(idleClip)->set_weight(idleWeight);
    if (!(localSpeed > 0)) {
        currentMotion = nullptr;
    } else {
        ScriptRef<MotionClip> best;
        float bestScore = 0;
        for (int32_t i = 0; i < motions->GetLength(); ++i) {
            ScriptRef<MotionClip> motion = motions->Get(i);
            // Degrees and speed units are added as they are: 30 degrees and 1 unit off score 31.
            // For the current clip that drops to 27.9, which a rival must beat.
            float score = Mathf::Abs(Mathf::DeltaAngle(localAngle, motion->angle)) + Mathf::Abs(localSpeed - motion->speed);
            // Hysteresis against flickering between two clips.
            if (motion == currentMotion) score *= 0.9f;
            if (!best || score < bestScore) {
                best = motion;
                bestScore = score;
            }
        }
        // motions needs at least one entry, since the next line reads the chosen clip.
        currentMotion = best;
        animationComponent->CrossFade(currentMotion->clip->get_name(), 0.3f, OrvexEngine::PlayMode::StopSameLayer);
    }
    if (!(facingForward == referenceForward) && idleWeight >= 0.9f) animationComponent->CrossFade(turnClip->get_name(), 0.05f);
    if (!currentMotion || idleWeight >= 0.9f) return;
    // Doubling gives two wraps per clip cycle, at normalized times 0.45 and 0.95, where 2t + 0.1
    // reaches a whole number.
    const float phase = Mathf::Repeat(stateOf(currentMotion->clip)->get_normalizedTime() * 2 + 0.1f, 1);
    RunStepOnWrap(phase, lastPhase, lastStepTime, stepActions, *this);
}

void LocomotionAnimator::twistBody() {
    const float step = Time::get_deltaTime();
    if (idleTarget() == 1) {
        // RotateTowards takes radians: 520 degrees per second is 10.4 degrees in a 0.02 s frame.
        facingForward = Vector3::RotateTowards(facingForward, referenceForward, step * 520 * ORVEX_FILE_ID::kDegreesToRadians, 1);
        // While facingForward holds still, turning the root alone makes the twist grow; past 80
        // degrees the reference jumps to the root's forward and facingForward swings after it.
        bodyTwist = Mathf::DeltaAngle(headingOf(root->get_forward()), headingOf(facingForward));
        // Twisted this far, the feet follow.
        if (Mathf::Abs(bodyTwist) > 80) referenceForward = root->get_forward();
    } else {
        Vector3 sum{0, 0, 0};
        for (int32_t i = 0; i < motions->GetLength(); ++i) {
            ScriptRef<MotionClip> motion = motions->Get(i);
            const float weight = stateOf(motion->clip)->get_weight();
            if (weight != 0 && Vector3::Dot(motion->velocity, localVelocity) > 0) sum = sum + motion->velocity * weight;
        }
        const Vector3 travel = root->get_rotation() * sum;
        // The twist covers what the clips miss: blended clips heading 0 and travel heading 30 give
        // a target of 30.
        const float target = Mathf::DeltaAngle(headingOf(travel), headingOf(velocity));
        bodyTwist = Mathf::LerpAngle(bodyTwist, target, step * 10);
        referenceForward = root->get_forward();
        facingForward = Quaternion::AngleAxis(bodyTwist, Vector3::get_up()) * referenceForward;
    }
    // LateUpdate runs after the Animation has posed the bones, so for bones the clips animate the
    // twist adds to this frame's pose and does not build up.
    const Quaternion twist = Quaternion::AngleAxis(bodyTwist, Vector3::get_up());
    upperBone->set_rotation(twist * upperBone->get_rotation());
    // The order counts if counterBone hangs below upperBone: it is carried along first, then
    // turned back.
    counterBone->set_rotation(Quaternion::Inverse(twist) * counterBone->get_rotation());
}

float LocomotionAnimator::headingOf(Vector3 v) { return CompassHeading(v); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::LocomotionAnimator, SecondaryGame::kSecondaryScriptsImage, "", "LocomotionAnimator") {
    c.field(ORVEX_FIELD(Public, body)).field(ORVEX_FIELD(Public, upperBone)).field(ORVEX_FIELD(Public, counterBone))
     .field(ORVEX_FIELD(Public, idleClip)).field(ORVEX_FIELD(Public, turnClip)).field(ORVEX_FIELD(Public, leanClip))
     .field(ORVEX_FIELD(Public, motions)).field(ORVEX_FIELD(Public, stepActions)).field(ORVEX_FIELD(Public, root))
     .field(ORVEX_FIELD(Public, currentMotion)).field(ORVEX_FIELD(Public, animationComponent))
     .field(ORVEX_FIELD(Public, idleSpeed)).field(ORVEX_FIELD(Public, moveSpeed)).field(ORVEX_FIELD(Public, lastPosition))
     .field(ORVEX_FIELD(Public, velocity)).field(ORVEX_FIELD(Public, localVelocity)).field(ORVEX_FIELD(Public, localSpeed))
     .field(ORVEX_FIELD(Public, localAngle)).field(ORVEX_FIELD(Public, bodyTwist)).field(ORVEX_FIELD(Public, idleWeight))
     .field(ORVEX_FIELD(Public, referenceForward)).field(ORVEX_FIELD(Public, facingForward))
     .field(ORVEX_FIELD(Public, lastStepTime)).field(ORVEX_FIELD(Public, lastPhase))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, setUp))
     .method(ORVEX_METHOD(Public, resumeLean)).method(ORVEX_METHOD(Public, pauseLean)).method(ORVEX_METHOD(Public, measure))
     .method(ORVEX_METHOD(Public, chooseClip)).method(ORVEX_METHOD(Public, twistBody))
     .method(ORVEX_STATIC_METHOD(Public, headingOf), {"v"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate));
}
