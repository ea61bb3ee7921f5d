// Completes when the level's score reaches its target.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class ScoreObjective final : public Objective {
    ORVEX_SCRIPT_CLASS(ScoreObjective);
public:
    int32_t target;
    // The last score heard, which the progress shows.
    uint32_t score;

    void SetParameter(const Str& node) override;
    void Subscribe() override;
    void Unsubscribe() override;
    float Progress() override;
    Str ProgressText() override;
    void OnGameEvent(uint32_t value);
};

}  // namespace Game
