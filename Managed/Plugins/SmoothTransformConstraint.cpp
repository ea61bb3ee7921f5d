/*
 * Moves scale, rotation and position toward the target's, or toward a neutral pose when there is
 * no target. The three constrain flags select the parts in both cases. No frame time enters the
 * steps, so the pace follows the rate of updates.
 */
#include "Managed/Plugins/SmoothTransformConstraint.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void SmoothTransformConstraint::ctor() {
    TransformConstraint::ctor();
    positionSpeed = 0.1f;
    rotationSpeed = 1.0f;
    scaleSpeed = 0.1f;
    interpolation = ConstraintUtilities::RotationInterpolation::Spherical;
}

// Does not look at constrainScale itself; OnConstraintUpdate tests the flag before calling.
void SmoothTransformConstraint::ApplyScale(const ScriptRef<Transform>& source) {
    // At 0.1, a scale of 1 heading for 2 becomes 1.1, then 1.19.
    xform->set_localScale(Vector3::Lerp(xform->get_localScale(), GetTargetScale(source), scaleSpeed));
}

void SmoothTransformConstraint::StepRotation(Quaternion goal) {
    if (!constrainRotation) return;
    ConstraintUtilities::InterpolateRotationTo(xform, goal, interpolation, rotationSpeed);
    // Has to come after the interpolation, since it filters the rotation that step has set.
    ConstraintUtilities::ApplyRotationAxes(xform, outputAxes);
}

void SmoothTransformConstraint::StepPosition(Vector3 goal) {
    if (!constrainPosition) return;
    const Vector3 own = xform->get_position();
    // The old position is passed along so that masked axes can keep it. At 0.1, a gap of 10
    // shrinks to 9, then 8.1.
    xform->set_position(MaskPosition(Vector3::Lerp(own, goal, positionSpeed), own));
}

void SmoothTransformConstraint::OnConstraintUpdate() {
    ScriptRef<Transform> t = get_target();
    if (constrainScale) ApplyScale(t);
    StepRotation(t->get_rotation());
    StepPosition(t->get_position());
}

void SmoothTransformConstraint::OnNoTarget() {
    if (constrainScale) xform->set_localScale(Vector3(1, 1, 1));
    StepRotation(Quaternion::get_identity());
    StepPosition(Vector3(0, 0, 0));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::SmoothTransformConstraint, Plugins::kPluginsImage, "", "SmoothTransformConstraint") {
    using TransformRef = const ScriptRef<OrvexEngine::Transform>&;
    c.field(ORVEX_FIELD(Public, positionSpeed)).field(ORVEX_FIELD(Public, rotationSpeed))
     .field(ORVEX_FIELD(Public, scaleSpeed)).field(ORVEX_FIELD(Public, interpolation))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, OnConstraintUpdate)).method(ORVEX_METHOD(Public, OnNoTarget))
     .method(ORVEX_OVERLOAD(Public, ApplyScale, void(TransformRef)), {"source"});
}
