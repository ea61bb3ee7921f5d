// Completes when the gameplay screen signals while the progress is in mode 1.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class ScreenFlagTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(ScreenFlagTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void OnEvent();
};

}  // namespace Game
