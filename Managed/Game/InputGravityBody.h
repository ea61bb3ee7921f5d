// A test body the player steers with the input axes and makes jump; its planet does not pull it
// through the fixed step.
#pragma once
#include "Managed/Game/GravityBody.h"

namespace Game {

class InputGravityBody final : public GravityBody {
    ORVEX_SCRIPT_CLASS(InputGravityBody);
public:
    float turnRate;
    float moveSpeed;
    float jumpForce;
    bool jumpRequested;

    void ctor();
    void PhysicsStep() override;
    float GetSideInput();
    float GetForwardInput();
    void PollJump();
};

}  // namespace Game
