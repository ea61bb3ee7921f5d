// An aim module that orbits the owner by its speed.
#pragma once
#include "Managed/Game/AimModule.h"

namespace Game {

class OrbitingAimModule : public AimModule {
    ORVEX_SCRIPT_CLASS(OrbitingAimModule);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Step(float speed) override;
};

}  // namespace Game
