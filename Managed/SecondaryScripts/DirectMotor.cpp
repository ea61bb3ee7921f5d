/*
 * Steers a rigidbody from the wanted movement and facing: the velocity error becomes an
 * acceleration, and the angle to the facing becomes a spin about the vertical.
 */
#include "Managed/SecondaryScripts/DirectMotor.h"

#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

void DirectMotor::ctor() {
    moveSpeed = 5;
    velocityGain = 50;
    spinGain = 0.3f;
}

void DirectMotor::steer() {
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    // Wanting 5 along an axis while moving at 3 leaves 2, and a gain of 50 makes that an
    // acceleration of 100. In a step of 0.02 s this closes the gap exactly.
    Vector3 correction = moveDirection * moveSpeed - body->get_velocity();
    if (body->get_useGravity()) correction.y = 0;   // never fights gravity
    body->AddForce(correction * velocityGain, OrvexEngine::ForceMode::Acceleration);
    const Vector3 facing = faceDirection == Vector3::get_zero() ? moveDirection : faceDirection;
    if (facing == Vector3::get_zero()) {
        // With neither a facing nor a movement to turn to, any leftover spin is stopped.
        body->set_angularVelocity(Vector3::get_zero());
        return;
    }
    const float angle = angleAroundAxis(get_transform()->get_forward(), facing, Vector3::get_up());
    // Replaces the whole angular velocity, so tumbling about other axes ends too. The spin shrinks
    // with the remaining angle.
    body->set_angularVelocity(Vector3::get_up() * angle * spinGain);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::DirectMotor, SecondaryGame::kSecondaryScriptsImage, "", "DirectMotor") {
    c.field(ORVEX_FIELD(Public, moveSpeed)).field(ORVEX_FIELD(Public, velocityGain)).field(ORVEX_FIELD(Public, spinGain))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, steer)).method(ORVEX_METHOD(Private, FixedUpdate));
}
