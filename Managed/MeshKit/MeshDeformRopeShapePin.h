// Holds one mass of a rope on a point of a shape's first spline, in the shape's own coordinates.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeConstraint.h"

namespace MeshKit {

class MeshDeformShape;

class MeshDeformRopeShapePin final : public MeshDeformRopeConstraint {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeShapePin);
public:
    ScriptRef<MeshDeformShape> shape;
    int32_t index;
    float alpha;

    void Apply(const ScriptRef<MeshDeformRope>& rope) override;
};

}  // namespace MeshKit
