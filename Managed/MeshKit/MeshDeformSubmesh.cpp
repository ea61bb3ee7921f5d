#include "Managed/MeshKit/MeshDeformSubmesh.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformSubmesh::Append(int32_t raise) {
    const int32_t n = sourceTriangles ? sourceTriangles->GetLength() : 0;
    for (int32_t j = 0; j < n; ++j) (*triangles)[filled++] = (*sourceTriangles)[j] + raise;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSubmesh, MeshKit::kMeshKitImage, "", "MeshDeformSubmesh") {
    c.field(ORVEX_FIELD(Public, sourceTriangles)).field(ORVEX_FIELD(Public, triangles)).field(ORVEX_FIELD(Public, filled))
     .method(ORVEX_METHOD(Public, Append), {"raise"}).attributes(kTypePublic | kTypeSerializable);
}
