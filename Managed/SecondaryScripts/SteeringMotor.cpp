/*
 * Holds the steering inputs as plain fields for derived motors and supplies one angle helper that
 * needs no instance.
 */
#include "Managed/SecondaryScripts/SteeringMotor.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Vector3;

float SteeringMotor::angleAroundAxis(Vector3 from, Vector3 to, Vector3 axis) {
    // Taking away the part along the axis leaves both vectors in the plane across it.
    from = from - Vector3::Project(from, axis);
    to = to - Vector3::Project(to, axis);
    const float angle = Vector3::Angle(from, to);
    // Angle has no sign, so the side of the cross product supplies it: about (0, 1, 0), from (0,
    // 0, 1) to (1, 0, 0) gives +90.
    return Vector3::Dot(axis, Vector3::Cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SteeringMotor, SecondaryGame::kSecondaryScriptsImage, "", "SteeringMotor") {
    c.field(ORVEX_FIELD(Public, moveDirection)).field(ORVEX_FIELD(Public, moveTarget)).field(ORVEX_FIELD(Public, faceDirection))
     .method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_STATIC_METHOD(Public, angleAroundAxis), {"from", "to", "axis"});
}
