// The state table of the aiming enemies: a reached angle starts the aim, its end withdraws them.
// Two more classes carry the same table.
#pragma once
#include "Managed/Game/EnemyFSM.h"

namespace Game {

class EnemyFSM_T3 final : public EnemyFSM {
    ORVEX_SCRIPT_CLASS(EnemyFSM_T3);
public:
    static std::span<const Transition> Table();
    void HandleEvent(FSMEvent event) override;
    void SetHandler(const ScriptRef<StateChangedHandler>& handler) override;
};

}  // namespace Game
