// Follows the highest upgrade of the owned weapons, out of two, on every upgrade.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class HighestTierTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(HighestTierTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent();
};

}  // namespace Game
