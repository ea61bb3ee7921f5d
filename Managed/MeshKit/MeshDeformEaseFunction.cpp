/*
 * Registers the easing delegate type and adds no members to it.
 */
#include "Managed/MeshKit/MeshDeformEaseFunction.h"

#include "Managed/MeshKit/MeshKitImage.h"

ORVEX_REGISTER(MeshKit::MeshDeformEaseFunction, MeshKit::kMeshKitImage, "", "MeshDeformEaseFunction") {}
