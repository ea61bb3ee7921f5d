// The settling radius approach under a second name.
#pragma once
#include "Managed/Game/SettlingRadiusModule.h"

namespace Game {

class SettlingRadiusModuleB : public SettlingRadiusModule {
    ORVEX_SCRIPT_CLASS(SettlingRadiusModuleB);
public:
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
};

}  // namespace Game
