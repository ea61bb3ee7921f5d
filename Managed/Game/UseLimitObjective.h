// Passes when the weapons' charges are used no more than the limit in the level.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class UseLimitObjective : public Objective {
    ORVEX_SCRIPT_CLASS(UseLimitObjective);
public:
    int32_t limit;
    int32_t count;

    void SetParameter(const Str& node) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Evaluate() override;
    float Progress() override;
    Str ProgressText() override;
    virtual void OnGameEvent(const Str& weaponName);

protected:
    // A count past the limit has lost the objective.
    void FailPastLimit();
};

}  // namespace Game
