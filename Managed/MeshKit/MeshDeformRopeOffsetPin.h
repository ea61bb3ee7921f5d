// Holds one mass of a rope at an offset from a transform, the offset turned and scaled with it.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeConstraint.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {
class Transform;
}

namespace MeshKit {

class MeshDeformRopeOffsetPin final : public MeshDeformRopeConstraint {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeOffsetPin);
public:
    ScriptRef<OrvexEngine::Transform> transform;
    int32_t index;
    OrvexEngine::Vector3 offset;

    void Apply(const ScriptRef<MeshDeformRope>& rope) override;
};

}  // namespace MeshKit
