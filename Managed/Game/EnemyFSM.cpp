/*
 * Moves an enemy between states by looking events up in a table of transitions. A table class
 * passes its rows to ApplyTransition, which changes the state and tells the single handler only
 * when the state really differs. The base on its own ignores events.
 */
#include "Managed/Game/EnemyFSM.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyFSM::HandleEvent(FSMEvent) {}

// Keeps the current state, unlike InstallAndReset, which the table classes use.
void EnemyFSM::SetHandler(const ScriptRef<StateChangedHandler>& handler) { stateChanged = handler; }

// The first row for the event ends the search, even if its condition refuses the move. With an
// Arrived row limited to the initial state, Arrived turns Initial into Engaged, but leaves Aiming
// alone and calls nobody.
void EnemyFSM::ApplyTransition(FSMEvent event, std::span<const Transition> table) {
    const FSMState before = state;
    for (const Transition& row : table) {
        if (row.event != event) continue;
        if (!row.fromInitialOnly || state == FSMState::Initial) state = row.to;
        break;
    }
    // The new state is stored before the call, so a handler that reads it sees the same value it
    // is given.
    if (state != before && stateChanged) stateChanged->Invoke(state);
}

// The reset is silent: the new handler is not told of the initial state.
void EnemyFSM::InstallAndReset(const ScriptRef<StateChangedHandler>& handler) {
    stateChanged = handler;
    state = FSMState::Initial;
}

}  // namespace Game

// Names and numbers repeat the header's enum, so a change to one must be made in the other.
ORVEX_REGISTER(Game::EnemyFSM::FSMState, Game::kGameImage, "", "FSMState") {
    c.nestedIn<Game::EnemyFSM>().constant("Initial", 0).constant("Aiming", 1).constant("Seeking", 2).constant("Destroyed", 3)
     .constant("Withdrawing", 4).constant("Unused", 5).constant("Engaged", 6);
}
ORVEX_REGISTER(Game::EnemyFSM::FSMEvent, Game::kGameImage, "", "FSMEvent") {
    c.nestedIn<Game::EnemyFSM>().constant("Arrived", 1).constant("Fired", 2).constant("BuildingTaken", 3).constant("ClimbedAway", 4)
     .constant("AngleReached", 5).constant("AimOver", 6).constant("AimPulse", 7).constant("Retarget", 8).constant("Destroyed", 9)
     .constant("Shown", 10).constant("Hurt", 11).constant("ReelStopped", 12);
}
ORVEX_REGISTER(Game::EnemyFSM::StateChangedHandler, Game::kGameImage, "", "StateChangedHandler") { c.nestedIn<Game::EnemyFSM>(); }
ORVEX_REGISTER(Game::EnemyFSM, Game::kGameImage, "", "EnemyFSM") {
    c.field(ORVEX_FIELD(Public, stateChanged)).field(ORVEX_FIELD(Public, state))
     .method(ORVEX_METHOD(Public, HandleEvent), {"event"}).method(ORVEX_METHOD(Public, SetHandler), {"handler"});
}
