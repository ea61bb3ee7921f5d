/*
 * Binds the listener's methods to game events by name and turns their calls into lines of text in
 * one static list that tests compare. A single function lists the class-wide events for both
 * subscribing and unsubscribing, so Listen and Stop cover the same ones. Lines keep the order in
 * which the handlers ran, and a test reads them by emptying the list or by counting one line.
 * Timer ticks go to fields of the listener instead. The names used for binding have to match the
 * methods registered at the end.
 */
#include "Tests/Managed/Game/WaveListener.h"

#include <algorithm>

#include "Managed/Game/EnemyBehavior_Boss.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/MajorWaveBase.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyBehavior;
using Game::EnemySpawner;
using Game::MajorWave_Lists;
using Game::MajorWaveBase;
using Game::MinorWaveList;
using Game::WaveDirector;
using EnemyHandler = EnemyBehavior::EnemyHandler;

// Stop binds afresh instead of keeping what Listen bound, so removal depends on two delegates with
// the same listener and method comparing equal.
template <class D> ScriptRef<D> Handler(ScriptObject* listener, const char* method) {
    return BindDelegate<D>(ScriptRef<ScriptObject>(listener), method);
}

// OnFinished, OnBoss and OnScriptedEnemySpawned are not bound here, so Listen alone does not bring
// their lines.
void ToggleWaveEvents(ScriptObject* listener, bool add) {
    // The parameters are auto because the handler type differs from event to event. Each call must
    // pass the add and the remove of the same event, or Stop would leave the listener subscribed.
    auto toggle = [add](auto addHandler, auto removeHandler, const auto& handler) { add ? addHandler(handler) : removeHandler(handler); };
    toggle(&WaveDirector::add_WaveStarted, &WaveDirector::remove_WaveStarted,
           Handler<System::Action<ScriptRef<MajorWaveBase>>>(listener, "OnWaveStarted"));
    toggle(&WaveDirector::add_WaveEnded, &WaveDirector::remove_WaveEnded, Handler<System::Action<bool>>(listener, "OnWaveEnded"));
    toggle(&MinorWaveList::add_ListStarted, &MinorWaveList::remove_ListStarted, Handler<System::Action<>>(listener, "OnListStarted"));
    toggle(&MinorWaveList::add_ListFinished, &MinorWaveList::remove_ListFinished, Handler<System::Action<>>(listener, "OnListFinished"));
    toggle(&EnemySpawner::add_EnemySpawned, &EnemySpawner::remove_EnemySpawned, Handler<EnemyHandler>(listener, "OnEnemySpawned"));
    toggle(&EnemySpawner::add_KindIntroduced, &EnemySpawner::remove_KindIntroduced,
           Handler<System::Action<EnemyBehavior::EnemyType>>(listener, "OnKindIntroduced"));
    toggle(&MajorWave_Lists::add_ListsAnnounced, &MajorWave_Lists::remove_ListsAnnounced,
           Handler<System::Action<ScriptRef<MajorWave_Lists::Lists>>>(listener, "OnListsAnnounced"));
    toggle(&MajorWave_Lists::add_WaveTimer, &MajorWave_Lists::remove_WaveTimer, Handler<System::Action<float, float>>(listener, "OnWaveTimer"));
    toggle(&EnemyBehavior::add_EnemyKilled, &EnemyBehavior::remove_EnemyKilled, Handler<EnemyHandler>(listener, "OnEnemyKilled"));
    toggle(&EnemyBehavior::add_EnemyRemoved, &EnemyBehavior::remove_EnemyRemoved, Handler<EnemyHandler>(listener, "OnEnemyRemoved"));
    toggle(&EnemyBehavior::add_Recycled, &EnemyBehavior::remove_Recycled, Handler<EnemyHandler>(listener, "OnRecycled"));
}

void HearWave(const std::string& line) { OrvexTest::WaveListener::Heard().push_back(line); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using namespace ORVEX_FILE_ID;

std::vector<std::string>& WaveListener::Heard() {
    // Shared by all listeners and kept from test to test, so a test that compares whole sequences
    // calls Take first to drop earlier lines.
    static std::vector<std::string> heard;
    return heard;
}

std::vector<std::string> WaveListener::Take() {
    std::vector<std::string> taken;
    // The swap empties the shared list without copying: after "ListStarted" and "Finished", Take
    // returns both and Count then gives 0 for either.
    taken.swap(Heard());
    return taken;
}

// Compares whole lines and removes none, so counting "WaveEnded" leaves out "WaveEnded last".
int WaveListener::Count(const std::string& line) { return int(std::count(Heard().begin(), Heard().end(), line)); }

void WaveListener::Listen() { ToggleWaveEvents(this, true); }
void WaveListener::Stop() { ToggleWaveEvents(this, false); }
// Stop does not undo this subscription. The list is dereferenced, so it must not be null.
void WaveListener::HearFinished(const ScriptRef<MinorWaveList>& list) { list->add_Finished(Handler<System::Action<>>(this, "OnFinished")); }

void WaveListener::OnWaveStarted(const ScriptRef<MajorWaveBase>& wave) { HearWave("WaveStarted " + std::to_string(wave->waveIndex)); }
void WaveListener::OnWaveEnded(bool last) { HearWave(last ? "WaveEnded last" : "WaveEnded"); }
void WaveListener::OnListStarted() { HearWave("ListStarted"); }
void WaveListener::OnListFinished() { HearWave("ListFinished"); }
void WaveListener::OnFinished() { HearWave("Finished"); }
void WaveListener::OnEnemySpawned(const ScriptRef<EnemyBehavior>&) { HearWave("EnemySpawned"); }
void WaveListener::OnScriptedEnemySpawned(const ScriptRef<EnemyBehavior>&) { HearWave("ScriptedEnemySpawned"); }
// The line carries the enum's number, so renumbering the kinds changes what is heard.
void WaveListener::OnKindIntroduced(EnemyBehavior::EnemyType kind) { HearWave("KindIntroduced " + std::to_string(int(kind))); }
void WaveListener::OnEnemyKilled(const ScriptRef<EnemyBehavior>&) { HearWave("EnemyKilled"); }
void WaveListener::OnEnemyRemoved(const ScriptRef<EnemyBehavior>&) { HearWave("EnemyRemoved"); }
void WaveListener::OnRecycled(const ScriptRef<EnemyBehavior>&) { HearWave("Recycled"); }
void WaveListener::OnListsAnnounced(const ScriptRef<MajorWave_Lists::Lists>& lists) {
    HearWave("ListsAnnounced " + std::to_string(lists->get_Count()));
}
void WaveListener::OnWaveTimer(float elapsed, float parTime) {
    ++timerTicks;
    // The longest time is kept because the tick after a wave's end reports 0, which would
    // overwrite a last value of, say, 15.
    timerLongest = std::max(timerLongest, elapsed);
    timerPar = parTime;
}
// A null boss is heard as a line of its own, so a test can tell that call from no call.
void WaveListener::OnBoss(const ScriptRef<Game::EnemyBehavior_Boss>& boss) { HearWave(boss ? "Boss" : "Boss none"); }

}  // namespace OrvexTest

// A new handler needs its entry here as well as its binding, since Handler refers to methods by
// name.
ORVEX_REGISTER(OrvexTest::WaveListener, OrvexTest::kTestScriptsImage, "", "WaveListener") {
    c.method(ORVEX_METHOD(Public, OnWaveStarted), {"wave"}).method(ORVEX_METHOD(Public, OnWaveEnded), {"last"})
     .method(ORVEX_METHOD(Public, OnListStarted)).method(ORVEX_METHOD(Public, OnListFinished))
     .method(ORVEX_METHOD(Public, OnFinished)).method(ORVEX_METHOD(Public, OnEnemySpawned), {"enemy"})
     .method(ORVEX_METHOD(Public, OnScriptedEnemySpawned), {"enemy"})
     .method(ORVEX_METHOD(Public, OnKindIntroduced), {"kind"}).method(ORVEX_METHOD(Public, OnEnemyKilled), {"enemy"})
     .method(ORVEX_METHOD(Public, OnEnemyRemoved), {"enemy"}).method(ORVEX_METHOD(Public, OnRecycled), {"enemy"})
     .method(ORVEX_METHOD(Public, OnBoss), {"boss"}).method(ORVEX_METHOD(Public, OnListsAnnounced), {"lists"})
     .method(ORVEX_METHOD(Public, OnWaveTimer), {"elapsed", "parTime"});
}
