/*
 * Puts its object at a world point of a tube's path once per frame, in Update or LateUpdate as
 * followLate says; both go through Follow, which scripts can also call. Without a live tube that
 * has path points the object stays where it is.
 */
#include "Managed/MeshKit/MeshDeformPathFollower.h"

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformTube.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void MeshDeformPathFollower::ctor() {
    followLate = true;
    alignRotation = true;
}

void MeshDeformPathFollower::Update() {
    if (!followLate) Follow();
}

void MeshDeformPathFollower::LateUpdate() {
    if (followLate) Follow();
}

void MeshDeformPathFollower::Follow() {
    // A tube that has not built yet (no mesh filter, or its updates off) has no path to ride.
    if (!IsLiveReference(tube) || tube->path->points->get_Count() == 0) return;
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    const Vector3 p = MeshDeformTube::GetWorldPoint(tube, pathPosition);
    if (alignRotation) {
        // The facing is the chord to a point 0.001 further along; the offset angles multiply on
        // the right, so they turn the object within that facing.
        const Vector3 q = MeshDeformTube::GetWorldPoint(tube, pathPosition + 0.001f);
        own->set_rotation(Quaternion::LookRotation(q - p) * Quaternion::Euler(rotationOffset));
    }
    // Set after the rotation, since TransformDirection depends on it: positionOffset is laid along
    // the object's new axes, not last frame's.
    own->set_position(p + own->TransformDirection(positionOffset));
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformPathFollower, MeshKit::kMeshKitImage, "", "MeshDeformPathFollower") {
    c.field(ORVEX_FIELD(Public, tube)).field(ORVEX_FIELD(Public, pathPosition)).field(ORVEX_FIELD(Public, positionOffset))
     .field(ORVEX_FIELD(Public, rotationOffset)).field(ORVEX_FIELD(Public, followLate)).field(ORVEX_FIELD(Public, alignRotation))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Follow))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate));
}
