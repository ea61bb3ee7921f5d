/*
 * Unless paused, moves this object every frame to a point on the surface of the sweep layer found
 * through builder and layerIndex. Update only checks the pause; UpdatePosition does the work and
 * can also be called directly while paused. It first brings distance and alpha into agreement,
 * then asks the sweep for the surface frame at that place, builds a rotation from it and writes
 * rotation and position to the transform. The first placement takes its rotation at once, later
 * ones may ease toward it.
 */
#include "Managed/MeshKit/MeshDeformSurfaceFollower.h"

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSurfaceFollow.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/MeshKit/WrappedDistance.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;
using OrvexEngine::Quaternion;

void MeshDeformSurfaceFollower::ctor() {
    layerIndex = -1;
    frameStep = 0.01f;
    paused = true;
    snapRotation = true;
}

void MeshDeformSurfaceFollower::Update() {
    if (!paused) UpdatePosition();
}

void MeshDeformSurfaceFollower::UpdatePosition() {
    // Without a sweep at the index, or a path with length, there is no surface to ride.
    const ScriptRef<MeshDeformSweepLayer> layer = MeshDeformSurfaceFollow::FollowedSweep(builder, layerIndex);
    if (!layer || !OrvexEngine::IsLiveReference(layer->pathShape) || !layer->pathShape->splines ||
        layer->pathShape->splines->get_Count() == 0)
        return;
    const float length = layer->pathShape->splines->get_Item(0)->length;
    // Written as a negated test so that a NaN length returns here too; the divisions below need a
    // positive length.
    if (!(length > 0)) return;
    const float dt = OrvexEngine::Time::get_deltaTime();
    if (animate) {
        // With length 20, speed 2 and dt 0.5, a distance of 4 becomes 5 and alpha 0.25.
        distance = WrappedDistance(distance, speed * dt, length);
        alpha = distance / length;
    }
    // The mode picks which of the two values leads; the other is rewritten from it, so a value set
    // by hand on the following side is lost.
    if (mode == MeshDeformFollowMode::Distance) alpha = distance / length;
    else distance = alpha * length;
    Vector3 stepPoint, normal, acrossTangent, alongTangent;
    const Vector3 point = layer->EvaluateSurfaceFrame(builder, across, alpha, frameStep, stepPoint, normal, acrossTangent, alongTangent);
    const Vector3 position = point + normal * heightOffset;
    // The tangent gives forward and the surface normal gives up. uprightBlend then moves this
    // toward the fixed uprightRotation, and rotationOffset, multiplied on the right, turns about
    // the resulting axes.
    Quaternion r = Quaternion::LookRotation(alongTangent, normal);
    r = Quaternion::Lerp(r, Quaternion::Euler(uprightRotation), uprightBlend);
    const Quaternion target = r * Quaternion::Euler(rotationOffset);
    const ScriptRef<OrvexEngine::Transform> self = get_transform();
    // Zero smoothing has to set the rotation outright, since a Slerp factor of 0 would never turn
    // the object. snapRotation works once and is then cleared.
    if (snapRotation || rotationSmoothing == 0) {
        snapRotation = false;
        self->set_rotation(target);
    } else {
        self->set_rotation(Quaternion::Slerp(self->get_rotation(), target, dt * rotationSmoothing));
    }
    // The height offset was added before this transform, so it is measured in the layer's own
    // space.
    self->set_position(layer->get_transform()->TransformPoint(position));
}

void MeshDeformSurfaceFollower::OpenHelp() { MeshDeformHelp::Open("surface-follower.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSurfaceFollower, MeshKit::kMeshKitImage, "", "MeshDeformSurfaceFollower") {
    c.field(ORVEX_FIELD(Public, builder)).field(ORVEX_FIELD(Public, layerIndex)).field(ORVEX_FIELD(Public, alpha))
     .field(ORVEX_FIELD(Public, across)).field(ORVEX_FIELD(Public, rotationSmoothing)).field(ORVEX_FIELD(Public, heightOffset))
     .field(ORVEX_FIELD(Public, frameStep)).field(ORVEX_FIELD(Public, rotationOffset)).field(ORVEX_FIELD(Public, mode))
     .field(ORVEX_FIELD(Public, distance)).field(ORVEX_FIELD(Public, paused)).field(ORVEX_FIELD(Public, animate))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, uprightBlend)).field(ORVEX_FIELD(Public, uprightRotation))
     .field(ORVEX_FIELD(Public, snapRotation)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, UpdatePosition))
     .method(ORVEX_METHOD(Public, OpenHelp)).method(ORVEX_METHOD(Private, Update));
}
