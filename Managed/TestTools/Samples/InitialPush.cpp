/*
 * Applies a configured force and torque to the object's rigid body once, in Start, and draws the
 * force's direction as a gizmo line.
 */
#include "Managed/TestTools/Samples/InitialPush.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools::Samples {

void InitialPush::Start() {
    const ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    // Gravity is turned on whatever the body's own setting was.
    body->set_useGravity(true);
    body->AddForce(force);
    body->AddTorque(torque);
}

void InitialPush::OnDrawGizmos() {
    OrvexEngine::Gizmos::set_color(OrvexEngine::Color::get_red());
    const OrvexEngine::Vector3 from = get_transform()->get_position();
    // Normalising shows direction, not strength: a force of (0, 0, 50) draws a line one unit long.
    // It starts at the current position, so it moves with the object.
    OrvexEngine::Gizmos::DrawLine(from, from + force.get_normalized());
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::InitialPush, TestTools::kTestToolsImage, "", "InitialPush") {
    c.field(ORVEX_FIELD(Public, force)).field(ORVEX_FIELD(Public, torque)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, OnDrawGizmos));
}
