// Completes whenever a charging carrier is destroyed.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class EnemyFamilyEventTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(EnemyFamilyEventTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent();
};

}  // namespace Game
