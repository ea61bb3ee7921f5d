/*
 * Hooks a script object up to the game flow's static events and turns what arrives into text the
 * tests can compare. Toggling goes through one helper for both directions, so Listen and Stop
 * cover the same set of events. Handlers other than the frame tick funnel into one static list
 * shared by all listeners, which keeps its lines until Take empties it.
 */
#include "Tests/Managed/Game/GameFlowListener.h"

#include "Managed/Game/GameFlowController.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using Game::GameFlowController;

// D is deduced from both accessors, so an add and a remove of different delegate types do not
// compile together. Removal binds a new delegate, so it relies on delegates matching by target and
// method, not by identity.
template <class D> void Toggle(void (*add)(const ScriptRef<D>&), void (*remove)(const ScriptRef<D>&), ScriptObject* listener,
                               const char* method, bool on) {
    (on ? add : remove)(BindDelegate<D>(ScriptRef<ScriptObject>(listener), method));
}

// Handlers are bound by name: each string must match a method registered at the end of the file,
// and the compiler does not check the spelling.
void ToggleAll(ScriptObject* listener, bool on) {
    Toggle(&GameFlowController::add_CountdownTick, &GameFlowController::remove_CountdownTick, listener, "OnCountdownTick", on);
    Toggle(&GameFlowController::add_LevelReady, &GameFlowController::remove_LevelReady, listener, "OnLevelReady", on);
    Toggle(&GameFlowController::add_OutcomeShown, &GameFlowController::remove_OutcomeShown, listener, "OnOutcomeShown", on);
    Toggle(&GameFlowController::add_Relayed, &GameFlowController::remove_Relayed, listener, "OnRelayed", on);
    Toggle(&GameFlowController::add_LevelFailed, &GameFlowController::remove_LevelFailed, listener, "OnLevelFailed", on);
    Toggle(&GameFlowController::add_Ticked, &GameFlowController::remove_Ticked, listener, "OnTicked", on);
}

void Hear(const std::string& line) {
    OrvexTest::GameFlowListener::Lines().push_back({line, OrvexEngine::Time::get_time()});
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

std::vector<GameFlowListener::Heard>& GameFlowListener::Lines() {
    static std::vector<Heard> lines;
    return lines;
}

// Copies only the texts, in the order heard; the times are lost with the clear, so a test that
// needs them must read Lines first.
std::vector<std::string> GameFlowListener::Take() {
    std::vector<std::string> taken;
    for (const Heard& heard : Lines()) taken.push_back(heard.line);
    Lines().clear();
    return taken;
}

void GameFlowListener::Listen() { ORVEX_FILE_ID::ToggleAll(this, true); }
void GameFlowListener::Stop() { ORVEX_FILE_ID::ToggleAll(this, false); }
void GameFlowListener::OnCountdownTick(int32_t seconds) { ORVEX_FILE_ID::Hear("CountdownTick " + std::to_string(seconds)); }
void GameFlowListener::OnLevelReady() { ORVEX_FILE_ID::Hear("LevelReady"); }
// A win gives "OutcomeShown won", a loss the bare "OutcomeShown".
void GameFlowListener::OnOutcomeShown(bool won) { ORVEX_FILE_ID::Hear(won ? "OutcomeShown won" : "OutcomeShown"); }
void GameFlowListener::OnRelayed() { ORVEX_FILE_ID::Hear("Relayed"); }
void GameFlowListener::OnLevelFailed() { ORVEX_FILE_ID::Hear("LevelFailed"); }
// These values belong to the listener, not the shared list, so Take leaves them as they are.
void GameFlowListener::OnTicked(float frameTime) {
    ++ticks;
    lastFrameTime = frameTime;
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::GameFlowListener, OrvexTest::kTestScriptsImage, "", "GameFlowListener") {
    c.method(ORVEX_METHOD(Public, OnCountdownTick), {"seconds"}).method(ORVEX_METHOD(Public, OnLevelReady))
     .method(ORVEX_METHOD(Public, OnOutcomeShown), {"won"}).method(ORVEX_METHOD(Public, OnRelayed))
     .method(ORVEX_METHOD(Public, OnLevelFailed)).method(ORVEX_METHOD(Public, OnTicked), {"frameTime"})
     .field(ORVEX_FIELD(Public, ticks)).field(ORVEX_FIELD(Public, lastFrameTime));
}
