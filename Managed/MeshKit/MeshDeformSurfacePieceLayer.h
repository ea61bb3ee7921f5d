// The base of the two surface mesh layers: start, middle and end pieces laid one after another
// along another builder's sweep surface at a place across it, each vertex framed by the surface
// at its own place along the path. The derived layers say where the pieces come from and how
// their indices are kept.
#pragma once
#include "Managed/MeshKit/MeshDeformPieceLayer.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"

namespace MeshKit {

class MeshDeformSweepLayer;

class MeshDeformSurfacePieceLayer : public MeshDeformPieceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfacePieceLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;
    using Bounds = OrvexEngine::Bounds;
    using Curve = ScriptRef<OrvexEngine::AnimationCurve>;

    Builder followBuilder;
    Curve acrossCurve;
    int32_t followLayerIndex;
    bool useAcrossCurve;
    Vector3 offset;
    float across;
    bool alignToSurface;
    Vector3 sourceRotation;
    Points startVertices;
    Points middleVertices;
    Points endVertices;
    Uvs startUvs;
    Uvs middleUvs;
    Uvs endUvs;
    Bounds startBounds;
    Bounds middleBounds;
    Bounds endBounds;
    float inverseLength;
    Matrix4x4 sourceRotationMatrix;
    Matrix4x4 spaceMatrix;
    Quaternion rotationQuaternion;
    Quaternion placeRotation;
    Matrix4x4 placeMatrix;
    Vector3 lastDirection;

    void ctor();

    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    bool UsesBuilder(const Builder& builder) override;
    bool UsesLayer(const ScriptRef<MeshDeformLayer>& layer) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    Vector3 PlaceVertex(Vector3 v, float position, Vector3 s, Vector3 o, float u);

protected:
    Vector3 PlacePieceVertex(Vector3 v, float shift, Vector3 s, Vector3 o) override;
    // The source hooks; the base has no sources.
    // Whether piece 0 (start), 1 (middle) or 2 (end) has its source and its switch on.
    virtual bool PieceUsed(int32_t piece);
    // Whether the derived layer has any source at all.
    virtual bool HasSource();
    // Reads the sources into the vertex, texture and bounds fields.
    virtual void LoadSources();
    // Sizes the index output for the pieces and the middle count.
    virtual void SizeIndices();
    // Starts the index output of a build.
    virtual void BeginIndices();
    // Whether `across` is lowered below 1 before use.
    virtual bool LimitsAcross();

private:
    // The count of middle copies that fill the fraction of the surface's path; -1 when it cannot be had.
    int32_t FillCount(const ScriptRef<MeshDeformSweepLayer>& sweep) const;

    ScriptRef<MeshDeformSweepLayer> followed;
    // The place across of the build under way.
    float buildAcross;
};

}  // namespace MeshKit
