// The base of the two surface scatter layers: seeded copies of one source mesh at random places
// on another builder's sweep surface, with random scales and turns, drifting along the path while
// the game runs. The derived layers say where the source comes from and how its indices are kept.
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"

namespace OrvexEngine {
class AnimationCurve;
}

namespace MeshKit {

class MeshDeformSweepLayer;

class MeshDeformSurfaceScatterLayer : public MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfaceScatterLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;

    Builder followBuilder;
    ScriptRef<OrvexEngine::AnimationCurve> distributionCurve;
    Points sourceVertices;
    Uvs sourceUv;
    float scaleFactor;
    float slopeFactor;
    int32_t count;
    Vector3 rotation;
    int32_t followLayerIndex;
    float alongOffset;
    float speed;
    float acrossOffset;
    int32_t seed;
    Vector3 randomScaleMin;
    Vector3 randomScaleMax;
    bool useDistributionCurve;
    Vector3 scale;
    Vector3 randomRotation;
    float alongStart;
    float alongRange;
    float acrossStart;
    float acrossRange;
    float inverseLength;
    bool alignToSurface;
    Vector3 offset;
    Matrix4x4 spaceMatrix;
    Quaternion pieceRotation;
    Quaternion surfaceRotation;
    Matrix4x4 placeMatrix;

    void ctor();

    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    bool UsesBuilder(const Builder& builder) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    float SampleDistribution();

protected:
    void Update();
    // The source hooks; the base has no source.
    virtual bool HasSource();
    virtual void LoadSource();
    // Whether copies are placed at all.
    virtual bool Placed();
    // Sizes the index output for `copies` copies.
    virtual void SizeIndices(int32_t copies);
    virtual void BeginIndices();
    // The source's indices, each raised by `raise`, appended to the output.
    virtual void WriteIndices(int32_t raise);
    // Whether a zero path direction becomes the forward axis when copies tilt to the surface.
    virtual bool ForwardForZeroDirection();
};

}  // namespace MeshKit
