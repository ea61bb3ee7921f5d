/*
 * Registers the two follow modes with the script runtime under the enum's own values.
 */
#include "Managed/MeshKit/MeshDeformFollowMode.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformFollowMode, MeshKit::kMeshKitImage, "", "MeshDeformFollowMode") {
    c.constant("Fraction", 0).constant("Distance", 1);
}
