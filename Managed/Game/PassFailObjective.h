// The pass or fail kinds: progress is all or nothing.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class PassFailObjective : public Objective {
    ORVEX_SCRIPT_CLASS(PassFailObjective);
public:
    float Progress() override;

protected:
    // The guard kinds pass at the level's end unless they failed on the way.
    void EvaluateGuard();
    // A guard's event: failed, and finished without reward.
    void FailAndFinish();
};

}  // namespace Game
