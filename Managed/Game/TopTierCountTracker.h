// Follows how many owned weapons are fully upgraded, out of four, on every upgrade.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class TopTierCountTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(TopTierCountTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent();
};

}  // namespace Game
