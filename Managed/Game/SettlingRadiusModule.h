// Keeps easing the owner toward the target radius on every frame and, from arrival on, tells the
// owner so on every frame; it does not orbit by the owner's speed.
#pragma once
#include "Managed/Game/RadiusModule.h"

namespace Game {

class SettlingRadiusModule : public RadiusModule {
    ORVEX_SCRIPT_CLASS(SettlingRadiusModule);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Step(float speed) override;
    void Run() override;
};

}  // namespace Game
