// Counts the building blocks removed, across runs, up to 100.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class FlagCountTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(FlagCountTracker);
public:
    int32_t savedCount;

    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent(bool removed);
};

}  // namespace Game
