// A closed rectangle, optionally with rounded corners.
#pragma once
#include "Managed/MeshKit/MeshDeformShape.h"

namespace MeshKit {

class MeshDeformRoundedRectShape final : public MeshDeformShape {
    ORVEX_SCRIPT_CLASS(MeshDeformRoundedRectShape);
public:
    float height;
    float width;
    float cornerRadius;

    void ctor();
    ScriptRef<ScriptString> GetHelpPage() override;
    void BuildShape() override;
};

}  // namespace MeshKit
