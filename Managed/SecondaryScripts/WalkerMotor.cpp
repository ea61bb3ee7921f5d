/*
 * Drives a rigidbody by the inherited moveDirection in fixed steps and turns aimPart by
 * faceDirection in LateUpdate. Steering eases both spin and velocity towards targets and never
 * sets them outright, while the walking flag carries over between steps and decides whether there
 * is forward motion. Aiming keeps its own rotation in aimRotation, so it turns at its own rate,
 * independent of the body.
 */
#include "Managed/SecondaryScripts/WalkerMotor.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void WalkerMotor::ctor() {
    strideSpeed = 3;
    turnRateLimit = 100;
    aimRate = 150;
    aimRotation = Quaternion::get_identity();
}

void WalkerMotor::steer() {
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    const Vector3 forward = transform->get_forward();
    float turn = 0;
    // With no direction asked for, the target spin stays 0 and the body slows its turn to a stop.
    if (!(moveDirection == Vector3::get_zero())) turn = angleAroundAxis(forward, moveDirection, Vector3::get_up()) * 0.3f;
    // The limit in radians per second, the unit of angular velocity: 100 degrees become about
    // 1.745, which the 0.3 gain reaches at an angle of about 5.8.
    const float maxSpin = turnRateLimit * 0.017453292f;
    const float deltaTime = OrvexEngine::Time::get_deltaTime();
    body->set_angularVelocity(Vector3::MoveTowards(body->get_angularVelocity(),
                                                   Vector3::get_up() * OrvexEngine::Mathf::Clamp(turn, -maxSpin, maxSpin),
                                                   deltaTime * turnRateLimit * 0.017453292f * 3));
    const float offset = Vector3::Angle(forward, moveDirection);
    // Between 5 and 25 degrees the flag keeps its value, so a heading near one threshold does not
    // make the body stop and start: at 15 degrees a walker walks on and a standing body goes on
    // turning.
    if (walking && offset > 25) walking = false;
    if (!walking && offset < 5) walking = true;
    const Vector3 velocity = body->get_velocity();
    // The vertical speed is carried into the target, so falling is not braked.
    const Vector3 target = walking ? forward * strideSpeed + Vector3::get_up() * velocity.y : Vector3::get_up() * velocity.y;
    // Speed changes by three times strideSpeed per second, so a standing start reaches full stride
    // in a third of a second.
    body->set_velocity(Vector3::MoveTowards(velocity, target, deltaTime * strideSpeed * 3));
}

void WalkerMotor::aim() {
    if (faceDirection == Vector3::get_zero()) return;
    aimRotation = Quaternion::RotateTowards(aimRotation, Quaternion::LookRotation(faceDirection),
                                            aimRate * OrvexEngine::Time::get_deltaTime());
    // The inverse body rotation times the part's rotation is its pose relative to the body;
    // aimRotation then takes the body's place. The animation has to write the part's pose anew
    // each frame, or this result would feed into the next.
    aimPart->set_rotation(aimRotation * Quaternion::Inverse(get_transform()->get_rotation()) * aimPart->get_rotation());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::WalkerMotor, SecondaryGame::kSecondaryScriptsImage, "", "WalkerMotor") {
    c.field(ORVEX_FIELD(Public, aimPart)).field(ORVEX_FIELD(Public, strideSpeed)).field(ORVEX_FIELD(Public, turnRateLimit))
     .field(ORVEX_FIELD(Public, aimRate)).field(ORVEX_FIELD(Public, walking)).field(ORVEX_FIELD(Public, aimRotation))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, steer)).method(ORVEX_METHOD(Public, aim))
     .method(ORVEX_METHOD(Private, FixedUpdate)).method(ORVEX_METHOD(Private, LateUpdate));
}
