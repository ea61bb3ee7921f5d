// A module that only carries its name.
#pragma once
#include "Managed/Game/EnemyModule.h"

namespace Game {

class MarkerModuleD : public EnemyModule {
    ORVEX_SCRIPT_CLASS(MarkerModuleD);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
};

}  // namespace Game
