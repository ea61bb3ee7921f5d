// The spline mesh layer: the three meshes copied, the middle copies counted to fill the path and
// every vertex bent onto the followed spline, all into one index array.
#include "Managed/MeshKit/MeshDeformSplineMeshLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformPathBend.h"
#include "Managed/MeshKit/MeshDeformPieceRow.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;

// The base constructor runs first, so the identity matrix set here is the value pathMatrix keeps
// afterwards.
void MeshDeformSplineMeshLayer::ctor() {
    MeshDeformSplinePieceLayer::ctor();
    pathMatrix = Matrix4x4::get_identity();
}

bool MeshDeformSplineMeshLayer::TwistFirst() { return true; }

// A piece takes part when its switch is on and its mesh is live; 0 is the start, 1 the middle and
// anything else the end. Prepare's totals and Build's row both ask here, so the arrays are sized
// for the same pieces that are laid.
bool MeshDeformSplineMeshLayer::Used(int32_t piece) const {
    const Mesh& mesh = piece == 0 ? startMesh : piece == 1 ? middleMesh : endMesh;
    return (piece == 0 ? useStart : piece == 1 ? useMiddle : useEnd) && IsLiveReference(mesh);
}

// Reads middleMesh without a check, so callers test Used(1) first. With a size of 2 along the
// axis, a gap of 0.5, a middleScale of 3 and a scaleFactor of 2, one copy takes (2 + 0.5) * 6 = 15
// units of the path.
int32_t MeshDeformSplineMeshLayer::FillCount(const ScriptRef<MeshDeformSpline>& spline) const {
    // The gap joins the piece's length before the scale.
    const Vector3 e = Vector3::Scale(middleMesh->get_bounds().get_size() + Vector3(middleGap, middleGap, middleGap), middleScale * scaleFactor);
    return FillCopies(spline->length * fillFraction, e.get_Item(axis));
}

// An inactive layer, a missing path or three missing meshes return a plain false, while a bad
// setting goes through RefuseSetting with its reason. The path is checked before the fill count,
// which indexes the spline list with pathSplineIndex.
bool MeshDeformSplineMeshLayer::CanBuild() {
    if (!active || !IsLiveReference(pathShape) || !pathShape->splines) return false;
    if (!IsLiveReference(startMesh) && !IsLiveReference(middleMesh) && !IsLiveReference(endMesh)) return false;
    if (const char* problem = MeshDeformPathBend::PathProblem(pathShape, pathSplineIndex, axis, alignToFirstSpline))
        return RefuseSetting(problem);
    // The Used(1) test must stay on the left: it keeps FillCount from reading the bounds of a mesh
    // that is not live. Without a fill, 0 is handed on and middleCount stands as set.
    const int32_t fill = Used(1) && fillFraction != 0 ? FillCount(pathShape->splines->get_Item(pathSplineIndex)) : 0;
    if (const char* problem = MiddleProblem(Used(1), fill)) return RefuseSetting(problem);
    return AcceptSettings();
}

// Loads each live mesh whether or not its switch is on. A mesh that is not live leaves its old
// arrays in place, and Used then keeps that piece out of the totals and the row.
void MeshDeformSplineMeshLayer::LoadMeshes() {
    const auto load = [](const Mesh& mesh, Points& pieceVertices, Uvs& pieceUv, Indices& pieceTriangles) {
        if (!IsLiveReference(mesh)) return;
        pieceVertices = mesh->get_vertices();
        pieceUv = mesh->get_uv();
        pieceTriangles = mesh->get_triangles();
    };
    load(startMesh, startVertices, startUv, startTriangles);
    load(endMesh, endVertices, endUv, endTriangles);
    load(middleMesh, middleVertices, middleUv, middleTriangles);
}

// Loading comes first because the totals are taken from the loaded arrays, and middleCount is
// settled before the middle copies are sized. Build later lays its row with that same middleCount.
bool MeshDeformSplineMeshLayer::Prepare(const Builder&) {
    LoadMeshes();
    if (Used(1) && fillFraction != 0 && IsLiveReference(pathShape)) {
        // A count that cannot be had leaves the last one; the layer's check reports it.
        const int32_t count = FillCount(pathShape->splines->get_Item(pathSplineIndex));
        if (count >= 0) middleCount = count;
    }
    int32_t vertexTotal = 0, indexTotal = 0;
    const Points* pieceVertices[3] = {&startVertices, &middleVertices, &endVertices};
    const Indices* pieceTriangles[3] = {&startTriangles, &middleTriangles, &endTriangles};
    // Only the middle piece repeats. A start of 10 vertices, a middle of 20 sized for 3 copies and
    // an end of 10 give 10 + 60 + 10 = 80.
    for (int32_t piece = 0; piece < 3; ++piece) {
        if (!Used(piece)) continue;
        const int32_t copies = piece == 1 ? MiddleCopiesToSize(ArrayLength(middleVertices)) : 1;
        vertexTotal += ArrayLength(*pieceVertices[piece]) * copies;
        indexTotal += ArrayLength(*pieceTriangles[piece]) * copies;
    }
    ReuseArray(vertices, vertexTotal);
    ReuseArray(uvs, vertexTotal);
    ReuseArray(triangles, indexTotal);
    return true;
}

// Fills the arrays Prepare sized, so Prepare must have run since the last change of mesh or count.
// WriteIndices appends at indexCursor, which therefore goes back to zero before the row is laid.
int32_t MeshDeformSplineMeshLayer::Build(const Builder&, int32_t first) {
    BeginBend();
    indexCursor = 0;
    // The row needs bounds for all three pieces, even those left out, so a mesh that is not live
    // gets default bounds instead of being read.
    const auto bounds = [](const Mesh& mesh) { return IsLiveReference(mesh) ? mesh->get_bounds() : OrvexEngine::Bounds(); };
    const MeshDeformPieceRow row{{Used(0), bounds(startMesh), startScale * scaleFactor},
                                 {Used(1), bounds(middleMesh), middleScale * scaleFactor},
                                 {Used(2), bounds(endMesh), endScale * scaleFactor},
                                 axis, middleCount, startGap, middleGap, endGap, false};
    // The order start, middle, end matches the piece numbers that Used and WriteIndices take. The
    // entries point at the member arrays, so these must not be replaced while the row is laid.
    const PieceSource pieces[3] = {{&startVertices, &startUv, startOffset}, {&middleVertices, &middleUv, middleOffset},
                                   {&endVertices, &endUv, endOffset}};
    LayRow(row, pieces, first);
    return first;
}

// The source indices count from the piece's own first vertex, and raise moves them to where this
// copy's vertices lie: 0, 1, 2 with a raise of 30 become 30, 31, 32. The cursor runs on across
// copies and pieces, which puts them all in one array.
void MeshDeformSplineMeshLayer::WriteIndices(int32_t piece, int32_t raise) {
    const Indices& source = piece == 0 ? startTriangles : piece == 1 ? middleTriangles : endTriangles;
    for (int32_t j = 0; j < ArrayLength(source); ++j) (*triangles)[indexCursor++] = (*source)[j] + raise;
}

// AddCopyTo does the work and the result is null, so a caller cannot reach the new layer through
// the return value.
ScriptRef<MeshDeformLayer> MeshDeformSplineMeshLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

void MeshDeformSplineMeshLayer::OpenHelp() { MeshDeformHelp::Open("spline-mesh-layer.html"_s); }

}  // namespace MeshKit

// The unserialized arrays are refilled from the meshes by Prepare, and Build resets indexCursor,
// so neither needs storing.
ORVEX_REGISTER(MeshKit::MeshDeformSplineMeshLayer, MeshKit::kMeshKitImage, "", "MeshDeformSplineMeshLayer") {
    // The mesh copies are the layer's own: a copy makes its own.
    c.field(ORVEX_FIELD(Public, startMesh)).field(ORVEX_FIELD(Public, middleMesh)).field(ORVEX_FIELD(Public, endMesh))
     .nonSerialized(ORVEX_FIELD(Private, startVertices)).nonSerialized(ORVEX_FIELD(Private, startUv))
     .nonSerialized(ORVEX_FIELD(Private, startTriangles)).nonSerialized(ORVEX_FIELD(Private, middleVertices))
     .nonSerialized(ORVEX_FIELD(Private, middleUv)).nonSerialized(ORVEX_FIELD(Private, middleTriangles))
     .nonSerialized(ORVEX_FIELD(Private, endVertices)).nonSerialized(ORVEX_FIELD(Private, endUv))
     .nonSerialized(ORVEX_FIELD(Private, endTriangles)).nonSerialized(ORVEX_FIELD(Private, indexCursor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, LoadMeshes)).method(ORVEX_METHOD(Public, OpenHelp));
}
