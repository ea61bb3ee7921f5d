// The base of the two spline piece layers: the followed spline, the transform of its points, and
// the bend of every piece vertex onto it.
#pragma once
#include "Managed/MeshKit/MeshDeformPieceLayer.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"

namespace MeshKit {

class MeshDeformSplinePieceLayer : public MeshDeformPieceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSplinePieceLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;

    int32_t pathSplineIndex;
    bool alignToFirstSpline;
    Vector3 pathRotation;
    Vector3 pathPosition;
    Vector3 pathScale;
    Matrix4x4 pathMatrix;
    Matrix4x4 axisMatrix;
    Matrix4x4 spaceMatrix;
    Quaternion pieceRotation;
    Quaternion twistRotation;
    Matrix4x4 placeMatrix;

    void ctor();

    Vector3 BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift, Vector3 s, float k, Vector3 o, Vector3 rel);

protected:
    // Sets up the matrices and rotations of a build.
    void BeginBend();
    // Whether the twist turns a piece before its rotation (otherwise after it).
    virtual bool TwistFirst();
    Vector3 PlacePieceVertex(Vector3 v, float shift, Vector3 s, Vector3 o) override;

private:
    // The followed spline's shift onto spline 0, set up by `BeginBend`.
    Vector3 alignShift;
};

}  // namespace MeshKit
