/*
 * Gives rope constraints a default Apply that leaves the masses as they are, and registers the
 * active flag and Apply with the script runtime.
 */
#include "Managed/MeshKit/MeshDeformRopeConstraint.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformRopeConstraint::Apply(const ScriptRef<MeshDeformRope>&) {}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeConstraint, MeshKit::kMeshKitImage, "", "MeshDeformRopeConstraint") {
    c.field(ORVEX_FIELD(Public, active)).method(ORVEX_METHOD(Public, Apply), {"rope"});
}
