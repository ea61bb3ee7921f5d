/*
 * Registers the texture start enum with the script runtime, using the header's names and values.
 */
#include "Managed/MeshKit/MeshDeformSweepUvStart.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformSweepUvStart, MeshKit::kMeshKitImage, "", "MeshDeformSweepUvStart") {
    c.constant("Path", 0).constant("Start", 1);
}
