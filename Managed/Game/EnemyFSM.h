// An enemy's state machine: numbered events from the enemy's code move it between states, and the
// one installed handler hears every change. The base has no table; each table class is one fixed
// set of transitions, chosen per prefab by the component attached.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>
#include <span>

namespace Game {

class EnemyFSM : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyFSM);
public:
    // 5 is never entered.
    enum class FSMState : int32_t { Initial = 0, Aiming = 1, Seeking = 2, Destroyed = 3, Withdrawing = 4, Unused = 5, Engaged = 6 };
    enum class FSMEvent : int32_t {
        Arrived = 1, Fired = 2, BuildingTaken = 3, ClimbedAway = 4, AngleReached = 5, AimOver = 6, AimPulse = 7,
        Retarget = 8, Destroyed = 9, Shown = 10, Hurt = 11, ReelStopped = 12
    };
    class StateChangedHandler final : public System::TypedDelegate<void, FSMState> { ORVEX_SCRIPT_CLASS(StateChangedHandler); };

    ScriptRef<StateChangedHandler> stateChanged;
    FSMState state;

    virtual void HandleEvent(FSMEvent event);
    virtual void SetHandler(const ScriptRef<StateChangedHandler>& handler);

protected:
    // One row of a table: the event sets the state, or only leaves the initial state when
    // `fromInitialOnly`.
    struct Transition {
        FSMEvent event;
        FSMState to;
        bool fromInitialOnly;
    };
    // Applies the event's row, if the table has one, and tells the handler of a change.
    void ApplyTransition(FSMEvent event, std::span<const Transition> table);
    // The table classes' handler installation: the handler, and the machine back in its initial state.
    void InstallAndReset(const ScriptRef<StateChangedHandler>& handler);
};

}  // namespace Game
