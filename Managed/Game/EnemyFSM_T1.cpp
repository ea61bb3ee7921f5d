/*
 * Supplies a two-row table to the shared transition code; installing a handler also puts the
 * machine back to its initial state.
 */
#include "Managed/Game/EnemyFSM_T1.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Arrival counts only from the initial state, so a late one cannot undo Destroyed. The table is
// static so the returned span stays valid.
std::span<const EnemyFSM::Transition> EnemyFSM_T1::Table() {
    static constexpr Transition kTable[] = {
        {FSMEvent::Arrived, FSMState::Engaged, true},
        {FSMEvent::Destroyed, FSMState::Destroyed, false},
    };
    return kTable;
}

void EnemyFSM_T1::HandleEvent(FSMEvent event) { ApplyTransition(event, Table()); }

void EnemyFSM_T1::SetHandler(const ScriptRef<StateChangedHandler>& handler) { InstallAndReset(handler); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyFSM_T1, Game::kGameImage, "", "EnemyFSM_T1") {
    c.method(ORVEX_METHOD(Public, HandleEvent), {"event"}).method(ORVEX_METHOD(Public, SetHandler), {"handler"});
}
