// Counts the deaths of the enemy variant that its kinds accept, from the objective's activation on.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class VariantKillObjective : public Objective {
    ORVEX_SCRIPT_CLASS(VariantKillObjective);
public:
    int32_t target;
    int32_t count;

    void SetParameter(const Str& node) override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    float Progress() override;
    Str ProgressText() override;
    virtual void OnGameEvent(bool flag);

protected:
    // One more accepted death; the objective completes at its target.
    void CountKill();
};

}  // namespace Game
