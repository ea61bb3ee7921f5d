// A walking body that turns on the spot before it walks (within 5 degrees it starts, past 25 it
// stops) and aims a separate part at the facing direction on top of the part's animated pose.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class WalkerMotor final : public SteeringMotor {
    ORVEX_SCRIPT_CLASS(WalkerMotor);
public:
    ScriptRef<OrvexEngine::Transform> aimPart;
    float strideSpeed;
    float turnRateLimit;   // degrees per second
    float aimRate;         // degrees per second
    bool walking;
    OrvexEngine::Quaternion aimRotation;

    void ctor();
    virtual void steer();
    // After the frame's animation and steering.
    virtual void aim();

private:
    void FixedUpdate() { steer(); }
    void LateUpdate() { aim(); }
};

}  // namespace SecondaryGame
