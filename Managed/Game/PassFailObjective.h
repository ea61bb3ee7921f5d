// The pass or fail kinds: progress is all or nothing.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class PassFailObjective : public Objective {
    ORVEX_SCRIPT_CLASS(PassFailObjective);
public:
    void ctor();
    float Progress() override;
};

}  // namespace Game
