/*
 * Feeds up to three mesh assets to the surface piece build and gathers their indices in one
 * triangles array. The base class's Prepare calls LoadSources, then PieceUsed and SizeIndices; its
 * Build calls BeginIndices before the row is laid. WriteIndices then appends one piece at a time
 * at indexCursor, which runs on across start, middle and end, so the array must have been sized
 * for the same pieces and copies first.
 */
#include "Managed/MeshKit/MeshDeformSurfaceMeshLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;

void MeshDeformSurfaceMeshLayer::ctor() {
    MeshDeformSurfacePieceLayer::ctor();
    // Set after the base constructor so that this value stands.
    axis = 2;
}

// Any number other than 0 and 1 means the end piece. The mesh must be live as well as switched on,
// which also keeps out arrays that LoadMeshes left from an earlier mesh.
bool MeshDeformSurfaceMeshLayer::PieceUsed(int32_t piece) {
    const Mesh& mesh = piece == 0 ? startMesh : piece == 1 ? middleMesh : endMesh;
    return (piece == 0 ? useStart : piece == 1 ? useMiddle : useEnd) && IsLiveReference(mesh);
}

bool MeshDeformSurfaceMeshLayer::HasSource() {
    return IsLiveReference(startMesh) || IsLiveReference(middleMesh) || IsLiveReference(endMesh);
}

void MeshDeformSurfaceMeshLayer::LoadMeshes() {
    const auto load = [](const Mesh& mesh, Points& pieceVertices, Uvs& pieceUvs, Indices& pieceTriangles, Bounds& bounds) {
        // A missing mesh leaves the piece's old arrays in place.
        if (!IsLiveReference(mesh)) return;
        pieceVertices = mesh->get_vertices();
        pieceUvs = mesh->get_uv();
        pieceTriangles = mesh->get_triangles();
        bounds = mesh->get_bounds();
    };
    load(startMesh, startVertices, startUvs, startTriangles, startBounds);
    load(endMesh, endVertices, endUvs, endTriangles, endBounds);
    load(middleMesh, middleVertices, middleUvs, middleTriangles, middleBounds);
}

void MeshDeformSurfaceMeshLayer::LoadSources() { LoadMeshes(); }

// Counts the middle copies from the vertex length, as Prepare does for the vertices, so both
// arrays fit the same row. With 36 start indices, 12 middle ones in 5 copies and 36 end ones, the
// total is 132.
void MeshDeformSurfaceMeshLayer::SizeIndices() {
    int32_t total = 0;
    if (PieceUsed(0)) total += ArrayLength(startTriangles);
    if (PieceUsed(1)) total += ArrayLength(middleTriangles) * MiddleCopiesToSize(ArrayLength(middleVertices));
    if (PieceUsed(2)) total += ArrayLength(endTriangles);
    ReuseArray(triangles, total);
}

void MeshDeformSurfaceMeshLayer::BeginIndices() { indexCursor = 0; }

void MeshDeformSurfaceMeshLayer::WriteIndices(int32_t piece, int32_t raise) {
    const Indices& source = piece == 0 ? startTriangles : piece == 1 ? middleTriangles : endTriangles;
    // Source indices count from the piece's own first vertex; raise shifts them to where this
    // copy's vertices begin. With raise 24, index 3 becomes 27.
    for (int32_t j = 0; j < ArrayLength(source); ++j) (*triangles)[indexCursor++] = (*source)[j] + raise;
}

void MeshDeformSurfaceMeshLayer::OpenHelp() { MeshDeformHelp::Open("surface-mesh-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSurfaceMeshLayer, MeshKit::kMeshKitImage, "", "MeshDeformSurfaceMeshLayer") {
    c.field(ORVEX_FIELD(Public, startMesh)).field(ORVEX_FIELD(Public, middleMesh)).field(ORVEX_FIELD(Public, endMesh))
     .nonSerialized(ORVEX_FIELD(Private, startTriangles)).nonSerialized(ORVEX_FIELD(Private, middleTriangles))
     .nonSerialized(ORVEX_FIELD(Private, endTriangles)).nonSerialized(ORVEX_FIELD(Private, indexCursor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, LoadMeshes)).method(ORVEX_METHOD(Public, OpenHelp));
}
