// An open straight line of evenly spaced points, towards a target or along an angle.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace OrvexEngine { class Transform; }

namespace MeshKit {

class MeshDeformLineShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformLineShape);
public:
    ScriptRef<OrvexEngine::Transform> target;
    int32_t pointCount;
    float lineLength;
    float lineAngle;

    void ctor();
    void BuildShape() override;
};

}  // namespace MeshKit
