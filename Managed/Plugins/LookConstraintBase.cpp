/*
 * Sets the default axes, corrects look rotations for objects whose front is not local z, and
 * supplies the pose used without a target and the first placement of the internal target.
 */
#include "Managed/Plugins/LookConstraintBase.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void LookConstraintBase::ctor() {
    TargetConstraintBase::ctor();
    pointAxis = Vector3(0, 0, 1);
    upAxis = Vector3(0, 1, 0);
}

Quaternion LookConstraintBase::GetUserLookRotation(Quaternion lookRotation) {
    // LookRotation(pointAxis, upAxis) carries z onto pointAxis, so its inverse brings pointAxis
    // back to z before lookRotation applies. With the default axes it is the identity, and
    // lookRotation comes back unchanged.
    return lookRotation * Quaternion::Inverse(Quaternion::LookRotation(pointAxis, upAxis));
}

void LookConstraintBase::OnNoTarget() { xform->set_rotation(Quaternion::get_identity()); }

ScriptRef<Transform> LookConstraintBase::get_internalTarget() {
    // Read before the base getter, which may create the target. Only a new target is placed, so
    // one that was moved since keeps its position.
    const bool made = HasInternalTarget();
    ScriptRef<Transform> internal = TargetConstraintBase::get_internalTarget();
    if (!made) internal->set_position(xform->get_position() + xform->get_rotation() * pointAxis);
    return internal;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::LookConstraintBase, Plugins::kPluginsImage, "", "LookConstraintBase") {
    c.field(ORVEX_FIELD(Public, pointAxis)).field(ORVEX_FIELD(Public, upAxis))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, GetUserLookRotation), {"lookRotation"})
     .method(ORVEX_METHOD(Protected, OnNoTarget)).method(ORVEX_METHOD(Public, get_internalTarget));
}
