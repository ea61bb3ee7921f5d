// Seeded copies of a mesh asset at random places along one spline of the path shape, with random
// scales and turns and an optional twist, drifting along the spline while the game runs.
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"

namespace OrvexEngine {
class AnimationCurve;
class Mesh;
}

namespace MeshKit {

class MeshDeformSplineMeshScatterLayer final : public MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSplineMeshScatterLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;
    using Curve = ScriptRef<OrvexEngine::AnimationCurve>;

    ScriptRef<OrvexEngine::Mesh> mesh;
    Curve distributionCurve;
    Curve twistCurve;
    // Filled by LoadMesh along with the uvs and indices; the three belong to one mesh and must be
    // replaced together.
    Points sourceVertices;
    Uvs sourceUv;
    Indices sourceTriangles;
    float scaleFactor;
    int32_t count;
    // Build raises anything below 0.1 to 0.1.
    float tangentStep;
    Vector3 rotation;
    Vector3 scale;
    // A copy's place is alongStart plus a draw times alongRange plus alongOffset.
    float alongStart;
    float alongRange;
    int32_t seed;
    bool useDistributionCurve;
    int32_t pathSplineIndex;
    bool alignToFirstSpline;
    Vector3 offset;
    // A factor on scale for each axis, not a size of its own.
    Vector3 randomScaleMin;
    Vector3 randomScaleMax;
    Vector3 randomRotation;
    float alongOffset;
    float speed;
    bool useTwist;
    float twist;
    float slopeFactor;
    Vector3 pathRotation;
    Vector3 pathPosition;
    Vector3 pathScale;
    // Holds the turn of the copy placed last, since each PlaceOnPath call overwrites it.
    Quaternion twistRotation;
    // Passes the drawn turn from Build to PlaceOnPath.
    Quaternion pieceRotation;
    Matrix4x4 placeMatrix;
    Matrix4x4 pathMatrix;
    Matrix4x4 spaceMatrix;
    // One over the spline's length as of the last Build; Update reads it.
    float inverseLength;

    void ctor();

    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;
    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;

    void LoadMesh();
    float SampleDistribution();
    // Not free of side effects: it also stores placeMatrix and twistRotation.
    Matrix4x4 PlaceOnPath(float alpha, Vector3 s, float slope, Vector3 shift);
    void OpenHelp();

private:
    void Update();
};

}  // namespace MeshKit
