// A flying body that weaves towards its target point, pushing against its correction and turning
// harder while it does not face the target.
#pragma once
#include "Managed/SecondaryScripts/SteeringMotor.h"

namespace SecondaryGame {

class HoverChaseMotor final : public SteeringMotor {
    ORVEX_SCRIPT_CLASS(HoverChaseMotor);
public:
    float cruiseSpeed;
    float weaveAmplitude;
    float weaveFrequency;
    float offAxisTurnGain;
    float reverseForceFactor;
    OrvexEngine::Vector3 travelDirection;   // eased towards the target each step

    void ctor();
    virtual void steer();

private:
    void FixedUpdate() { steer(); }
};

}  // namespace SecondaryGame
