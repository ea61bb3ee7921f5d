// A shot that flies along its own up axis every frame, launched or not.
#pragma once
#include "Managed/Game/AddoProjectile.h"

namespace Game {

class StraightProjectile final : public AddoProjectile {
    ORVEX_SCRIPT_CLASS(StraightProjectile);
public:
    bool Flag;

    void ctor();
    void UpdateMotion() override;
};

}  // namespace Game
