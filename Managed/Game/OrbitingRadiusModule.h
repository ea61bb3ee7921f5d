// Approaches the target radius while it differs, tells the owner once on arrival, and orbits the
// owner by its speed on every frame.
#pragma once
#include "Managed/Game/RadiusModule.h"

namespace Game {

class OrbitingRadiusModule : public RadiusModule {
    ORVEX_SCRIPT_CLASS(OrbitingRadiusModule);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Step(float speed) override;
};

}  // namespace Game
