// The state table of the seeking enemies and the hatch boss: a reached angle or a new target sets
// them seeking, a carried-off building withdraws them; the boss, once shown, aims its reel, opens
// its puzzle when the reel stops and hides again when hurt.
#pragma once
#include "Managed/Game/EnemyFSM.h"

namespace Game {

class EnemyFSM_T6 final : public EnemyFSM {
    ORVEX_SCRIPT_CLASS(EnemyFSM_T6);
public:
    static std::span<const Transition> Table();
    void HandleEvent(FSMEvent event) override;
    void SetHandler(const ScriptRef<StateChangedHandler>& handler) override;
};

}  // namespace Game
