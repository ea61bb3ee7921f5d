// Holds one mass of a rope on a transform and puts its neighbour at a fixed distance from it on
// the same line; both lose the motion the jump would otherwise give them.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeConstraint.h"

namespace OrvexEngine {
class Transform;
}

namespace MeshKit {

class MeshDeformRopeTransformLink final : public MeshDeformRopeConstraint {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeTransformLink);
public:
    ScriptRef<OrvexEngine::Transform> transform;
    int32_t index;
    int32_t other;
    float length;

    void ctor(int32_t massIndex, int32_t otherIndex, float linkLength, const ScriptRef<OrvexEngine::Transform>& target);
    void Apply(const ScriptRef<MeshDeformRope>& rope) override;
};

}  // namespace MeshKit
