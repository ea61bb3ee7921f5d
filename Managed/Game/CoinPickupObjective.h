// Counts the coins picked up until they reach the target.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class CoinPickupObjective final : public Objective {
    ORVEX_SCRIPT_CLASS(CoinPickupObjective);
public:
    int32_t target;
    int32_t count;

    void SetParameter(const Str& node) override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    float Progress() override;
    Str ProgressText() override;
    void OnGameEvent(uint32_t amount, bool flag, bool persist);
};

}  // namespace Game
