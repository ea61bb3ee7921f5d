// Keeps two masses of a rope a fixed distance apart, each moving half of the error.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeConstraint.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace MeshKit {

class MeshDeformRopeStick final : public MeshDeformRopeConstraint {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeStick);
public:
    int32_t massA;
    int32_t massB;
    float length;
    OrvexEngine::Vector3 correction;

    void ctor(int32_t a, int32_t b, float stickLength);
    void Apply(const ScriptRef<MeshDeformRope>& rope) override;
};

}  // namespace MeshKit
