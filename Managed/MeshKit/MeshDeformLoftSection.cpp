/*
 * Gives a new loft section its starting values and registers it with the script runtime as a
 * public, serializable type; the section is plain data with no behaviour beyond its constructor.
 */
#include "Managed/MeshKit/MeshDeformLoftSection.h"

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformLoftSection::ctor() {
    shapeName = ""_s;
    align = true;
    // Scale factors start at one on each axis, since a zero factor would collapse whatever is
    // multiplied by it.
    scale = Vector3(1, 1, 1);
    extent = 1;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformLoftSection, MeshKit::kMeshKitImage, "", "MeshDeformLoftSection") {
    c.field(ORVEX_FIELD(Public, shape)).field(ORVEX_FIELD(Public, shapeName)).field(ORVEX_FIELD(Public, points))
     .field(ORVEX_FIELD(Public, uvs)).field(ORVEX_FIELD(Public, splineIndex)).field(ORVEX_FIELD(Public, position))
     .field(ORVEX_FIELD(Public, align)).field(ORVEX_FIELD(Public, size)).field(ORVEX_FIELD(Public, min)).field(ORVEX_FIELD(Public, max))
     .field(ORVEX_FIELD(Public, offset)).field(ORVEX_FIELD(Public, rotation)).field(ORVEX_FIELD(Public, scale))
     .field(ORVEX_FIELD(Public, overrideRange)).field(ORVEX_FIELD(Public, start)).field(ORVEX_FIELD(Public, extent))
     .ctor(ORVEX_METHOD(Public, ctor)).attributes(kTypePublic | kTypeSerializable);
}
