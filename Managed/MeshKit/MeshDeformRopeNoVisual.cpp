/*
 * Registers the visual that draws nothing, with no members of its own.
 */
#include "Managed/MeshKit/MeshDeformRopeNoVisual.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformRopeNoVisual, MeshKit::kMeshKitImage, "", "MeshDeformRopeNoVisual") {}
