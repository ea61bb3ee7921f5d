/*
 * Awake looks up the camera for the object's layer and makes its transform the target;
 * OnConstraintUpdate then builds a rotation from that target's orientation. The camera's position
 * plays no part.
 */
#include "Managed/Plugins/BillboardConstraint.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/CameraSearch.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void BillboardConstraint::ctor() {
    LookConstraintBase::ctor();
    useCameraUp = true;
}

void BillboardConstraint::Awake() {
    ConstraintBase::Awake();
    ScriptRef<OrvexEngine::Camera> camera = FindCameraRenderingLayer(get_gameObject()->get_layer(), false);
    // Without a camera the target stays as it was.
    if (OrvexEngine::Object::op_Implicit(camera)) set_target(camera->get_transform());
}

void BillboardConstraint::OnConstraintUpdate() {
    ScriptRef<Transform> t = get_target();
    const Vector3 p = xform->get_position();
    const Quaternion view = t->get_rotation();
    // Back along the camera's view axis, not toward its position.
    Vector3 aim = p + view * Vector3(0, 0, -1);
    Vector3 up(0, 1, 0);
    // Otherwise the aim is levelled to the object's own height. For a camera pitched 45 degrees
    // down, the back axis (0, 0.71, -0.71) becomes (0, 0, -0.71), so the object does not tilt.
    if (useCameraUp) up = view * Vector3(0, 1, 0);
    else aim.y = p.y;
    xform->set_rotation(GetUserLookRotation(Quaternion::LookRotation(aim - p, up)));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::BillboardConstraint, Plugins::kPluginsImage, "", "BillboardConstraint") {
    c.field(ORVEX_FIELD(Public, useCameraUp))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, OnConstraintUpdate));
}
