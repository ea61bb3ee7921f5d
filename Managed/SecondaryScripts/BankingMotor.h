// A body steered by torque that banks into sideways movement and is pushed up while it touches
// static ground.
#pragma once
#include "Managed/SecondaryScripts/SteeringMotor.h"

namespace OrvexEngine { class Collision; }

namespace SecondaryGame {

class BankingMotor final : public SteeringMotor {
    ORVEX_SCRIPT_CLASS(BankingMotor);
public:
    float moveSpeed;
    float velocityGain;
    float maxSpinRate;
    float spinGain;
    float bankGain;

    void ctor();
    virtual void steer();
    virtual void touchGround(const ScriptRef<OrvexEngine::Collision>& collision);

private:
    void FixedUpdate() { steer(); }
    void OnCollisionStay(const ScriptRef<OrvexEngine::Collision>& collision) { touchGround(collision); }
};

}  // namespace SecondaryGame
