// Passes at the level's end unless a building block is lost.
#pragma once
#include "Managed/Game/PassFailObjective.h"

namespace Game {

class NoBlockLostObjective final : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(NoBlockLostObjective);
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Evaluate() override;
    void OnGameEvent(bool flag);
};

}  // namespace Game
