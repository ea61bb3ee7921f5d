// Approaches the target radius at a fixed rate while it differs and tells the owner once; no orbit.
#pragma once
#include "Managed/Game/RadiusModule.h"

namespace Game {

class FixedRateRadiusModule : public RadiusModule {
    ORVEX_SCRIPT_CLASS(FixedRateRadiusModule);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Step(float speed) override;
    void Run() override;
};

}  // namespace Game
