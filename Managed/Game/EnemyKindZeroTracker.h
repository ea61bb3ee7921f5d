// Counts the enemies of type 0 that are paid for, across runs, up to 1000.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class EnemyBehavior;

class EnemyKindZeroTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(EnemyKindZeroTracker);
public:
    int32_t savedCount;

    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent(const ScriptRef<EnemyBehavior>& enemy);
};

}  // namespace Game
