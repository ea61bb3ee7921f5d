// The rule-picked sequence of source meshes laid on another builder's sweep surface, turned
// towards the surface normal as far as the blend says.
#pragma once
#include "Managed/MeshKit/MeshDeformSequenceLayer.h"

namespace MeshKit {

class MeshDeformSweepLayer;

class MeshDeformSurfaceSequenceLayer final : public MeshDeformSequenceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSurfaceSequenceLayer);
public:
    Builder followBuilder;
    ScriptRef<OrvexEngine::AnimationCurve> acrossCurve;
    int32_t followLayerIndex;
    bool useAcrossCurve;
    float across;
    bool alignToSurface;
    float normalBlend;
    Matrix4x4 normalMatrix;

    void ctor();

    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    bool UsesBuilder(const Builder& builder) override;
    bool UsesLayer(const ScriptRef<MeshDeformLayer>& layer) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    Vector3 PlaceVertex(Vector3 v, float position, Vector3 s, Vector3 o, float u);
    void OpenHelp();

private:
    ScriptRef<MeshDeformSweepLayer> followed;
};

}  // namespace MeshKit
