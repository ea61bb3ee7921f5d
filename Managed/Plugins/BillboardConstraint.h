// Turns its object to face the plane of the camera that renders its layer.
#pragma once
#include "Managed/Plugins/LookConstraintBase.h"

namespace Plugins {

class BillboardConstraint final : public LookConstraintBase {
    ORVEX_SCRIPT_CLASS(BillboardConstraint);
public:
    bool useCameraUp;  // false keeps the object upright, turning about the world vertical only

    void Awake() override;
    void OnConstraintUpdate() override;

private:
    void ctor();
};

}  // namespace Plugins
