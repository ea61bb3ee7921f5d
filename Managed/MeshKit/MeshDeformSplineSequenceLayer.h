// The path layer of the sequence family: the rule-picked pieces laid one after another along one
// spline of the path shape and bent onto it, with the source meshes' sub-meshes and materials.
#pragma once
#include "Managed/MeshKit/MeshDeformSequenceLayer.h"

namespace MeshKit {

class MeshDeformSplineSequenceLayer final : public MeshDeformSequenceLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSplineSequenceLayer);
public:
    int32_t pathSplineIndex;
    bool alignToFirstSpline;

    void ctor();

    bool CanBuild() override;
    bool Prepare(const Builder& builder) override;
    int32_t Build(const Builder& builder, int32_t first) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    Vector3 BendVertex(Vector3 p, const ScriptRef<MeshDeformShape>& shape, float a0, float shift, Vector3 s, float k, Vector3 o, Vector3 rel);
    void OpenHelp();
};

}  // namespace MeshKit
