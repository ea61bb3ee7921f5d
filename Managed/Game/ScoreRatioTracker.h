// Follows the stars earned against those attainable, whenever the totals are shown.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class ScoreRatioTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(ScoreRatioTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent(int32_t attainable, int32_t earned);
};

}  // namespace Game
