// A module that only carries its name.
#pragma once
#include "Managed/Game/EnemyModule.h"

namespace Game {

class MarkerModuleB : public EnemyModule {
    ORVEX_SCRIPT_CLASS(MarkerModuleB);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
};

}  // namespace Game
