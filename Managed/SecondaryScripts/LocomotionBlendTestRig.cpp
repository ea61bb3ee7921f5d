/*
 * The sliders in OnGUI write a direction and a speed factor, and Update turns them into the body's
 * velocity, reads that velocity back and sets clip speeds and blend weights from it. Start has to
 * enable the four states first, because driveAndBlend only changes their speed and weight.
 */
#include "Managed/SecondaryScripts/LocomotionBlendTestRig.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/LocomotionSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

namespace { namespace ORVEX_FILE_ID {
// Also the movement speed at which the clips play at their normal rate.
constexpr float kWalkSpeed = 2.4f;
}}  // namespace ::ORVEX_FILE_ID

void LocomotionBlendTestRig::setUpClips() {
    bodyTransform = body->get_transform();
    for (const ScriptRef<OrvexEngine::AnimationClip>* clip : {&forwardClip, &backwardClip, &leftClip, &rightClip}) {
        ScriptRef<OrvexEngine::AnimationState> state = ClipState(get_animation(), *clip);
        state->set_layer(1);
        state->set_enabled(true);
    }
    get_animation()->SyncLayer(1);
}

void LocomotionBlendTestRig::driveAndBlend() {
    // The yaw turns the body's own forward, so for an upright body 0 moves it ahead and 90 to its
    // right, whichever way it faces.
    const Vector3 direction = OrvexEngine::Quaternion::Euler(0, moveAngle, 0) * body->get_transform()->get_forward();
    body->set_velocity(direction * (ORVEX_FILE_ID::kWalkSpeed * speedFactor));
    Vector3 v = body->get_velocity();
    v.y = 0;
    // A half-way speed slider gives 1.2 units per second and, divided by 2.4, a playback speed of
    // 0.5.
    for (const ScriptRef<OrvexEngine::AnimationClip>* clip : {&forwardClip, &rightClip, &backwardClip, &leftClip})
        ClipState(get_animation(), *clip)->set_speed(v.get_magnitude() / ORVEX_FILE_ID::kWalkSpeed);
    // At a standstill there is no direction: a zero vector would read as heading 0 and blend
    // towards world +z. Leaving here keeps the last weights.
    if (v == Vector3{0, 0, 0}) return;
    const float facing = headingOf(bodyTransform->get_forward());
    const float angle = Mathf::DeltaAngle(facing, headingOf(body->get_velocity()));
    ApplyQuadrantBlend(get_animation(), angle, forwardClip, rightClip, backwardClip, leftClip);
}

float LocomotionBlendTestRig::headingOf(Vector3 v) { return CompassHeading(v); }

void LocomotionBlendTestRig::drawControls() {
    moveAngle = CaptionedSlider("Direction "_s, moveAngle, 0, 360, 200);
    // Snaps to multiples of 45 when less than 10 degrees off: 52 becomes 45, 57 stays.
    for (int32_t i = 0; i <= 360; i += 45)
        if (Mathf::Abs(moveAngle - float(i)) < 10) moveAngle = float(i);
    speedFactor = CaptionedSlider("Speed "_s, speedFactor, 0, 1, 100);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::LocomotionBlendTestRig, SecondaryGame::kSecondaryScriptsImage, "", "LocomotionBlendTestRig") {
    c.field(ORVEX_FIELD(Public, body)).field(ORVEX_FIELD(Public, forwardClip)).field(ORVEX_FIELD(Public, backwardClip))
     .field(ORVEX_FIELD(Public, leftClip)).field(ORVEX_FIELD(Public, rightClip)).field(ORVEX_FIELD(Public, bodyTransform))
     .field(ORVEX_FIELD(Public, speedFactor)).field(ORVEX_FIELD(Public, moveAngle))
     .method(ORVEX_METHOD(Public, setUpClips)).method(ORVEX_METHOD(Public, driveAndBlend))
     .method(ORVEX_STATIC_METHOD(Public, headingOf), {"v"}).method(ORVEX_METHOD(Public, drawControls))
     .method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnGUI));
}
