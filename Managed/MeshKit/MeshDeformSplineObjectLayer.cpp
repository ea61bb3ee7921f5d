// The spline object layer: the three pieces read from their objects, the middle copies counted to
// fill the path, every vertex bent onto the followed spline, and one sub-mesh per piece sub-mesh.
#include "Managed/MeshKit/MeshDeformSplineObjectLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformPathBend.h"
#include "Managed/MeshKit/MeshDeformPieceRow.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSourceMesh.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using Submeshes = MeshDeformSplineObjectLayer::Submeshes;

// LoadPieces dereferences all four lists without a check, so they must exist before the first
// load.
void MeshDeformSplineObjectLayer::ctor() {
    MeshDeformSplinePieceLayer::ctor();
    materials = New<System::List<ScriptRef<OrvexEngine::Material>>>();
    startSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    middleSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    endSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
}

// Besides the switch and a live object, the piece needs a loaded vertex array, so the answer is
// meaningful only after LoadPieces. Prepare and Build both ask here and thus agree on which pieces
// count.
bool MeshDeformSplineObjectLayer::Uses(const Object& object, bool flag, const Points& pieceVertices) const {
    return flag && IsLiveReference(object) && pieceVertices;
}

// Follows the numbering of the row: 0 is the start, 1 the middle and anything else the end.
const Submeshes& MeshDeformSplineObjectLayer::PieceSubmeshes(int32_t piece) const {
    return piece == 0 ? startSubmeshes : piece == 1 ? middleSubmeshes : endSubmeshes;
}

// The gap is scaled by scaleFactor alone, while the piece's size also takes middleScale. With a
// size of 2, a gap of 0.5, a middleScale of 3 and a scaleFactor of 2, one copy takes 2 * 6 + 0.5 *
// 2 = 13 units. Build scales the gap the same way; if the two differed, the counted copies would
// no longer fit the path.
int32_t MeshDeformSplineObjectLayer::FillCount(const ScriptRef<MeshDeformSpline>& spline, Bounds bounds) const {
    const float gap = middleGap * scaleFactor;
    const Vector3 e = Vector3::Scale(bounds.get_size(), middleScale * scaleFactor) + Vector3(gap, gap, gap);
    return FillCopies(spline->length * fillFraction, e.get_Item(axis));
}

// Missing parts give a plain false, and bad settings are refused with a message. The bounds are
// taken through Find and not from middleBounds, because that field is filled by LoadPieces, which
// Prepare runs later.
bool MeshDeformSplineObjectLayer::CanBuild() {
    if (!active || !IsLiveReference(pathShape) || !pathShape->splines) return false;
    if (!IsLiveReference(startObject) && !IsLiveReference(middleObject) && !IsLiveReference(endObject)) return false;
    if (const char* problem = MeshDeformPathBend::PathProblem(pathShape, pathSplineIndex, axis, alignToFirstSpline))
        return RefuseSetting(problem);
    // Switching the middle off yields a null mesh here, so the fill count is skipped and
    // MiddleProblem is told that there is no middle.
    const ScriptRef<OrvexEngine::Mesh> middle = useMiddle ? MeshDeformSourceMesh::Find(middleObject) : nullptr;
    const int32_t fill = middle && fillFraction != 0 ? FillCount(pathShape->splines->get_Item(pathSplineIndex), middle->get_bounds()) : 0;
    if (const char* problem = MiddleProblem(bool(middle), fill)) return RefuseSetting(problem);
    return AcceptSettings();
}

// All three loads add to one material list, so it is cleared once before the first and not between
// them. The order start, middle, end sets the numbers by which GetMaterial finds a material and
// must agree with GetTriangles.
void MeshDeformSplineObjectLayer::LoadPieces() {
    materials->Clear();
    using MeshDeformSourceMesh::LoadPiece;
    startIndexCount = LoadPiece(startObject, useStart, startBounds, startVertices, startUv, startMaterials, *materials, *startSubmeshes);
    middleIndexCount = LoadPiece(middleObject, useMiddle, middleBounds, middleVertices, middleUv, middleMaterials, *materials, *middleSubmeshes);
    endIndexCount = LoadPiece(endObject, useEnd, endBounds, endVertices, endUv, endMaterials, *materials, *endSubmeshes);
}

// Loading comes before everything else, since the vertex arrays, index counts, sub-meshes and
// bounds used below all come from it.
bool MeshDeformSplineObjectLayer::Prepare(const Builder&) {
    if (!IsLiveReference(pathShape)) return false;
    if (!IsLiveReference(startObject) && !IsLiveReference(middleObject) && !IsLiveReference(endObject)) return false;
    LoadPieces();
    int32_t vertexTotal = 0, indexTotal = 0;
    // Adds one piece to the totals and gives each of its sub-meshes an output array long enough
    // for all copies. Two sub-meshes of 36 and 12 indices with 3 copies get 108 and 36, and with
    // an index count of 48 the total grows by 144.
    const auto size = [&](const Submeshes& submeshes, int32_t pieceVertices, int32_t indexCount, int32_t copies) {
        vertexTotal += pieceVertices * copies;
        indexTotal += indexCount * copies;
        for (int32_t i = 0; i < submeshes->get_Count(); ++i) {
            const ScriptRef<MeshDeformSubmesh> r = submeshes->get_Item(i);
            // A new array is made on each Prepare, unlike the three shared arrays below, which go
            // through ReuseArray.
            r->triangles = ScriptArrayOf<int32_t>::Create(ArrayLength(r->sourceTriangles) * copies);
        }
    };
    if (Uses(startObject, useStart, startVertices)) size(startSubmeshes, ArrayLength(startVertices), startIndexCount, 1);
    if (Uses(middleObject, useMiddle, middleVertices)) {
        // The count is settled before the middle is sized, as Build's row uses the same
        // middleCount. A fillFraction of 0 keeps the count that was set by hand.
        if (fillFraction != 0) {
            // A count that cannot be had leaves the last one; the layer's check reports it.
            const int32_t count = FillCount(pathShape->splines->get_Item(pathSplineIndex), middleBounds);
            if (count >= 0) middleCount = count;
        }
        size(middleSubmeshes, ArrayLength(middleVertices), middleIndexCount, MiddleCopiesToSize(ArrayLength(middleVertices)));
    }
    // Like the start, the end is laid once, so it is sized for one copy.
    if (Uses(endObject, useEnd, endVertices)) size(endSubmeshes, ArrayLength(endVertices), endIndexCount, 1);
    ReuseArray(vertices, vertexTotal);
    ReuseArray(uvs, vertexTotal);
    ReuseArray(triangles, indexTotal);
    return true;
}

// Needs the arrays and bounds of the last Prepare. Vertices go to the layer's shared arrays, while
// WriteIndices hands the indices to the sub-meshes. The given first is returned unchanged.
int32_t MeshDeformSplineObjectLayer::Build(const Builder&, int32_t first) {
    if (!IsLiveReference(pathShape)) return first;
    BeginBend();
    // The filled counts of all three pieces go back to zero before the row is laid, so none from
    // an earlier build carries over into this one.
    for (int32_t piece = 0; piece < 3; ++piece)
        for (int32_t i = 0; i < PieceSubmeshes(piece)->get_Count(); ++i) PieceSubmeshes(piece)->get_Item(i)->filled = 0;
    const float f = scaleFactor;
    // The bounds go in unscaled next to their scales, but the gaps are already multiplied by
    // scaleFactor, in step with FillCount.
    const MeshDeformPieceRow row{{Uses(startObject, useStart, startVertices), startBounds, startScale * f},
                                 {Uses(middleObject, useMiddle, middleVertices), middleBounds, middleScale * f},
                                 {Uses(endObject, useEnd, endVertices), endBounds, endScale * f},
                                 axis, middleCount, startGap * f, middleGap * f, endGap * f, false};
    // The layer's offset is added to each piece's own, so it shifts the whole row: a startOffset
    // of (1, 0, 0) with an offset of (0, 2, 0) gives (1, 2, 0).
    const PieceSource pieces[3] = {{&startVertices, &startUv, startOffset + offset},
                                   {&middleVertices, &middleUv, middleOffset + offset},
                                   {&endVertices, &endUv, endOffset + offset}};
    LayRow(row, pieces, first);
    return first;
}

// The sub-meshes of a piece index into one vertex array, so a copy's raise is the same for all of
// them. Each keeps its own triangles, which is what lets it have its own material.
void MeshDeformSplineObjectLayer::WriteIndices(int32_t piece, int32_t raise) {
    const Submeshes& submeshes = PieceSubmeshes(piece);
    for (int32_t i = 0; i < submeshes->get_Count(); ++i) submeshes->get_Item(i)->Append(raise);
}

// The material list stands in for the sub-mesh count, so LoadPieces must have run and each
// sub-mesh needs its own entry in the list, even if two share a material.
int32_t MeshDeformSplineObjectLayer::GetSubmeshCount() { return materials->get_Count(); }

// There is no range check here; submesh must lie between 0 and GetSubmeshCount() - 1.
ScriptRef<OrvexEngine::Material> MeshDeformSplineObjectLayer::GetMaterial(int32_t submesh) { return materials->get_Item(submesh); }

// Takes the same number as GetMaterial. The start and middle switches are passed along, but none
// for the end, whose sub-meshes come last.
MeshDeformLayer::Indices MeshDeformSplineObjectLayer::GetTriangles(int32_t submesh) {
    return MeshDeformSubmesh::PieceTriangles(startSubmeshes, useStart, middleSubmeshes, useMiddle, endSubmeshes, submesh);
}

// The copy is made by AddCopyTo, and the null result gives the caller no handle on it.
ScriptRef<MeshDeformLayer> MeshDeformSplineObjectLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

void MeshDeformSplineObjectLayer::OpenHelp() { MeshDeformHelp::Open("spline-object-layer.html"_s); }

}  // namespace MeshKit

// The materials, bounds, index counts and sub-meshes are derived by LoadPieces and so are not
// stored; offset is a setting and is. A new derived field belongs with the unserialized ones.
ORVEX_REGISTER(MeshKit::MeshDeformSplineObjectLayer, MeshKit::kMeshKitImage, "", "MeshDeformSplineObjectLayer") {
    // What the pieces' loads derive is the layer's own: a copy makes its own.
    c.field(ORVEX_FIELD(Public, startObject)).field(ORVEX_FIELD(Public, middleObject)).field(ORVEX_FIELD(Public, endObject))
     .nonSerialized(ORVEX_FIELD(Private, materials)).nonSerialized(ORVEX_FIELD(Private, startVertices))
     .nonSerialized(ORVEX_FIELD(Private, startUv)).nonSerialized(ORVEX_FIELD(Private, middleVertices))
     .nonSerialized(ORVEX_FIELD(Private, middleUv)).nonSerialized(ORVEX_FIELD(Private, endVertices))
     .nonSerialized(ORVEX_FIELD(Private, endUv)).nonSerialized(ORVEX_FIELD(Private, startSubmeshes))
     .nonSerialized(ORVEX_FIELD(Private, middleSubmeshes)).nonSerialized(ORVEX_FIELD(Private, endSubmeshes))
     .nonSerialized(ORVEX_FIELD(Private, startMaterials)).nonSerialized(ORVEX_FIELD(Private, middleMaterials))
     .nonSerialized(ORVEX_FIELD(Private, endMaterials)).nonSerialized(ORVEX_FIELD(Private, startIndexCount))
     .nonSerialized(ORVEX_FIELD(Private, middleIndexCount)).nonSerialized(ORVEX_FIELD(Private, endIndexCount))
     .field(ORVEX_FIELD(Public, offset)).nonSerialized(ORVEX_FIELD(Private, startBounds))
     .nonSerialized(ORVEX_FIELD(Private, middleBounds)).nonSerialized(ORVEX_FIELD(Private, endBounds))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, GetSubmeshCount))
     .method(ORVEX_METHOD(Public, GetMaterial), {"submesh"}).method(ORVEX_METHOD(Public, GetTriangles), {"submesh"})
     .method(ORVEX_METHOD(Public, CopyTo), {"target"}).method(ORVEX_METHOD(Public, LoadPieces)).method(ORVEX_METHOD(Public, OpenHelp));
}
