/*
 * Supplies one table that serves two kinds of enemy, told apart only by which events their code
 * sends; installing a handler resets the machine.
 */
#include "Managed/Game/EnemyFSM_T6.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Hurt leads back to Initial, which makes the Arrived row effective again. A Retarget while
// already Seeking changes nothing, so the handler is not called. For the boss, Shown gives Aiming,
// ReelStopped gives Engaged and Hurt gives Initial.
std::span<const EnemyFSM::Transition> EnemyFSM_T6::Table() {
    static constexpr Transition kTable[] = {
        {FSMEvent::Arrived, FSMState::Engaged, true},
        {FSMEvent::BuildingTaken, FSMState::Withdrawing, false},
        {FSMEvent::AngleReached, FSMState::Seeking, false},
        {FSMEvent::Retarget, FSMState::Seeking, false},
        {FSMEvent::Destroyed, FSMState::Destroyed, false},
        // The hatch boss's fight: shown, it aims its reel; hurt, it hides again; its reel stopped,
        // it opens a puzzle.
        {FSMEvent::Shown, FSMState::Aiming, false},
        {FSMEvent::Hurt, FSMState::Initial, false},
        {FSMEvent::ReelStopped, FSMState::Engaged, false},
    };
    return kTable;
}

void EnemyFSM_T6::HandleEvent(FSMEvent event) { ApplyTransition(event, Table()); }

void EnemyFSM_T6::SetHandler(const ScriptRef<StateChangedHandler>& handler) { InstallAndReset(handler); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyFSM_T6, Game::kGameImage, "", "EnemyFSM_T6") {
    c.method(ORVEX_METHOD(Public, HandleEvent), {"event"}).method(ORVEX_METHOD(Public, SetHandler), {"handler"});
}
