// Counts the deaths of unflagged enemy variants while any building block still stands.
#pragma once
#include "Managed/Game/VariantKillObjective.h"

namespace Game {

class VariantKillWhileStandingObjective final : public VariantKillObjective {
    ORVEX_SCRIPT_CLASS(VariantKillWhileStandingObjective);
public:
    void OnGameEvent(bool flag) override;
};

}  // namespace Game
