/*
 * Bends the vertices of laid pieces onto one spline of the path shape. BeginBend turns the
 * settings into matrices, rotations and an alignment shift, and PlacePieceVertex then hands them
 * to BendVertex for one vertex at a time. BendVertex reads that shared state, so a build has to
 * run BeginBend before it places a vertex.
 */
#include "Managed/MeshKit/MeshDeformSplinePieceLayer.h"

#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformPathBend.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformSplinePieceLayer::ctor() {
    MeshDeformPieceLayer::ctor();
    // With a scale of zero, pathMatrix would collapse the path's points onto pathPosition.
    pathScale = Vector3(1, 1, 1);
}

bool MeshDeformSplinePieceLayer::TwistFirst() { return false; }

void MeshDeformSplinePieceLayer::BeginBend() {
    if (tangentStep < 0.1f) tangentStep = 0.1f;
    spaceMatrix = MeshDeformPathBend::SpaceMatrix(get_transform(), pathShape);
    axisMatrix = Matrix4x4::get_identity();
    // A quarter turn brings axis 0 or 1 in line with z, the direction BendVertex follows along the
    // path; another axis value needs no turn.
    if (axis == 0) MeshDeformMatrix::RotateY(axisMatrix, -1.5707964f);
    else if (axis == 1) MeshDeformMatrix::RotateX(axisMatrix, -1.5707964f);
    pieceRotation = Quaternion::Euler(rotation);
    pathMatrix = Matrix4x4::get_identity();
    pathMatrix.SetTRS(pathPosition, Quaternion::Euler(pathRotation), pathScale);
    twistRotation = TwistFirst() ? pieceRotation : Quaternion::get_identity();
    alignShift = MeshDeformPathBend::AlignShift(pathShape, pathSplineIndex, alignToFirstSpline);
}

OrvexEngine::Vector3 MeshDeformSplinePieceLayer::BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift,
                                                            Vector3 s, float k, Vector3 o, Vector3 rel) {
    Vector3 q = axisMatrix.MultiplyPoint3x4(p);
    // Scaling comes before the shift, so the shift is not stretched: z 2 with scale 1.5, shift 10
    // and no offset gives 2 * 1.5 + 10 = 13.
    q = Vector3(q.x * s.x, q.y * s.y, q.z * s.z + shift) + o;
    const MeshDeformPathBend::Path path{&shape, pathSplineIndex, a0, rel, &pathMatrix, tangentStep, k, &spaceMatrix};
    const Quaternion none = Quaternion::get_identity();
    const bool first = TwistFirst();
    // pieceRotation fills exactly one of the two slots and the identity the other, so the piece is
    // not rotated twice.
    const MeshDeformPathBend::Turn turn{first ? pieceRotation : none, first ? none : pieceRotation, useTwist, twist, &twistCurve};
    Quaternion twisted;
    placeMatrix = MeshDeformPathBend::Place(path, turn, q.z, twisted);
    twistRotation = first ? pieceRotation * twisted : twisted;
    // q.z has already chosen the place on the path, so only the cross-section is left to
    // transform.
    return placeMatrix.MultiplyPoint3x4(Vector3(q.x, q.y, 0));
}

OrvexEngine::Vector3 MeshDeformSplinePieceLayer::PlacePieceVertex(Vector3 v, float shift, Vector3 s, Vector3 o) {
    return BendVertex(v, pathShape, startAlpha, shift, s, slopeFactor, o, alignShift);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSplinePieceLayer, MeshKit::kMeshKitImage, "", "MeshDeformSplinePieceLayer") {
    c.field(ORVEX_FIELD(Public, pathSplineIndex)).field(ORVEX_FIELD(Public, alignToFirstSpline)).field(ORVEX_FIELD(Public, pathRotation))
     .field(ORVEX_FIELD(Public, pathPosition)).field(ORVEX_FIELD(Public, pathScale)).nonSerialized(ORVEX_FIELD(Private, pathMatrix))
     .nonSerialized(ORVEX_FIELD(Private, axisMatrix)).nonSerialized(ORVEX_FIELD(Private, spaceMatrix))
     .nonSerialized(ORVEX_FIELD(Private, pieceRotation)).nonSerialized(ORVEX_FIELD(Private, twistRotation))
     .nonSerialized(ORVEX_FIELD(Private, placeMatrix)).nonSerialized(ORVEX_FIELD(Private, alignShift))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, BendVertex), {"p", "shape", "a0", "shift", "s", "k", "o", "rel"});
}
