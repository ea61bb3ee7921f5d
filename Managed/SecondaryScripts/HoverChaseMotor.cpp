/*
 * Steers a rigidbody once per physics step: steer() turns the offset to moveTarget into an eased
 * heading, pushes the body by its velocity error and sets its spin towards that heading.
 * travelDirection carries the heading from one step to the next, and both the force and the spin
 * read it, so it is eased before either.
 */
#include "Managed/SecondaryScripts/HoverChaseMotor.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

void HoverChaseMotor::ctor() {
    cruiseSpeed = 5;
    weaveAmplitude = 3;
    weaveFrequency = 2.5f;
    offAxisTurnGain = 2.5f;
    reverseForceFactor = 0.5f;
}

void HoverChaseMotor::steer() {
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    Vector3 toTarget = moveTarget - transform->get_position();
    // PingPong runs from 0 to 2 and back, so less 1 it swings between -1 and 1: with the defaults
    // the sideways speed goes from -3 to 3 and back in 4 / 2.5 = 1.6 seconds.
    const Vector3 weave =
        transform->get_right() * (OrvexEngine::Mathf::PingPong(OrvexEngine::Time::get_time() * weaveFrequency, 2) - 1) * weaveAmplitude;
    toTarget.Normalize();
    travelDirection = Vector3::Slerp(travelDirection, toTarget, OrvexEngine::Time::get_deltaTime() * 3);
    float spinFactor = 1;
    const Vector3 correction = travelDirection * cruiseSpeed + weave - body->get_velocity();
    // The dot product is a cosine only because toTarget was normalised above; 0.8 is about 37
    // degrees off the nose.
    if (Vector3::Dot(toTarget, transform->get_forward()) > 0.8f) {
        body->AddForce(correction, OrvexEngine::ForceMode::Force);
    } else {
        body->AddForce(-correction * reverseForceFactor, OrvexEngine::ForceMode::Force);
        spinFactor = offAxisTurnGain;
    }
    // Without a heading there is no angle to turn through, so the spin is stopped instead.
    if (travelDirection == Vector3::get_zero()) {
        body->set_angularVelocity(Vector3::get_zero());
        return;
    }
    const float angle = angleAroundAxis(transform->get_forward(), travelDirection, Vector3::get_up());
    // An angle of 10 gives a spin of 2, or 5 with the default off-axis gain.
    body->set_angularVelocity(Vector3::get_up() * angle * 0.2f * spinFactor);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::HoverChaseMotor, SecondaryGame::kSecondaryScriptsImage, "", "HoverChaseMotor") {
    c.field(ORVEX_FIELD(Public, cruiseSpeed)).field(ORVEX_FIELD(Public, weaveAmplitude))
     .field(ORVEX_FIELD(Public, weaveFrequency)).field(ORVEX_FIELD(Public, offAxisTurnGain))
     .field(ORVEX_FIELD(Public, reverseForceFactor)).field(ORVEX_FIELD(Public, travelDirection))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, steer)).method(ORVEX_METHOD(Private, FixedUpdate));
}
