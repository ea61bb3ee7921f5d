// A closed four-point circle.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace MeshKit {

class MeshDeformCircleShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformCircleShape);
public:
    float circleRadius;

    void ctor();
    void BuildShape() override;
};

}  // namespace MeshKit
