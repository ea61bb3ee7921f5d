// A closed regular polygon, sharp, smooth or with rounded corners.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace MeshKit {

class MeshDeformPolygonShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformPolygonShape);
public:
    float polygonRadius;
    float cornerRadius;
    int32_t sides;
    bool smooth;
    bool radiusToEdges;

    void ctor();
    ScriptRef<ScriptString> GetHelpPage() override;
    void BuildShape() override;
};

}  // namespace MeshKit
