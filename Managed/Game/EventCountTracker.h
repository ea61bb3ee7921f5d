// Counts the timed actions started, across runs, up to 25.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class EventCountTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(EventCountTracker);
public:
    int32_t savedCount;

    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent();
};

}  // namespace Game
