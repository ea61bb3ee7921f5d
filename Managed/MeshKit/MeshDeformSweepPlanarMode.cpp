/*
 * Registers the planar mode enum with the script runtime; names and values must match the enum in
 * the header.
 */
#include "Managed/MeshKit/MeshDeformSweepPlanarMode.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformSweepPlanarMode, MeshKit::kMeshKitImage, "", "MeshDeformSweepPlanarMode") {
    c.constant("Section", 0).constant("Local", 1).constant("World", 2);
}
