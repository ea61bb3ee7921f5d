// The state table of the plainest enemies: arrival, then destruction.
#pragma once
#include "Managed/Game/EnemyFSM.h"

namespace Game {

class EnemyFSM_T1 final : public EnemyFSM {
    ORVEX_SCRIPT_CLASS(EnemyFSM_T1);
public:
    static std::span<const Transition> Table();
    void HandleEvent(FSMEvent event) override;
    void SetHandler(const ScriptRef<StateChangedHandler>& handler) override;
};

}  // namespace Game
