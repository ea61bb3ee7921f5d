// Follows how many weapons the player owns, out of four, on every upgrade.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class PlanetCountTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(PlanetCountTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent();
};

}  // namespace Game
