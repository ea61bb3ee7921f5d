/*
 * Registers the corner mode enum with the script runtime; names and values repeat the header's.
 */
#include "Managed/MeshKit/MeshDeformTubeCornerMode.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformTubeCornerMode, MeshKit::kMeshKitImage, "", "MeshDeformTubeCornerMode") {
    c.constant("Shared", 0).constant("Split", 1);
}
