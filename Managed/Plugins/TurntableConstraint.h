// Spins its object about its own Y axis a fixed angle every frame while enabled.
#pragma once
#include "Managed/Plugins/ConstraintBase.h"

namespace Plugins {

class TurntableConstraint final : public ConstraintBase {
    ORVEX_SCRIPT_CLASS(TurntableConstraint);
public:
    float speed;       // degrees per frame
    bool randomStart;  // start at a random turn while the game runs

    void OnEnable() override;
    void OnConstraintUpdate() override;

private:
    void ctor();
};

}  // namespace Plugins
