/*
 * Starts a path entry at weight 1 and speed 1, so that it counts in the blend and keeps the
 * follower's own pace, and registers the type as serializable.
 */
#include "Managed/MeshKit/MeshDeformFollowPath.h"

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void MeshKit::MeshDeformFollowPath::ctor() {
    weight = 1;
    speed = 1;
}

ORVEX_REGISTER(MeshKit::MeshDeformFollowPath, MeshKit::kMeshKitImage, "", "MeshDeformFollowPath") {
    c.field(ORVEX_FIELD(Public, shape)).field(ORVEX_FIELD(Public, weight)).field(ORVEX_FIELD(Public, curveIndex))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, offset)).ctor(ORVEX_METHOD(Public, ctor))
     .attributes(kTypePublic | kTypeSerializable);
}
