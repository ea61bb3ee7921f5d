// Draws a rope as a tube mesh: rings along its smooth curve, carried by a frame that turns
// without twisting, optionally closed by flat caps, or as several thinner strands twisted about
// the centre line.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeVisual.h"
#include "Managed/OrvexEngine/Matrix4x4.h"

namespace MeshKit {

class MeshDeformRopeTubeVisual final : public MeshDeformRopeVisual {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeTubeVisual);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Rope = ScriptRef<MeshDeformRope>;

    ScriptRef<ScriptArrayOf<Vector3>> section;
    Matrix4x4 sectionMatrix;
    Matrix4x4 frame;
    int32_t sides;
    int32_t segments;
    float uvTwist;
    float uScale;
    float vScale;
    int32_t strands;
    float strandOffset;
    float twistTurns;
    bool caps;
    float strandRadius;
    float segmentsPerUnit;
    float twist;

    void ctor();
    void Refresh(const Rope& rope) override;
    void BuildSection(float r);

private:
    struct Writer;
    // The layout the triangles were written for: another layout of the same vertex count needs its own.
    int32_t builtSides = -1, builtSegments = -1, builtStrands = -1;
    bool builtCaps = false;
};

}  // namespace MeshKit
