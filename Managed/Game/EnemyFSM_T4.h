// The aiming enemies' state table, a class of its own so that prefabs choose it apart.
#pragma once
#include "Managed/Game/EnemyFSM.h"

namespace Game {

class EnemyFSM_T4 final : public EnemyFSM {
    ORVEX_SCRIPT_CLASS(EnemyFSM_T4);
public:
    void HandleEvent(FSMEvent event) override;
    void SetHandler(const ScriptRef<StateChangedHandler>& handler) override;
};

}  // namespace Game
