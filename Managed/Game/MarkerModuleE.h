// A module that only carries its name.
#pragma once
#include "Managed/Game/EnemyModule.h"

namespace Game {

class MarkerModuleE : public EnemyModule {
    ORVEX_SCRIPT_CLASS(MarkerModuleE);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
};

}  // namespace Game
