// The fixed-rate radius approach on the settling base.
#pragma once
#include "Managed/Game/SettlingRadiusModuleB.h"

namespace Game {

class FixedRateRadiusModuleB : public SettlingRadiusModuleB {
    ORVEX_SCRIPT_CLASS(FixedRateRadiusModuleB);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Step(float speed) override;
};

}  // namespace Game
