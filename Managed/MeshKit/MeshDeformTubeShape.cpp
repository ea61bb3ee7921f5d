/*
 * Registers the cross-section enum with the script runtime, under the same names and values as the
 * header.
 */
#include "Managed/MeshKit/MeshDeformTubeShape.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformTubeShape, MeshKit::kMeshKitImage, "", "MeshDeformTubeShape") {
    c.constant("Circle", 0).constant("Rectangle", 1).constant("HalfRound", 2);
}
