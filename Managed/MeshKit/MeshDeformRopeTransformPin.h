// Holds one mass of a rope on a transform's position.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeConstraint.h"

namespace OrvexEngine {
class Transform;
}

namespace MeshKit {

class MeshDeformRopeTransformPin final : public MeshDeformRopeConstraint {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeTransformPin);
public:
    ScriptRef<OrvexEngine::Transform> transform;
    int32_t index;

    void ctor(int32_t massIndex, const ScriptRef<OrvexEngine::Transform>& target);
    void Apply(const ScriptRef<MeshDeformRope>& rope) override;
};

}  // namespace MeshKit
