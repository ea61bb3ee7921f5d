/*
 * Takes the look direction from the base class, turns it into a goal rotation and moves toward
 * that goal one step per update. With or without a target, the step goes through OutputRotation,
 * so speed, interpolation and outputAxes apply to both.
 */
#include "Managed/Plugins/SmoothLookAtConstraint.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void SmoothLookAtConstraint::ctor() {
    LookAtConstraint::ctor();
    interpolation = ConstraintUtilities::RotationInterpolation::Spherical;
    speed = 1.0f;
    outputAxes = ConstraintUtilities::RotationAxes::All;
}

void SmoothLookAtConstraint::OnConstraintUpdate() {
    lookVect = Vector3(0, 0, 0);
    lookVect = get_lookVector();
    // A zero vector has no direction to build a rotation from; lookRot and usrLookRot then keep
    // their last values.
    if (lookVect == Vector3(0, 0, 0)) return;
    lookRot = Quaternion::LookRotation(lookVect, get_upVector());
    usrLookRot = GetUserLookRotation(lookRot);
    OutputRotation(usrLookRot);
}

void SmoothLookAtConstraint::OnNoTarget() { OutputRotation(Quaternion::get_identity()); }

void SmoothLookAtConstraint::OutputRotation(Quaternion goal) {
    ConstraintUtilities::InterpolateRotationTo(xform, goal, interpolation, speed);
    // The axis filter works on the rotation just written, so it has to follow the interpolation.
    ConstraintUtilities::ApplyRotationAxes(xform, outputAxes);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::SmoothLookAtConstraint, Plugins::kPluginsImage, "", "SmoothLookAtConstraint") {
    c.field(ORVEX_FIELD(Public, interpolation)).field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, outputAxes))
     .field(ORVEX_FIELD(Public, lookVect)).field(ORVEX_FIELD(Public, lookRot)).field(ORVEX_FIELD(Public, usrLookRot))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, OnConstraintUpdate)).method(ORVEX_METHOD(Public, OnNoTarget))
     .method(ORVEX_METHOD(Public, OutputRotation), {"goal"});
}
