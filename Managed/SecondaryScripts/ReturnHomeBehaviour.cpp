/*
 * Steers across the ground toward a position recorded once at start, working out the direction
 * afresh each frame. initialise must run before steerHome, since it supplies both the transform
 * and the home position. Arrival disables this behaviour, which ends the steering.
 */
#include "Managed/SecondaryScripts/ReturnHomeBehaviour.h"

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

void ReturnHomeBehaviour::initialise() {
    selfTransform = motor->get_transform();
    homePosition = selfTransform->get_position();
}

void ReturnHomeBehaviour::steerHome() {
    Vector3 move = homePosition - selfTransform->get_position();
    move.y = 0;
    // A longer way is cut to length 1 and a shorter one kept, so the request shrinks near home: 5
    // away gives 1, 0.4 away gives 0.4.
    if (Vector3::Dot(move, move) > 1) move.Normalize();
    motor->moveDirection = move;
    // Squared lengths are compared, so 0.01 stands for a distance of 0.1.
    if (Vector3::Dot(move, move) >= 0.01f) return;
    const Vector3 at = selfTransform->get_position();
    // The current height is kept, as the distance was measured without y.
    selfTransform->set_position(Vector3{homePosition.x, at.y, homePosition.z});
    ScriptRef<OrvexEngine::Rigidbody> body = motor->get_rigidbody();
    body->set_velocity(Vector3::get_zero());
    body->set_angularVelocity(Vector3::get_zero());
    motor->moveDirection = Vector3::get_zero();
    set_enabled(false);
    if (followUpBehaviour) followUpBehaviour->set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ReturnHomeBehaviour, SecondaryGame::kSecondaryScriptsImage, "", "ReturnHomeBehaviour") {
    c.field(ORVEX_FIELD(Public, motor)).field(ORVEX_FIELD(Public, selfTransform)).field(ORVEX_FIELD(Public, followUpBehaviour))
     .field(ORVEX_FIELD(Public, homePosition))
     .method(ORVEX_METHOD(Public, initialise)).method(ORVEX_METHOD(Public, steerHome))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
