// The orbiting radius approach that also logs its settings when it is bound.
#pragma once
#include "Managed/Game/RadiusModule.h"

namespace Game {

class LoggedOrbitingRadiusModule : public RadiusModule {
    ORVEX_SCRIPT_CLASS(LoggedOrbitingRadiusModule);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Step(float speed) override;
};

}  // namespace Game
