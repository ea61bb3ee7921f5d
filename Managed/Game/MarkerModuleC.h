// The second marker module under a name of its own.
#pragma once
#include "Managed/Game/MarkerModuleB.h"

namespace Game {

class MarkerModuleC : public MarkerModuleB {
    ORVEX_SCRIPT_CLASS(MarkerModuleC);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
};

}  // namespace Game
