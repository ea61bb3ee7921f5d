/*
 * Describes the track to the script runtime as a public, serializable type with public fields and
 * no constructor or methods of its own.
 */
#include "Managed/MeshKit/MeshDeformPointTrack.h"

#include "Managed/MeshKit/KeyedInterpolator.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformPointTrack, MeshKit::kMeshKitImage, "", "MeshDeformPointTrack") {
    c.field(ORVEX_FIELD(Public, curve)).field(ORVEX_FIELD(Public, pointIndex)).field(ORVEX_FIELD(Public, handle))
     .field(ORVEX_FIELD(Public, splineIndex))
     .attributes(kTypePublic | kTypeSerializable);
}
