// Completes once the capture effect has been applied its target number of times.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class EffectCountObjective final : public Objective {
    ORVEX_SCRIPT_CLASS(EffectCountObjective);
public:
    int32_t target;
    int32_t count;

    void SetParameter(const Str& node) override;
    void Subscribe() override;
    void Unsubscribe() override;
    float Progress() override;
    Str ProgressText() override;
    void OnGameEvent();
};

}  // namespace Game
