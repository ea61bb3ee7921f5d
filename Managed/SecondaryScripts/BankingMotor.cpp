/*
 * Drives a rigidbody from moveDirection and faceDirection, which this code only reads. At each
 * physics step steer applies a force towards the wanted velocity and a torque towards the wanted
 * facing, while contact callbacks add lift through touchGround.
 */
#include "Managed/SecondaryScripts/BankingMotor.h"

#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void BankingMotor::ctor() {
    moveSpeed = 5;
    velocityGain = 2;
    maxSpinRate = 3;
    spinGain = 3;
    bankGain = 1;
}

void BankingMotor::steer() {
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    // The push grows with the velocity still missing: at 3 with 5 wanted it is (5 - 3) * 2 = 4,
    // applied as an acceleration, so mass plays no part. A zero moveDirection brakes the body.
    body->AddForce((moveDirection * moveSpeed - body->get_velocity()) * velocityGain, OrvexEngine::ForceMode::Acceleration);
    // Without a faceDirection the body faces the way it moves. With neither there is no direction
    // to look along, so the torque, banking included, is left out for this step.
    const Vector3 facing = faceDirection == Vector3::get_zero() ? moveDirection : faceDirection;
    if (facing == Vector3::get_zero()) return;
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    const Quaternion turn = Quaternion::LookRotation(facing, Vector3::get_up()) * Quaternion::Inverse(transform->get_rotation());
    float angle = 0;
    Vector3 axis{};
    turn.ToAngleAxis(angle, axis);
    // The angle left to turn serves as the wanted spin up to the cap: 90 left asks for 3, 1 left
    // asks for 1, so the turn eases off as it closes.
    const Vector3 wanted = axis * OrvexEngine::Mathf::Clamp(angle, -maxSpinRate, maxSpinRate);
    const Vector3 spinError = wanted - body->get_angularVelocity();
    // Positive when moving to the body's left, negative to its right and zero straight ahead,
    // which gives the roll about the forward axis its direction.
    const float twist = Vector3::Dot(moveDirection, -transform->get_right());
    body->AddTorque(spinError * spinGain + (transform->get_forward() * twist) * bankGain);
}

void BankingMotor::touchGround(const ScriptRef<OrvexEngine::Collision>& collision) {
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    const auto contacts = collision->get_contacts();
    // Each contact adds its own lift: at a 0.02 s step that is 0.02 * 50 = 1, so four contacts add
    // 4. A null array adds none.
    for (int32_t i = 0; contacts && i < contacts->GetLength(); ++i)
        if (!OrvexEngine::Object::op_Implicit(collision->get_rigidbody()))
            body->set_velocity(body->get_velocity() + Vector3::get_up() * OrvexEngine::Time::get_deltaTime() * 50.0f);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::BankingMotor, SecondaryGame::kSecondaryScriptsImage, "", "BankingMotor") {
    c.field(ORVEX_FIELD(Public, moveSpeed)).field(ORVEX_FIELD(Public, velocityGain)).field(ORVEX_FIELD(Public, maxSpinRate))
     .field(ORVEX_FIELD(Public, spinGain)).field(ORVEX_FIELD(Public, bankGain))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, steer))
     .method(ORVEX_METHOD(Public, touchGround), {"collision"}).method(ORVEX_METHOD(Private, FixedUpdate))
     .method(ORVEX_METHOD(Private, OnCollisionStay), {"collision"});
}
