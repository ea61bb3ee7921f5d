// A closed star of alternating outer and inner points, optionally twisted and rounded.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace MeshKit {

class MeshDeformStarShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformStarShape);
public:
    float outerRadius;
    float innerRadius;
    int32_t pointCount;
    float twist;
    float outerRounding;
    float innerRounding;

    void ctor();
    ScriptRef<ScriptString> GetHelpPage() override;
    void BuildShape() override;
};

}  // namespace MeshKit
