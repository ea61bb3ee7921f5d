// A body that accelerates straight to the wanted velocity and spins towards its facing.
#pragma once
#include "Managed/SecondaryScripts/SteeringMotor.h"

namespace SecondaryGame {

class DirectMotor final : public SteeringMotor {
    ORVEX_SCRIPT_CLASS(DirectMotor);
public:
    float moveSpeed;
    float velocityGain;
    float spinGain;

    void ctor();
    virtual void steer();

private:
    void FixedUpdate() { steer(); }
};

}  // namespace SecondaryGame
