// A closed four-point ellipse of a width along local X and a height along local Y.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace MeshKit {

class MeshDeformEllipseShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformEllipseShape);
public:
    float height;
    float width;

    void ctor();
    ScriptRef<ScriptString> GetHelpPage() override;
    void BuildShape() override;
    // The four-point circle of the radius, each vector scaled by (scaleX, scaleY, 1).
    void BuildScaledCircle(float radius, float scaleX, float scaleY);
};

}  // namespace MeshKit
