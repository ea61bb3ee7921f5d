/*
 * Copies the scale, rotation and position of a target transform onto this object, each part behind
 * its own flag. OnConstraintUpdate does the copying, and OnNoTarget writes fixed defaults for the
 * same parts. Position and rotation are taken in world space, while scale is first turned into a
 * local scale through one shared helper transform, using the parent that Awake stored.
 */
#include "Managed/Plugins/TransformConstraint.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

using OrvexEngine::GameObject;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

ScriptRef<Transform> TransformConstraint::scaleHelper;

void TransformConstraint::ctor() {
    TargetConstraintBase::ctor();
    constrainPosition = true;
    outputPosX = outputPosY = outputPosZ = true;
    outputAxes = ConstraintUtilities::RotationAxes::All;
}

// The parent is read once here, so GetTargetScale keeps converting into this parent's space even
// if the object is later moved under another one.
void TransformConstraint::Awake() {
    ConstraintBase::Awake();
    xformParent = xform->get_parent();
}

Vector3 TransformConstraint::MaskPosition(Vector3 goal, Vector3 keep) {
    return Vector3(outputPosX ? goal.x : keep.x, outputPosY ? goal.y : keep.y, outputPosZ ? goal.z : keep.z);
}

void TransformConstraint::OnConstraintUpdate() {
    ScriptRef<Transform> t = get_target();
    if (constrainScale) ApplyScale(t);
    if (constrainRotation) {
        xform->set_rotation(t->get_rotation());
        // Works on the rotation already written to xform, so it has to follow set_rotation.
        ConstraintUtilities::ApplyRotationAxes(xform, outputAxes);
    }
    // With only outputPosY clear, a target at (1, 2, 3) and an object at (7, 8, 9) give (1, 8, 3).
    if (constrainPosition) xform->set_position(MaskPosition(t->get_position(), xform->get_position()));
}

void TransformConstraint::OnNoTarget() {
    if (constrainScale) xform->set_localScale(Vector3(1, 1, 1));
    if (constrainRotation) xform->set_rotation(Quaternion::get_identity());
    if (constrainPosition) xform->set_position(Vector3(0, 0, 0));
}

void TransformConstraint::ApplyScale(const ScriptRef<Transform>& source) { xform->set_localScale(GetTargetScale(source)); }

Vector3 TransformConstraint::GetTargetScale(const ScriptRef<Transform>& source) {
    // An object of this name is looked for before a new one is made, so an existing helper is
    // reused.
    if (!OrvexEngine::Object::op_Implicit(scaleHelper)) {
        ScriptRef<ScriptString> name = "_ConstraintScaleHelper"_s;
        ScriptRef<GameObject> helper = GameObject::Find(name);
        if (!OrvexEngine::Object::op_Implicit(helper)) {
            helper = New<GameObject>(name);
            helper->set_hideFlags(OrvexEngine::HideFlags::HideAndDontSave);
        }
        scaleHelper = helper->get_transform();
    }
    // A unit scale under source stands for source's world scale. The second set_parent has to keep
    // that world scale, so that the local scale read last is the same size seen from xformParent:
    // a source at 6 and a parent at 2 give 3.
    scaleHelper->set_parent(source);
    scaleHelper->set_localRotation(Quaternion::get_identity());
    scaleHelper->set_localScale(Vector3(1, 1, 1));
    scaleHelper->set_parent(xformParent);
    return scaleHelper->get_localScale();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TransformConstraint, Plugins::kPluginsImage, "", "TransformConstraint") {
    using namespace Plugins;
    using TransformRef = const ScriptRef<OrvexEngine::Transform>&;
    c.field(ORVEX_FIELD(Public, constrainPosition)).field(ORVEX_FIELD(Public, outputPosX))
     .field(ORVEX_FIELD(Public, outputPosY)).field(ORVEX_FIELD(Public, outputPosZ))
     .field(ORVEX_FIELD(Public, constrainRotation)).field(ORVEX_FIELD(Public, outputAxes))
     .field(ORVEX_FIELD(Public, constrainScale)).field(ORVEX_FIELD(Protected, xformParent))
     .field(ORVEX_FIELD(Private, scaleHelper))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, OnConstraintUpdate))
     .method(ORVEX_METHOD(Public, OnNoTarget))
     .method(ORVEX_OVERLOAD(Public, ApplyScale, void(TransformRef)), {"source"})
     .method(ORVEX_OVERLOAD(Public, GetTargetScale, OrvexEngine::Vector3(TransformRef)), {"source"});
}
