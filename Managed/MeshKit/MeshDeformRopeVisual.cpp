#include "Managed/MeshKit/MeshDeformRopeVisual.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformRopeVisual::Refresh(const ScriptRef<MeshDeformRope>&) {}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeVisual, MeshKit::kMeshKitImage, "", "MeshDeformRopeVisual") {
    c.field(ORVEX_FIELD(Public, vertices)).field(ORVEX_FIELD(Public, uvs)).field(ORVEX_FIELD(Public, triangles))
     .method(ORVEX_METHOD(Public, Refresh), {"rope"});
}
