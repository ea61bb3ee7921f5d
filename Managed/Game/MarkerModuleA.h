// A module that only carries its name, and says so when it is bound.
#pragma once
#include "Managed/Game/EnemyModule.h"

namespace Game {

class MarkerModuleA : public EnemyModule {
    ORVEX_SCRIPT_CLASS(MarkerModuleA);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
};

}  // namespace Game
