// Ends the owner's life with its reward: paid when the module is bound, the owner left still at
// the planet's centre when the module stops.
#pragma once
#include "Managed/Game/EnemyModule.h"

namespace Game {

class RewardExitModule : public EnemyModule {
    ORVEX_SCRIPT_CLASS(RewardExitModule);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Run() override;
    void Stop(bool release) override;
};

}  // namespace Game
