// Counts the deaths of flagged enemy variants.
#pragma once
#include "Managed/Game/VariantKillObjective.h"

namespace Game {

class VariantFlagKillObjective final : public VariantKillObjective {
    ORVEX_SCRIPT_CLASS(VariantFlagKillObjective);
public:
    void OnGameEvent(bool flag) override;
};

}  // namespace Game
