// An orbit camera that comes no nearer than one unit to its pivot.
#pragma once
#include "Managed/Game/OrbitCameraBase.h"

namespace Game {

class FixedMinOrbitCamera final : public OrbitCameraBase {
    ORVEX_SCRIPT_CLASS(FixedMinOrbitCamera);
public:
    void ctor() { OrbitCameraBase::ctor(); }
};

}  // namespace Game
