// The state table of the firing enemies whose aim pulses bring them to aiming.
#pragma once
#include "Managed/Game/EnemyFSM.h"

namespace Game {

class EnemyFSM_T2 final : public EnemyFSM {
    ORVEX_SCRIPT_CLASS(EnemyFSM_T2);
public:
    static std::span<const Transition> Table();
    void HandleEvent(FSMEvent event) override;
    void SetHandler(const ScriptRef<StateChangedHandler>& handler) override;
};

}  // namespace Game
