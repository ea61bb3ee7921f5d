/*
 * Projects the target through targetCamera into viewport coordinates, then back through
 * orthoCamera into the world where this object lives. The base class handles everything except
 * position, which this class works out itself. The offset is applied before or after the first
 * projection, depending on offsetSpace, and offscreenMode decides what happens outside the two
 * ranges.
 */
#include "Managed/Plugins/ScreenPositionConstraint.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/CameraSearch.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Both ends are excluded: with the range 0 to 1, a value of exactly 1 is outside.
bool StrictlyInside(float value, OrvexEngine::Vector2 range) { return range.x < value && value < range.y; }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Mathf;
using OrvexEngine::Transform;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void ScreenPositionConstraint::ctor() {
    TransformConstraint::ctor();
    // The default ranges cover the whole viewport, which runs from 0 to 1 on each axis.
    horizontalRange = Vector2(0, 1);
    verticalRange = Vector2(0, 1);
}

void ScreenPositionConstraint::Awake() {
    TransformConstraint::Awake();
    // Each camera is looked up by a layer: this object's own for orthoCamera, the target's for
    // targetCamera. Without a target, targetCamera keeps the value it had.
    orthoCamera = FindCameraRenderingLayer(get_gameObject()->get_layer(), true);
    ScriptRef<Transform> t = get_target();
    if (OrvexEngine::Object::op_Implicit(t))
        targetCamera = FindCameraRenderingLayer(t->get_gameObject()->get_layer(), false);
}

void ScreenPositionConstraint::OnConstraintUpdate() {
    using ORVEX_FILE_ID::StrictlyInside;
    // The flag is switched off during the base step so that the base leaves the position alone,
    // then restored for the test below and for the next step.
    const bool positionWanted = constrainPosition;
    constrainPosition = false;
    TransformConstraint::OnConstraintUpdate();
    constrainPosition = positionWanted;
    using OrvexEngine::Object;
    if (!positionWanted || !Object::op_Implicit(targetCamera) || !Object::op_Implicit(orthoCamera)) return;

    Vector3 p = get_target()->get_position();
    if (offsetSpace == ScreenOffsetSpace::World) p = Vector3(p.x + offset.x, p.y + offset.y, p.z);
    p = targetCamera->WorldToViewportPoint(p);
    if (offsetSpace == ScreenOffsetSpace::Viewport) p = Vector3(p.x + offset.x, p.y + offset.y, p.z);
    if (offscreenMode == OffscreenMode::ClampToRange) {
        p.x = Mathf::Clamp(p.x, horizontalRange.x, horizontalRange.y);
        p.y = Mathf::Clamp(p.y, verticalRange.x, verticalRange.y);
    } else if (offscreenMode == OffscreenMode::StopOutsideRange) {
        // A target behind the camera has a depth of 0 or less and can still project into the
        // ranges, hence the test of z. Returning here leaves the object where it was last placed.
        if (!(p.z > 0.0f && StrictlyInside(p.x, horizontalRange) && StrictlyInside(p.y, verticalRange))) return;
    }
    p = orthoCamera->ViewportToWorldPoint(p);
    // The depth from the projection is dropped; offset.z is the final world z in either offset
    // space.
    p.z = offset.z;
    xform->set_position(MaskPosition(p, get_position()));
}

}  // namespace Plugins

// The constants repeat the enum values in the class and have to change together with them.
ORVEX_REGISTER(Plugins::ScreenPositionConstraint::ScreenOffsetSpace, Plugins::kPluginsImage, "", "ScreenOffsetSpace") {
    c.nestedIn<Plugins::ScreenPositionConstraint>().constant("World", 0).constant("Viewport", 1);
}
ORVEX_REGISTER(Plugins::ScreenPositionConstraint::OffscreenMode, Plugins::kPluginsImage, "", "OffscreenMode") {
    c.nestedIn<Plugins::ScreenPositionConstraint>().constant("Unlimited", 0).constant("ClampToRange", 1)
     .constant("StopOutsideRange", 2);
}
ORVEX_REGISTER(Plugins::ScreenPositionConstraint, Plugins::kPluginsImage, "", "ScreenPositionConstraint") {
    c.field(ORVEX_FIELD(Public, targetCamera)).field(ORVEX_FIELD(Public, orthoCamera)).field(ORVEX_FIELD(Public, offset))
     .field(ORVEX_FIELD(Public, offsetSpace)).field(ORVEX_FIELD(Public, offscreenMode))
     .field(ORVEX_FIELD(Public, horizontalRange)).field(ORVEX_FIELD(Public, verticalRange))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, OnConstraintUpdate));
}
