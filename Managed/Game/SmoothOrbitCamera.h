// An orbit camera whose nearest distance to its pivot is a setting.
#pragma once
#include "Managed/Game/OrbitCameraBase.h"

namespace Game {

class SmoothOrbitCamera final : public OrbitCameraBase {
    ORVEX_SCRIPT_CLASS(SmoothOrbitCamera);
public:
    float minDistance;

    void ctor();

protected:
    float MinimumDistance() override { return minDistance; }
};

}  // namespace Game
