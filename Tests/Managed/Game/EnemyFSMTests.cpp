/*
 * Compares the enemy state machines with transition tables written out by hand. One test crosses
 * start states with event numbers, with and without a row, and checks both the new state and what
 * the handler was told. The other follows a single machine through a sequence, with and without a
 * handler, and then the base class, which has no table. A recorder script object bound as the
 * handler appends to a static list that the tests clear before the steps they measure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Managed/Game/EnemyFSM.h"
#include "Managed/Game/EnemyFSM_T1.h"
#include "Managed/Game/EnemyFSM_T2.h"
#include "Managed/Game/EnemyFSM_T3.h"
#include "Managed/Game/EnemyFSM_T4.h"
#include "Managed/Game/EnemyFSM_T5.h"
#include "Managed/Game/EnemyFSM_T6.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Keeps every state a machine reported.
class FSMStateRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(FSMStateRecorder);
public:
    // One list for all recorders, because a new one is made for each handler and the tests keep no
    // reference to it.
    static std::vector<int32_t>& Heard() { static std::vector<int32_t> heard; return heard; }
    void OnStateChanged(Game::EnemyFSM::FSMState state) { Heard().push_back(static_cast<int32_t>(state)); }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::FSMStateRecorder, OrvexTest::kTestScriptsImage, "", "FSMStateRecorder") {
    // The registered name has to match the string "OnStateChanged" that Recording passes to
    // BindDelegate.
    c.method(ORVEX_METHOD(Public, OnStateChanged), {"state"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyFSM;
using OrvexTest::FSMStateRecorder;
using State = EnemyFSM::FSMState;
using Event = EnemyFSM::FSMEvent;

// One table as written down for the game: event -> (state, from the initial state only).
struct Row { int32_t to; bool fromInitialOnly; };
using Table = std::map<int32_t, Row>;

const Table kFirst = {{1, {6, true}}, {9, {3, false}}};
const Table kSecond = {{1, {6, true}}, {2, {6, false}}, {7, {1, false}}, {9, {3, false}}};
const Table kAiming = {{1, {6, true}}, {2, {6, false}}, {5, {1, false}}, {6, {4, false}}, {9, {3, false}}};
// With the hatch boss's rows: shown it aims, hurt it goes back to the start, its reel stopped it engages.
const Table kSeeking = {{1, {6, true}}, {3, {4, false}}, {5, {2, false}}, {8, {2, false}}, {9, {3, false}},
                        {10, {1, false}}, {11, {0, false}}, {12, {6, false}}};

struct Machine {
    const char* name;
    std::function<ScriptRef<EnemyFSM>()> make;
    const Table* table;
};

// Hides the machine's type behind a common signature, so that machines of different classes fit in
// one list.
template <class T> std::function<ScriptRef<EnemyFSM>()> Maker() { return [] { return ScriptRef<EnemyFSM>(New<T>()); }; }

ScriptRef<EnemyFSM::StateChangedHandler> Recording() {
    return BindDelegate<EnemyFSM::StateChangedHandler>(New<FSMStateRecorder>(), "OnStateChanged");
}

TEST(EnemyStateMachine, EveryTableMovesEachStateByItsRowsAndReportsOnlyChanges) {
    const std::vector<Machine> machines = {
        {"T1", Maker<Game::EnemyFSM_T1>(), &kFirst},  {"T2", Maker<Game::EnemyFSM_T2>(), &kSecond},
        {"T3", Maker<Game::EnemyFSM_T3>(), &kAiming}, {"T4", Maker<Game::EnemyFSM_T4>(), &kAiming},
        {"T5", Maker<Game::EnemyFSM_T5>(), &kAiming}, {"T6", Maker<Game::EnemyFSM_T6>(), &kSeeking},
    };
    for (const Machine& machine : machines) {
        ScriptRef<EnemyFSM> fsm = machine.make();
        // Installed once, before the loops, because SetHandler puts the machine back into its
        // initial state and would undo a start state set earlier.
        fsm->SetHandler(Recording());
        // State 5 is left out; no row in the tables leads to it.
        for (int32_t from : {0, 1, 2, 3, 4, 6}) {
            // Events 4, 13, 14, 0 and -1 have no row in any of the tables, so they must leave the
            // state alone and report nothing.
            for (int32_t event : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, -1}) {
                // Writing the field directly sets up the start state without going through the
                // handler.
                fsm->state = static_cast<State>(from);
                FSMStateRecorder::Heard().clear();
                fsm->HandleEvent(static_cast<Event>(event));
                int32_t expected = from;
                const auto row = machine.table->find(event);
                if (row != machine.table->end() && (!row->second.fromInitialOnly || from == 0)) expected = row->second.to;
                const std::string where = std::string(machine.name) + " event " + std::to_string(event) + " from " + std::to_string(from);
                EXPECT_EQ(static_cast<int32_t>(fsm->state), expected) << where;
                // A row that leads to the current state counts as no change: event 9 from state 3
                // stays at 3 and must not be reported.
                EXPECT_EQ(FSMStateRecorder::Heard(), expected == from ? std::vector<int32_t>{} : std::vector<int32_t>{expected}) << where;
            }
        }
    }
}

TEST(EnemyStateMachine, InstallingAHandlerRestartsTheMachineAndEventsMoveItWithoutOne) {
    ScriptRef<EnemyFSM> fsm = New<Game::EnemyFSM_T6>();
    fsm->HandleEvent(Event::AngleReached);
    EXPECT_EQ(fsm->state, State::Seeking);   // no handler: the state still changes
    fsm->SetHandler(Recording());
    EXPECT_EQ(fsm->state, State::Initial);
    // Cleared after SetHandler, so that the list holds only what the events below cause.
    FSMStateRecorder::Heard().clear();
    fsm->HandleEvent(Event::Arrived);
    fsm->HandleEvent(Event::Arrived);   // not from the initial state: nothing
    fsm->HandleEvent(Event::Retarget);
    fsm->HandleEvent(Event::AngleReached);   // already seeking: no report
    fsm->HandleEvent(Event::Destroyed);
    fsm->HandleEvent(Event::Destroyed);
    fsm->HandleEvent(Event::BuildingTaken);   // destruction is not final
    // Seven events give four reports: Arrived moves to 6, Retarget to 2, Destroyed to 3 and
    // BuildingTaken to 4. The two repeats and the AngleReached that leads to the current state add
    // nothing.
    EXPECT_EQ(FSMStateRecorder::Heard(), (std::vector<int32_t>{6, 2, 3, 4}));

    ScriptRef<EnemyFSM> plain = New<EnemyFSM>();   // the base has no table
    plain->SetHandler(Recording());
    FSMStateRecorder::Heard().clear();
    plain->HandleEvent(Event::Arrived);
    plain->HandleEvent(Event::Destroyed);
    EXPECT_EQ(plain->state, State::Initial);
    EXPECT_TRUE(FSMStateRecorder::Heard().empty());
}

}}  // namespace ::ORVEX_FILE_ID
