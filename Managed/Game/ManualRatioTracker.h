// Listens to nothing: its report operation takes four counts and reports (a + d - b) / (c + d).
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class ManualRatioTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(ManualRatioTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    void Report(int32_t a, int32_t b, int32_t c, int32_t d);
};

}  // namespace Game
