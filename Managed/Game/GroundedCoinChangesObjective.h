// Counts the changes of the coin balance made while the vehicle's body is on the ground.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class GroundedCoinChangesObjective final : public Objective {
    ORVEX_SCRIPT_CLASS(GroundedCoinChangesObjective);
public:
    int32_t target;
    int32_t count;

    void SetParameter(const Str& node) override;
    void Subscribe() override;
    void Unsubscribe() override;
    float Progress() override;
    Str ProgressText() override;
    void OnGameEvent(int32_t coins);
};

}  // namespace Game
