/*
 * Pulls a body toward this object's centre and turns it to stand upright on the surface. Each call
 * to Attract applies one push and one small turn, so a lasting pull needs repeated calls.
 */
#include "Managed/Game/FauxGravityAttractor.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GravityBody.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Each pull closes this share of the angle between the body's up axis and the outward direction.
constexpr float kTurnShare = 0.1f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void FauxGravityAttractor::ctor() {
    isActive = true;
    // Negative because Attract multiplies it by the outward direction, which makes the force point
    // inward.
    gravity = -10.0f;
}

void FauxGravityAttractor::Attract(const ScriptRef<GravityBody>& body) {
    ScriptRef<OrvexEngine::Transform> bodyTransform = body->get_transform();
    ScriptRef<OrvexEngine::Rigidbody> rigidbody = body->get_rigidbody();
    const Vector3 up = Vector3::Normalize(bodyTransform->get_position() - get_transform()->get_position());
    // At the centre itself there is no direction to pull or turn toward.
    if (up.x == 0.0f && up.y == 0.0f && up.z == 0.0f) return;
    // Scaling by mass gives every body the same acceleration: at gravity -10, a mass of 2 gets a
    // force of 20 inward.
    rigidbody->AddForce(up * gravity * rigidbody->get_mass());
    if (body->GetGroundContacts() < 1) rigidbody->set_drag(airDrag);
    // Only a body whose rotation physics leaves alone is turned by hand.
    if (!rigidbody->get_freezeRotation()) return;
    const Quaternion rotation = bodyTransform->get_rotation();
    const Quaternion target = Quaternion::FromToRotation(bodyTransform->get_up(), up) * rotation;
    // A body tilted by 90 degrees is at 81 after one call and 72.9 after the next, so it rights
    // itself gradually.
    bodyTransform->set_rotation(Quaternion::Slerp(rotation, target, ORVEX_FILE_ID::kTurnShare));
}

}  // namespace Game

ORVEX_REGISTER(Game::FauxGravityAttractor, Game::kGameImage, "", "FauxGravityAttractor") {
    c.field(ORVEX_FIELD(Public, isActive)).field(ORVEX_FIELD(Public, gravity)).field(ORVEX_FIELD(Public, airDrag))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Attract), {"body"});
}
