// An open arc of four points through a start and an end angle, optionally closed through the centre.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace MeshKit {

class MeshDeformArcShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformArcShape);
public:
    float startAngle;
    float endAngle;
    float arcRadius;
    bool closeToCenter;

    void ctor();
    void BuildShape() override;
};

}  // namespace MeshKit
