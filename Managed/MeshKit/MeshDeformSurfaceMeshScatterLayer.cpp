/*
 * Supplies one mesh asset to the surface scatter and repeats its indices for each copy in a single
 * triangles array. LoadSource reads the mesh, SizeIndices makes room for all copies, BeginIndices
 * rewinds the cursor and WriteIndices adds one copy per call, so they have to run in that order.
 */
#include "Managed/MeshKit/MeshDeformSurfaceMeshScatterLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformSurfaceMeshScatterLayer::ctor() {
    // Runs first so that the three defaults below stand.
    MeshDeformSurfaceScatterLayer::ctor();
    count = 4;
    speed = 0.1f;
    alignToSurface = false;
}

bool MeshDeformSurfaceMeshScatterLayer::HasSource() { return OrvexEngine::IsLiveReference(mesh); }

void MeshDeformSurfaceMeshScatterLayer::LoadMesh() {
    // The old arrays stay when the mesh is gone; HasSource tests the same reference and then
    // reports no source.
    if (!OrvexEngine::IsLiveReference(mesh)) return;
    sourceVertices = mesh->get_vertices();
    sourceUv = mesh->get_uv();
    sourceTriangles = mesh->get_triangles();
}

void MeshDeformSurfaceMeshScatterLayer::LoadSource() { LoadMesh(); }

// A mesh with 36 indices and 4 copies needs 144 entries.
void MeshDeformSurfaceMeshScatterLayer::SizeIndices(int32_t copies) { ReuseArray(triangles, ArrayLength(sourceTriangles) * copies); }

void MeshDeformSurfaceMeshScatterLayer::BeginIndices() { indexCursor = 0; }

void MeshDeformSurfaceMeshScatterLayer::WriteIndices(int32_t raise) {
    // raise moves the indices to this copy's vertices: with 24 vertices per copy, the third copy
    // would use 48.
    for (int32_t i = 0; i < ArrayLength(sourceTriangles); ++i) (*triangles)[indexCursor++] = (*sourceTriangles)[i] + raise;
}

bool MeshDeformSurfaceMeshScatterLayer::ForwardForZeroDirection() { return true; }

void MeshDeformSurfaceMeshScatterLayer::OpenHelp() { MeshDeformHelp::Open("surface-mesh-scatter-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSurfaceMeshScatterLayer, MeshKit::kMeshKitImage, "", "MeshDeformSurfaceMeshScatterLayer") {
    c.field(ORVEX_FIELD(Public, mesh)).nonSerialized(ORVEX_FIELD(Private, sourceTriangles)).nonSerialized(ORVEX_FIELD(Private, indexCursor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, LoadMesh)).method(ORVEX_METHOD(Public, OpenHelp));
}
