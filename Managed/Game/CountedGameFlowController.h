// A game flow that also counts down the player's remaining chances, pausing when none is left.
#pragma once
#include "Managed/Game/GameFlowController.h"

#include <cstdint>

namespace Game {

class CountedGameFlowController final : public GameFlowController {
    ORVEX_SCRIPT_CLASS(CountedGameFlowController);
public:
    int32_t startCount;
    int32_t remaining;

    void ctor();
    void Subscribe() override;
    void BeginLevel() override;
    void Decrement();
    void Spare();
};

}  // namespace Game
