// The spline mesh layer: the three meshes copied, the middle copies counted to fill the path and
// every vertex bent onto the followed spline, all into one index array.
#include "Managed/MeshKit/MeshDeformSplineMeshLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformPathBend.h"
#include "Managed/MeshKit/MeshDeformPieceRow.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// More copies than a builder's mesh could ever hold.
constexpr float kMaxCopies = 65536;

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::IsLiveReference;

void MeshDeformSplineMeshLayer::ctor() {
    MeshDeformLayer::ctor();
    twistCurve = FlatCurve(0);
    useStart = useMiddle = useEnd = true;
    startScale = middleScale = endScale = Vector3(1, 1, 1);
    scaleFactor = 1;
    slopeFactor = 1;
    middleCount = 1;
    tangentStep = 0.1f;
    pathScale = Vector3(1, 1, 1);
    pathMatrix = Matrix4x4::get_identity();
}

int32_t MeshDeformSplineMeshLayer::FillCount(const ScriptRef<MeshDeformSpline>& spline) const {
    const float length = spline->length * fillFraction;
    const Vector3 size = middleMesh->get_bounds().get_size();
    const Vector3 e = Vector3::Scale(size + Vector3(middleGap, middleGap, middleGap), middleScale * scaleFactor);
    const float count = length / e.get_Item(axis);
    if (!(e.get_Item(axis) > 0) || !(count >= 0) || !(count < ORVEX_FILE_ID::kMaxCopies)) return -1;
    return int32_t(count);
}

bool MeshDeformSplineMeshLayer::CanBuild() {
    if (!active || !IsLiveReference(pathShape) || !pathShape->splines) return false;
    if (!IsLiveReference(startMesh) && !IsLiveReference(middleMesh) && !IsLiveReference(endMesh)) return false;
    if (const char* problem = MeshDeformPathBend::PathProblem(pathShape, pathSplineIndex, axis)) return RefuseSetting(problem);
    const bool middle = useMiddle && IsLiveReference(middleMesh);
    if (middle && fillFraction != 0 && FillCount(pathShape->splines->get_Item(pathSplineIndex)) < 0)
        return RefuseSetting("the middle piece cannot fill the path: it has no extent along the axis");
    if (middle && fillFraction == 0 && middleCount < 0) return RefuseSetting("the middle count is negative");
    return AcceptSettings();
}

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

bool MeshDeformSplineMeshLayer::Prepare(const Builder&) {
    LoadMeshes();
    int32_t vertexTotal = 0, indexTotal = 0;
    if (useStart && IsLiveReference(startMesh)) {
        vertexTotal += ArrayLength(startVertices);
        indexTotal += ArrayLength(startTriangles);
    }
    if (useEnd && IsLiveReference(endMesh)) {
        vertexTotal += ArrayLength(endVertices);
        indexTotal += ArrayLength(endTriangles);
    }
    if (useMiddle && IsLiveReference(middleMesh)) {
        if (fillFraction != 0 && IsLiveReference(pathShape)) middleCount = FillCount(pathShape->splines->get_Item(pathSplineIndex));
        vertexTotal += ArrayLength(middleVertices) * middleCount;
        indexTotal += ArrayLength(middleTriangles) * middleCount;
    }
    ReuseArray(vertices, vertexTotal);
    ReuseArray(uvs, vertexTotal);
    ReuseArray(triangles, indexTotal);
    return true;
}

int32_t MeshDeformSplineMeshLayer::Build(const Builder&, int32_t first) {
    if (tangentStep < 0.1f) tangentStep = 0.1f;
    spaceMatrix = MeshDeformPathBend::SpaceMatrix(get_transform(), pathShape);
    axisMatrix = Matrix4x4::get_identity();
    if (axis == 0) MeshDeformMatrix::RotateY(axisMatrix, -1.5707964f);
    else if (axis == 1) MeshDeformMatrix::RotateX(axisMatrix, -1.5707964f);
    pieceRotation = Quaternion::Euler(rotation);
    twistRotation = pieceRotation;
    pathMatrix = Matrix4x4::get_identity();
    pathMatrix.SetTRS(pathPosition, Quaternion::Euler(pathRotation), pathScale);
    const Vector3 rel = MeshDeformPathBend::AlignShift(pathShape, pathSplineIndex, alignToFirstSpline);
    const ScriptRef<MeshDeformShape> shape = pathShape;
    struct Piece {
        const Mesh& mesh;
        const Points& vertices;
        const Uvs& uv;
        const Indices& triangles;
        Vector3 scale, offset;
        bool used;
    };
    const Piece pieces[3] = {
        {startMesh, startVertices, startUv, startTriangles, startScale * scaleFactor, startOffset, useStart && IsLiveReference(startMesh)},
        {middleMesh, middleVertices, middleUv, middleTriangles, middleScale * scaleFactor, middleOffset, useMiddle && IsLiveReference(middleMesh)},
        {endMesh, endVertices, endUv, endTriangles, endScale * scaleFactor, endOffset, useEnd && IsLiveReference(endMesh)}};
    const auto rowPiece = [](const Piece& p) {
        return MeshDeformRowPiece{p.used, p.used ? p.mesh->get_bounds() : OrvexEngine::Bounds(), p.scale};
    };
    const MeshDeformPieceRow row{rowPiece(pieces[0]), rowPiece(pieces[1]), rowPiece(pieces[2]), axis, middleCount,
                                 startGap, middleGap, endGap, false};
    int32_t c = 0;
    row.Lay([&](int32_t index, float shift, int32_t before) {
        const Piece& piece = pieces[index];
        const Vector3 o = Vector3::Scale(piece.offset, piece.scale);
        const int32_t n = ArrayLength(piece.vertices);
        for (int32_t i = 0; i < n; ++i) {
            (*vertices)[before + i] = BendVertex((*piece.vertices)[i], shape, startAlpha, shift, piece.scale, slopeFactor, o, rel);
            (*uvs)[before + i] = piece.uv && i < piece.uv->GetLength() ? (*piece.uv)[i] : Vector2(0, 0);
        }
        for (int32_t j = 0; j < ArrayLength(piece.triangles); ++j) (*triangles)[c++] = (*piece.triangles)[j] + before + first;
        return n;
    });
    return first;
}

OrvexEngine::Vector3 MeshDeformSplineMeshLayer::BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift, Vector3 s,
                                                           float k, Vector3 o, Vector3 rel) {
    Vector3 q = axisMatrix.MultiplyPoint3x4(p);
    q = Vector3(q.x * s.x, q.y * s.y, q.z * s.z + shift) + o;
    const MeshDeformPathBend::Path path{&shape, pathSplineIndex, a0, rel, &pathMatrix, tangentStep, k, &spaceMatrix};
    // The twist turns the piece before its rotation does.
    const MeshDeformPathBend::Turn turn{pieceRotation, Quaternion::get_identity(), useTwist, twist, &twistCurve};
    Quaternion twisted;
    placeMatrix = MeshDeformPathBend::Place(path, turn, q.z, twisted);
    twistRotation = pieceRotation * twisted;
    return placeMatrix.MultiplyPoint3x4(Vector3(q.x, q.y, 0));
}

ScriptRef<MeshDeformLayer> MeshDeformSplineMeshLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

void MeshDeformSplineMeshLayer::OpenHelp() { MeshDeformHelp::Open("spline-mesh-layer.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSplineMeshLayer, MeshKit::kMeshKitImage, "", "MeshDeformSplineMeshLayer") {
    // The mesh copies and the build's matrices are the layer's own: a copy makes its own.
    c.field(ORVEX_FIELD(Public, startMesh)).field(ORVEX_FIELD(Public, middleMesh)).field(ORVEX_FIELD(Public, endMesh))
     .field(ORVEX_FIELD(Public, twistCurve)).nonSerialized(ORVEX_FIELD(Private, startVertices)).nonSerialized(ORVEX_FIELD(Private, startUv))
     .nonSerialized(ORVEX_FIELD(Private, startTriangles)).nonSerialized(ORVEX_FIELD(Private, middleVertices))
     .nonSerialized(ORVEX_FIELD(Private, middleUv)).nonSerialized(ORVEX_FIELD(Private, middleTriangles))
     .nonSerialized(ORVEX_FIELD(Private, endVertices)).nonSerialized(ORVEX_FIELD(Private, endUv))
     .nonSerialized(ORVEX_FIELD(Private, endTriangles)).field(ORVEX_FIELD(Public, useStart)).field(ORVEX_FIELD(Public, useMiddle))
     .field(ORVEX_FIELD(Public, useEnd)).field(ORVEX_FIELD(Public, startScale)).field(ORVEX_FIELD(Public, middleScale))
     .field(ORVEX_FIELD(Public, endScale)).field(ORVEX_FIELD(Public, startAlpha)).field(ORVEX_FIELD(Public, scaleFactor))
     .field(ORVEX_FIELD(Public, startGap)).field(ORVEX_FIELD(Public, endGap)).field(ORVEX_FIELD(Public, middleGap))
     .field(ORVEX_FIELD(Public, slopeFactor)).field(ORVEX_FIELD(Public, middleCount)).field(ORVEX_FIELD(Public, fillFraction))
     .field(ORVEX_FIELD(Public, tangentStep)).field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, rotation))
     .field(ORVEX_FIELD(Public, twist)).field(ORVEX_FIELD(Public, pathSplineIndex)).field(ORVEX_FIELD(Public, useTwist))
     .field(ORVEX_FIELD(Public, startOffset)).field(ORVEX_FIELD(Public, middleOffset)).field(ORVEX_FIELD(Public, endOffset))
     .field(ORVEX_FIELD(Public, pathRotation)).field(ORVEX_FIELD(Public, pathPosition)).field(ORVEX_FIELD(Public, pathScale))
     .field(ORVEX_FIELD(Public, alignToFirstSpline)).nonSerialized(ORVEX_FIELD(Private, axisMatrix))
     .nonSerialized(ORVEX_FIELD(Private, spaceMatrix)).nonSerialized(ORVEX_FIELD(Private, pieceRotation))
     .nonSerialized(ORVEX_FIELD(Private, twistRotation)).nonSerialized(ORVEX_FIELD(Private, placeMatrix))
     .nonSerialized(ORVEX_FIELD(Private, pathMatrix))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, LoadMeshes))
     .method(ORVEX_METHOD(Public, BendVertex), {"p", "shape", "a0", "shift", "s", "k", "o", "rel"}).method(ORVEX_METHOD(Public, OpenHelp));
}
