// Passes at the level's end unless the vehicle is hurt.
#pragma once
#include "Managed/Game/PassFailObjective.h"

namespace Game {

class NoHurtObjective final : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(NoHurtObjective);
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Evaluate() override;
    void OnGameEvent();
};

}  // namespace Game
