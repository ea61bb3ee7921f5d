// The lighter sibling of the spline object layer: start, middle and end pieces from mesh assets,
// bent along one spline of the path shape into the layer's single sub-mesh and material.
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"

namespace OrvexEngine {
class AnimationCurve;
class Mesh;
}

namespace MeshKit {

class MeshDeformSplineMeshLayer final : public MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSplineMeshLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;
    using Mesh = ScriptRef<OrvexEngine::Mesh>;

    Mesh startMesh;
    Mesh middleMesh;
    Mesh endMesh;
    ScriptRef<OrvexEngine::AnimationCurve> twistCurve;
    Points startVertices;
    Uvs startUv;
    Indices startTriangles;
    Points middleVertices;
    Uvs middleUv;
    Indices middleTriangles;
    Points endVertices;
    Uvs endUv;
    Indices endTriangles;
    bool useStart;
    bool useMiddle;
    bool useEnd;
    Vector3 startScale;
    Vector3 middleScale;
    Vector3 endScale;
    float startAlpha;
    float scaleFactor;
    float startGap;
    float endGap;
    float middleGap;
    float slopeFactor;
    int32_t middleCount;
    float fillFraction;
    float tangentStep;
    int32_t axis;
    Vector3 rotation;
    float twist;
    int32_t pathSplineIndex;
    bool useTwist;
    Vector3 startOffset;
    Vector3 middleOffset;
    Vector3 endOffset;
    Vector3 pathRotation;
    Vector3 pathPosition;
    Vector3 pathScale;
    bool alignToFirstSpline;
    Matrix4x4 axisMatrix;
    Matrix4x4 spaceMatrix;
    Quaternion pieceRotation;
    Quaternion twistRotation;
    Matrix4x4 placeMatrix;
    Matrix4x4 pathMatrix;

    void ctor();

    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    void LoadMeshes();
    Vector3 BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift, Vector3 s, float k, Vector3 o, Vector3 rel);
    void OpenHelp();

private:
    // The count of middle copies that fill the fraction of the path; -1 when it cannot be had.
    int32_t FillCount(const ScriptRef<MeshDeformSpline>& spline) const;
};

}  // namespace MeshKit
