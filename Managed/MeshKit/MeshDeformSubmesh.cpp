/*
 * Fills a sub-mesh's output indices copy by copy and finds the output of one sub-mesh among three
 * pieces' records.
 */
#include "Managed/MeshKit/MeshDeformSubmesh.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformSubmesh::Append(int32_t raise) {
    const int32_t n = sourceTriangles ? sourceTriangles->GetLength() : 0;
    // The output array must already have room for n more indices. With filled at 6 and raise 8,
    // source indices 0, 1, 2 go to slots 6 to 8 as 8, 9, 10.
    for (int32_t j = 0; j < n; ++j) (*triangles)[filled++] = (*sourceTriangles)[j] + raise;
}

ScriptRef<ScriptArrayOf<int32_t>> MeshDeformSubmesh::PieceTriangles(const Records& start, bool useStart, const Records& middle, bool useMiddle,
                                                                 const Records& end, int32_t submesh) {
    // With 2, 3 and 1 records, all in use, submesh 4 becomes 2 and picks the middle's last record,
    // while 5 becomes 0 in the end's.
    if (submesh < start->get_Count() && useStart) return start->get_Item(submesh)->triangles;
    submesh -= start->get_Count();
    if (submesh < middle->get_Count() && useMiddle) return middle->get_Item(submesh)->triangles;
    submesh -= middle->get_Count();
    if (submesh < 0 || submesh >= end->get_Count()) return nullptr;
    return end->get_Item(submesh)->triangles;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSubmesh, MeshKit::kMeshKitImage, "", "MeshDeformSubmesh") {
    c.field(ORVEX_FIELD(Public, sourceTriangles)).field(ORVEX_FIELD(Public, triangles)).field(ORVEX_FIELD(Public, filled))
     .method(ORVEX_METHOD(Public, Append), {"raise"}).attributes(kTypePublic | kTypeSerializable);
}
