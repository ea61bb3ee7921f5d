/*
 * Lets a tester steer a body with sliders and watch the walk and turn clips blend. OnGUI changes
 * speed, turn and phaseOffset; Update applies them to the body, then derives the clip weights from
 * the velocities it reads back. The clips have to be set up at Start before Update asks for their
 * animation states.
 */
#include "Managed/SecondaryScripts/WalkAnimationTestBench.h"

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/LocomotionSupport.h"
#include "Managed/SecondaryScripts/RigidbodyWalkAnimator.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryGame {

using OrvexEngine::GUI;
using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

void WalkAnimationTestBench::setUpClips() { SetUpWalkClips(*this, idleClip, walkClip, turnLeftClip, turnRightClip); }

void WalkAnimationTestBench::driveAndBlend() {
    ScriptRef<OrvexEngine::AnimationState> walk = ClipState(get_animation(), walkClip);
    ScriptRef<OrvexEngine::AnimationState> left = ClipState(get_animation(), turnLeftClip);
    ScriptRef<OrvexEngine::AnimationState> right = ClipState(get_animation(), turnRightClip);
    // At full turn the walk cycle is brought to the length of the left turn clip: a 1.2 s walk and
    // a 0.8 s turn give speed 1.5, and half turn gives 1.25.
    walk->set_speed(Mathf::Lerp(1, walkClip->get_length() / turnLeftClip->get_length(), Mathf::Abs(turn)));
    // Both turn clips take their time from the walk each frame, so they cannot drift from it and
    // phaseOffset stays the whole difference.
    left->set_time(walk->get_time() + phaseOffset);
    right->set_time(walk->get_time() + phaseOffset);
    body->set_velocity(body->get_transform()->get_forward() * (2.5f * speed));
    body->set_angularVelocity(Vector3::get_up() * (turn * 100 * 0.0174533f));
    // Undoes the scaling above, from radians per second back to a share of 100 degrees per second:
    // turn 0.5 becomes about 0.873 and reads back as 0.5.
    const float turnAmount = body->get_angularVelocity().y * 57.29578f / 100;
    const float moveSpeed = body->get_velocity().get_magnitude();
    // The opposite signs leave at most one turn clip with weight; the other clamps to 0.
    left->set_weight(Mathf::Clamp01(-turnAmount));
    right->set_weight(Mathf::Clamp01(turnAmount));
    // The divisor matches the 2.5 top speed used for the velocity, so both must change together.
    walk->set_weight(Mathf::Clamp01(moveSpeed / 2.5f));
}

void WalkAnimationTestBench::drawControls() {
    speed = CaptionedSlider("Speed "_s, speed, 0, 1, 100);
    if (GUI::get_changed()) {
        // Moving the speed slider takes the excess from the turn and keeps its side: speed 0.7
        // with turn -0.5 leaves -0.3.
        turn = Mathf::Clamp(Mathf::Abs(turn), 0.0f, 1 - speed) * Mathf::Sign(turn);
        // Cleared so that the next check answers for the turn slider and not for this one.
        GUI::set_changed(false);
    }
    turn = CaptionedSlider("Turn "_s, turn, -1, 1, 100);
    // Small turns snap to 0 before speed is limited, so a nearly centred slider still allows full
    // speed.
    if (Mathf::Abs(turn) < 0.1f) turn = 0;
    if (GUI::get_changed()) {
        speed = Mathf::Clamp(speed, 0.0f, 1 - Mathf::Abs(turn));
        GUI::set_changed(false);
    }
    phaseOffset = CaptionedSlider("Phase offset "_s, phaseOffset, -0.5f, 0.5f, 100);
    if (Mathf::Abs(phaseOffset) < 0.05f) phaseOffset = 0;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::WalkAnimationTestBench, SecondaryGame::kSecondaryScriptsImage, "", "WalkAnimationTestBench") {
    c.field(ORVEX_FIELD(Public, body)).field(ORVEX_FIELD(Public, idleClip)).field(ORVEX_FIELD(Public, walkClip))
     .field(ORVEX_FIELD(Public, turnLeftClip)).field(ORVEX_FIELD(Public, turnRightClip)).field(ORVEX_FIELD(Public, turn))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, phaseOffset))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, setUpClips)).method(ORVEX_METHOD(Public, driveAndBlend))
     .method(ORVEX_METHOD(Public, drawControls))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnGUI));
}
