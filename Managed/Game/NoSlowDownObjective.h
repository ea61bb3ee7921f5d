// Passes at the level's end unless the vehicle is slowed.
#pragma once
#include "Managed/Game/PassFailObjective.h"

namespace Game {

class NoSlowDownObjective final : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(NoSlowDownObjective);
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Evaluate() override;
    void OnGameEvent();
};

}  // namespace Game
