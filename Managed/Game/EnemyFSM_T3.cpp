/*
 * Supplies the aiming table to the shared transition code, and opens it to other classes through
 * the static Table.
 */
#include "Managed/Game/EnemyFSM_T3.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Only arrival depends on the current state. A usual path is Arrived to Engaged, AngleReached to
// Aiming, then Fired back to Engaged or AimOver to Withdrawing.
std::span<const EnemyFSM::Transition> EnemyFSM_T3::Table() {
    static constexpr Transition kTable[] = {
        {FSMEvent::Arrived, FSMState::Engaged, true},
        {FSMEvent::Fired, FSMState::Engaged, false},
        {FSMEvent::AngleReached, FSMState::Aiming, false},
        {FSMEvent::AimOver, FSMState::Withdrawing, false},
        {FSMEvent::Destroyed, FSMState::Destroyed, false},
    };
    return kTable;
}

void EnemyFSM_T3::HandleEvent(FSMEvent event) { ApplyTransition(event, Table()); }

void EnemyFSM_T3::SetHandler(const ScriptRef<StateChangedHandler>& handler) { InstallAndReset(handler); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyFSM_T3, Game::kGameImage, "", "EnemyFSM_T3") {
    c.method(ORVEX_METHOD(Public, HandleEvent), {"event"}).method(ORVEX_METHOD(Public, SetHandler), {"handler"});
}
