// The spline object layer: the three pieces read from their objects, the middle copies counted to
// fill the path, every vertex bent onto the followed spline, and one sub-mesh per piece sub-mesh.
#include "Managed/MeshKit/MeshDeformSplineObjectLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformPathBend.h"
#include "Managed/MeshKit/MeshDeformPieceRow.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSourceMesh.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// More copies than a builder's mesh could ever hold.
constexpr float kMaxCopies = 65536;

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using Submeshes = MeshDeformSplineObjectLayer::Submeshes;

void MeshDeformSplineObjectLayer::ctor() {
    MeshDeformLayer::ctor();
    materials = New<System::List<ScriptRef<OrvexEngine::Material>>>();
    twistCurve = FlatCurve(0);
    startSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    middleSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    endSubmeshes = New<System::List<ScriptRef<MeshDeformSubmesh>>>();
    useStart = useMiddle = useEnd = true;
    startScale = middleScale = endScale = Vector3(1, 1, 1);
    scaleFactor = 1;
    slopeFactor = 1;
    middleCount = 1;
    tangentStep = 0.1f;
    pathScale = Vector3(1, 1, 1);
}

bool MeshDeformSplineObjectLayer::Uses(const Object& object, bool flag, const Points& pieceVertices) const {
    return flag && IsLiveReference(object) && pieceVertices;
}

int32_t MeshDeformSplineObjectLayer::FillCount(const ScriptRef<MeshDeformSpline>& spline, Bounds bounds) const {
    const float length = spline->length * fillFraction;
    const Vector3 s = middleScale * scaleFactor;
    const float gap = middleGap * scaleFactor;
    const Vector3 e = Vector3::Scale(bounds.get_size(), s) + Vector3(gap, gap, gap);
    const float count = length / e.get_Item(axis);
    if (!(e.get_Item(axis) > 0) || !(count >= 0) || !(count < ORVEX_FILE_ID::kMaxCopies)) return -1;
    return int32_t(count);
}

bool MeshDeformSplineObjectLayer::CanBuild() {
    if (!active || !IsLiveReference(pathShape) || !pathShape->splines) return false;
    if (!IsLiveReference(startObject) && !IsLiveReference(middleObject) && !IsLiveReference(endObject)) return false;
    if (const char* problem = MeshDeformPathBend::PathProblem(pathShape, pathSplineIndex, axis)) return RefuseSetting(problem);
    const ScriptRef<MeshDeformSpline> spline = pathShape->splines->get_Item(pathSplineIndex);
    if (useMiddle && fillFraction != 0) {
        const ScriptRef<OrvexEngine::Mesh> mesh = MeshDeformSourceMesh::Find(middleObject);
        if (mesh && FillCount(spline, mesh->get_bounds()) < 0)
            return RefuseSetting("the middle piece cannot fill the path: it has no extent along the axis");
    } else if (useMiddle && middleCount < 0) {
        return RefuseSetting("the middle count is negative");
    }
    return AcceptSettings();
}

void MeshDeformSplineObjectLayer::LoadPieces() {
    startIndexCount = middleIndexCount = endIndexCount = 0;
    materials->Clear();
    startSubmeshes->Clear();
    middleSubmeshes->Clear();
    endSubmeshes->Clear();
    const auto load = [&](const Object& object, bool flag, Bounds& bounds, Points& pieceVertices, Uvs& pieceUv, MaterialArray& pieceMaterials,
                          Submeshes& submeshes, int32_t& indexCount) {
        if (!flag || !IsLiveReference(object)) return;
        const ScriptRef<OrvexEngine::Mesh> mesh = MeshDeformSourceMesh::Find(object);
        // A piece without a mesh is left out of the row rather than laid from an earlier read.
        if (!mesh) {
            pieceVertices = nullptr;
            return;
        }
        bounds = mesh->get_bounds();
        pieceVertices = mesh->get_vertices();
        pieceUv = mesh->get_uv();
        indexCount = MeshDeformSourceMesh::Load(mesh, object, pieceMaterials, *materials, *submeshes);
    };
    load(startObject, useStart, startBounds, startVertices, startUv, startMaterials, startSubmeshes, startIndexCount);
    load(middleObject, useMiddle, middleBounds, middleVertices, middleUv, middleMaterials, middleSubmeshes, middleIndexCount);
    load(endObject, useEnd, endBounds, endVertices, endUv, endMaterials, endSubmeshes, endIndexCount);
}

bool MeshDeformSplineObjectLayer::Prepare(const Builder&) {
    if (!IsLiveReference(pathShape)) return false;
    if (!IsLiveReference(startObject) && !IsLiveReference(middleObject) && !IsLiveReference(endObject)) return false;
    LoadPieces();
    int32_t vertexTotal = 0, indexTotal = 0;
    const auto size = [&](const Submeshes& submeshes, int32_t pieceVertices, int32_t indexCount, int32_t copies) {
        vertexTotal += pieceVertices * copies;
        indexTotal += indexCount * copies;
        for (int32_t i = 0; i < submeshes->get_Count(); ++i) {
            const ScriptRef<MeshDeformSubmesh> r = submeshes->get_Item(i);
            r->triangles = ScriptArrayOf<int32_t>::Create(ArrayLength(r->sourceTriangles) * copies);
        }
    };
    if (Uses(startObject, useStart, startVertices)) size(startSubmeshes, ArrayLength(startVertices), startIndexCount, 1);
    if (Uses(middleObject, useMiddle, middleVertices)) {
        if (fillFraction != 0) middleCount = FillCount(pathShape->splines->get_Item(pathSplineIndex), middleBounds);
        size(middleSubmeshes, ArrayLength(middleVertices), middleIndexCount, middleCount);
    }
    if (Uses(endObject, useEnd, endVertices)) size(endSubmeshes, ArrayLength(endVertices), endIndexCount, 1);
    ReuseArray(vertices, vertexTotal);
    ReuseArray(uvs, vertexTotal);
    ReuseArray(triangles, indexTotal);
    return true;
}

int32_t MeshDeformSplineObjectLayer::Build(const Builder&, int32_t first) {
    if (!IsLiveReference(pathShape)) return first;
    if (tangentStep < 0.1f) tangentStep = 0.1f;
    spaceMatrix = MeshDeformPathBend::SpaceMatrix(get_transform(), pathShape);
    axisMatrix = Matrix4x4::get_identity();
    if (axis == 0) MeshDeformMatrix::RotateY(axisMatrix, -1.5707964f);
    else if (axis == 1) MeshDeformMatrix::RotateX(axisMatrix, -1.5707964f);
    pieceRotation = Quaternion::Euler(rotation);
    pathMatrix = Matrix4x4::get_identity();
    pathMatrix.SetTRS(pathPosition, Quaternion::Euler(pathRotation), pathScale);
    twistRotation = Quaternion::get_identity();
    const Vector3 rel = MeshDeformPathBend::AlignShift(pathShape, pathSplineIndex, alignToFirstSpline);
    const ScriptRef<MeshDeformShape> shape = pathShape;
    struct Piece {
        const Points& vertices;
        const Uvs& uv;
        const Submeshes& submeshes;
        Vector3 scale, offset;
    };
    const float f = scaleFactor;
    const Piece pieces[3] = {{startVertices, startUv, startSubmeshes, startScale * f, startOffset + offset},
                             {middleVertices, middleUv, middleSubmeshes, middleScale * f, middleOffset + offset},
                             {endVertices, endUv, endSubmeshes, endScale * f, endOffset + offset}};
    for (const Piece& piece : pieces)
        for (int32_t i = 0; i < piece.submeshes->get_Count(); ++i) piece.submeshes->get_Item(i)->filled = 0;
    MeshDeformPieceRow row{{Uses(startObject, useStart, startVertices), startBounds, pieces[0].scale},
                           {Uses(middleObject, useMiddle, middleVertices), middleBounds, pieces[1].scale},
                           {Uses(endObject, useEnd, endVertices), endBounds, pieces[2].scale},
                           axis, middleCount, startGap * f, middleGap * f, endGap * f, false};
    row.Lay([&](int32_t index, float shift, int32_t before) {
        const Piece& piece = pieces[index];
        const Vector3 o = Vector3::Scale(piece.offset, piece.scale);
        const int32_t n = ArrayLength(piece.vertices);
        for (int32_t i = 0; i < n; ++i) {
            (*vertices)[before + i] = BendVertex((*piece.vertices)[i], shape, startAlpha, shift, piece.scale, slopeFactor, o, rel);
            (*uvs)[before + i] = piece.uv && i < piece.uv->GetLength() ? (*piece.uv)[i] : Vector2(0, 0);
        }
        for (int32_t i = 0; i < piece.submeshes->get_Count(); ++i) piece.submeshes->get_Item(i)->Append(before + first);
        return n;
    });
    return first;
}

OrvexEngine::Vector3 MeshDeformSplineObjectLayer::BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift,
                                                             Vector3 s, float k, Vector3 o, Vector3 rel) {
    Vector3 q = axisMatrix.MultiplyPoint3x4(p);
    q = Vector3(q.x * s.x, q.y * s.y, q.z * s.z + shift) + o;
    const MeshDeformPathBend::Path path{&shape, pathSplineIndex, a0, rel, &pathMatrix, tangentStep, k, &spaceMatrix};
    const MeshDeformPathBend::Turn turn{Quaternion::get_identity(), pieceRotation, useTwist, twist, &twistCurve};
    placeMatrix = MeshDeformPathBend::Place(path, turn, q.z, twistRotation);
    return placeMatrix.MultiplyPoint3x4(Vector3(q.x, q.y, 0));
}

int32_t MeshDeformSplineObjectLayer::GetSubmeshCount() { return materials->get_Count(); }

ScriptRef<OrvexEngine::Material> MeshDeformSplineObjectLayer::GetMaterial(int32_t submesh) { return materials->get_Item(submesh); }

MeshDeformLayer::Indices MeshDeformSplineObjectLayer::GetTriangles(int32_t submesh) {
    return MeshDeformSubmesh::PieceTriangles(startSubmeshes, useStart, middleSubmeshes, useMiddle, endSubmeshes, submesh);
}

ScriptRef<MeshDeformLayer> MeshDeformSplineObjectLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

void MeshDeformSplineObjectLayer::OpenHelp() { MeshDeformHelp::Open("spline-object-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSplineObjectLayer, MeshKit::kMeshKitImage, "", "MeshDeformSplineObjectLayer") {
    // What the pieces' loads and the builds derive is the layer's own: a copy makes its own.
    c.field(ORVEX_FIELD(Public, startObject)).field(ORVEX_FIELD(Public, middleObject)).field(ORVEX_FIELD(Public, endObject))
     .nonSerialized(ORVEX_FIELD(Private, materials)).field(ORVEX_FIELD(Public, twistCurve))
     .nonSerialized(ORVEX_FIELD(Private, startVertices)).nonSerialized(ORVEX_FIELD(Private, startUv))
     .nonSerialized(ORVEX_FIELD(Private, middleVertices)).nonSerialized(ORVEX_FIELD(Private, middleUv))
     .nonSerialized(ORVEX_FIELD(Private, endVertices)).nonSerialized(ORVEX_FIELD(Private, endUv))
     .nonSerialized(ORVEX_FIELD(Private, startSubmeshes)).nonSerialized(ORVEX_FIELD(Private, middleSubmeshes))
     .nonSerialized(ORVEX_FIELD(Private, endSubmeshes)).nonSerialized(ORVEX_FIELD(Private, startMaterials))
     .nonSerialized(ORVEX_FIELD(Private, middleMaterials)).nonSerialized(ORVEX_FIELD(Private, endMaterials))
     .field(ORVEX_FIELD(Public, useStart)).field(ORVEX_FIELD(Public, useMiddle)).field(ORVEX_FIELD(Public, useEnd))
     .field(ORVEX_FIELD(Public, startScale)).field(ORVEX_FIELD(Public, middleScale)).field(ORVEX_FIELD(Public, endScale))
     .field(ORVEX_FIELD(Public, startAlpha)).field(ORVEX_FIELD(Public, scaleFactor)).field(ORVEX_FIELD(Public, startGap))
     .field(ORVEX_FIELD(Public, endGap)).field(ORVEX_FIELD(Public, middleGap)).field(ORVEX_FIELD(Public, slopeFactor))
     .field(ORVEX_FIELD(Public, middleCount)).field(ORVEX_FIELD(Public, fillFraction)).field(ORVEX_FIELD(Public, tangentStep))
     .field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, rotation)).field(ORVEX_FIELD(Public, twist))
     .nonSerialized(ORVEX_FIELD(Private, startIndexCount)).nonSerialized(ORVEX_FIELD(Private, middleIndexCount))
     .nonSerialized(ORVEX_FIELD(Private, endIndexCount)).field(ORVEX_FIELD(Public, useTwist)).field(ORVEX_FIELD(Public, startOffset))
     .field(ORVEX_FIELD(Public, middleOffset)).field(ORVEX_FIELD(Public, endOffset)).field(ORVEX_FIELD(Public, offset))
     .field(ORVEX_FIELD(Public, pathSplineIndex)).field(ORVEX_FIELD(Public, alignToFirstSpline)).field(ORVEX_FIELD(Public, pathRotation))
     .field(ORVEX_FIELD(Public, pathPosition)).field(ORVEX_FIELD(Public, pathScale)).nonSerialized(ORVEX_FIELD(Private, pathMatrix))
     .nonSerialized(ORVEX_FIELD(Private, axisMatrix)).nonSerialized(ORVEX_FIELD(Private, spaceMatrix))
     .nonSerialized(ORVEX_FIELD(Private, pieceRotation)).nonSerialized(ORVEX_FIELD(Private, twistRotation))
     .nonSerialized(ORVEX_FIELD(Private, placeMatrix)).nonSerialized(ORVEX_FIELD(Private, startBounds))
     .nonSerialized(ORVEX_FIELD(Private, middleBounds)).nonSerialized(ORVEX_FIELD(Private, endBounds))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, GetSubmeshCount))
     .method(ORVEX_METHOD(Public, GetMaterial), {"submesh"}).method(ORVEX_METHOD(Public, GetTriangles), {"submesh"})
     .method(ORVEX_METHOD(Public, CopyTo), {"target"}).method(ORVEX_METHOD(Public, LoadPieces))
     .method(ORVEX_METHOD(Public, BendVertex), {"p", "shape", "a0", "shift", "s", "k", "o", "rel"}).method(ORVEX_METHOD(Public, OpenHelp));
}
