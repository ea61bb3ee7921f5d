/*
 * Registers the names and numbers of the two rope enums with the script runtime.
 */
#include "Managed/MeshKit/MeshDeformRopeVisualType.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// These pairs are written by hand and must match the enum in the header.
ORVEX_REGISTER(MeshKit::MeshDeformRopeVisualType, MeshKit::kMeshKitImage, "", "MeshDeformRopeVisualType") {
    c.constant("Tube", 0).constant("Links", 1).constant("None", 2).constant("Mesh", 3);
}
ORVEX_REGISTER(MeshKit::MeshDeformRopeIntegratorType, MeshKit::kMeshKitImage, "", "MeshDeformRopeIntegratorType") {
    c.constant("Euler", 0).constant("Verlet", 1);
}
