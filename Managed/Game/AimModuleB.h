// The aim module under a second name, with a scale of its own.
#pragma once
#include "Managed/Game/AimModule.h"

namespace Game {

class AimModuleB : public AimModule {
    ORVEX_SCRIPT_CLASS(AimModuleB);
public:
    float aimScale;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
};

}  // namespace Game
