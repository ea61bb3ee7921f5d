// A projectile launcher that adds a random pause after each shot.
#pragma once
#include "Managed/SecondaryScripts/ProjectileLauncher.h"

namespace SecondaryGame {

class JitterLauncher final : public ProjectileLauncher {
    ORVEX_SCRIPT_CLASS(JitterLauncher);
public:
    float extraDelayRange;
    float extraDelay;   // the pause before the next shot, drawn after each

    void ctor();
    void fire() override;

protected:
    float ExtraDelay() override { return extraDelay; }
};

}  // namespace SecondaryGame
