/*
 * Turns the constrained transform to face its target. OnConstraintUpdate builds a rotation from
 * the look and up vectors, passes it through GetUserLookRotation and assigns the result.
 */
#include "Managed/Plugins/LookAtConstraint.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void LookAtConstraint::ctor() { LookConstraintBase::ctor(); }

// Does not test the target, so one must be set before this is called.
Vector3 LookAtConstraint::get_lookVector() { return get_target()->get_position() - xform->get_position(); }

Vector3 LookAtConstraint::get_upVector() {
    if (!OrvexEngine::Object::op_Implicit(upTarget)) return Vector3(0, 1, 0);
    // Up is the direction towards upTarget, not that object's own up axis; its length is the
    // distance between them.
    return upTarget->get_position() - xform->get_position();
}

void LookAtConstraint::OnConstraintUpdate() {
    xform->set_rotation(GetUserLookRotation(Quaternion::LookRotation(get_lookVector(), get_upVector())));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::LookAtConstraint, Plugins::kPluginsImage, "", "LookAtConstraint") {
    c.field(ORVEX_FIELD(Public, upTarget))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, get_lookVector)).method(ORVEX_METHOD(Public, get_upVector))
     .method(ORVEX_METHOD(Public, OnConstraintUpdate));
}
