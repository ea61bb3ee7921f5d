// Counts the enemies of type 5 taken out of play, across runs, up to 500.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class EnemyBehavior;

class EnemyKindFiveTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(EnemyKindFiveTracker);
public:
    int32_t savedCount;

    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent(const ScriptRef<EnemyBehavior>& enemy);
};

}  // namespace Game
