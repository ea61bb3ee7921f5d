/*
 * Registers the placement values with the script runtime by name; the numbers have to match the
 * enum's own.
 */
#include "Managed/MeshKit/MeshDeformPlacement.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformPlacement, MeshKit::kMeshKitImage, "", "MeshDeformPlacement") {
    c.constant("Start", 0).constant("End", 1).constant("Random", 2).constant("EveryNth", 3).constant("AtPosition", 4);
}
