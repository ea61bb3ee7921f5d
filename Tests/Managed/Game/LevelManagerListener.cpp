/*
 * Turns the level manager's static callbacks into a plain list of text lines, so that tests can
 * compare what was raised and in which order. Listening and stopping go through the same table of
 * fields and handler names, which keeps the two in step. Every handler writes to one list shared
 * by all listeners, and taking the list empties it.
 */
#include "Tests/Managed/Game/LevelManagerListener.h"

#include "Managed/Game/LevelManager.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using Game::LevelManager;

// Each call binds a new delegate, so removal relies on a handler being matched by its target and
// method, not by being the same object. The class's monitor is passed along to guard the change to
// the static field.
template <class D> void Toggle(ScriptRef<D>& field, ScriptObject* listener, const char* method, bool add) {
    ScriptRef<D> handler = BindDelegate<D>(ScriptRef<ScriptObject>(listener), method);
    if (add) Orvex::Script::AddHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), field, handler);
    else Orvex::Script::RemoveHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), field, handler);
}

// A callback field without a line here goes unheard, and a test comparing whole lists would not
// notice it.
void ToggleAll(ScriptObject* listener, bool add) {
    Toggle(LevelManager::ScoreReset, listener, "OnScoreReset", add);
    Toggle(LevelManager::ScoreChanged, listener, "OnScoreChanged", add);
    Toggle(LevelManager::CoinsOnSelect, listener, "OnCoinsOnSelect", add);
    Toggle(LevelManager::CoinsChanged, listener, "OnCoinsChanged", add);
    Toggle(LevelManager::PendingCoinsChanged, listener, "OnPendingCoinsChanged", add);
    Toggle(LevelManager::ComboChanged, listener, "OnComboChanged", add);
    Toggle(LevelManager::ComboTick, listener, "OnComboTick", add);
    Toggle(LevelManager::ComboExpired, listener, "OnComboExpired", add);
    Toggle(LevelManager::WaveStarted, listener, "OnWaveStarted", add);
}

void HearLevelManager(const std::string& line) { OrvexTest::LevelManagerListener::Heard().push_back(line); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using namespace ORVEX_FILE_ID;

std::vector<std::string>& LevelManagerListener::Heard() {
    // Made on first use and kept for the whole run, so lines outlast the listener that heard them
    // until someone takes them.
    static std::vector<std::string> heard;
    return heard;
}

std::vector<std::string> LevelManagerListener::Take() {
    std::vector<std::string> taken;
    // The swap hands over the lines and leaves the shared list empty in one step, without copying
    // them.
    taken.swap(Heard());
    return taken;
}

void LevelManagerListener::Listen() { ToggleAll(this, true); }
void LevelManagerListener::Stop() { ToggleAll(this, false); }
void LevelManagerListener::OnScoreReset(uint32_t score) { HearLevelManager("ScoreReset " + std::to_string(score)); }
void LevelManagerListener::OnScoreChanged(uint32_t score) { HearLevelManager("ScoreChanged " + std::to_string(score)); }
void LevelManagerListener::OnCoinsOnSelect(int32_t coins) { HearLevelManager("CoinsOnSelect " + std::to_string(coins)); }
void LevelManagerListener::OnCoinsChanged(int32_t coins) { HearLevelManager("CoinsChanged " + std::to_string(coins)); }
void LevelManagerListener::OnPendingCoinsChanged(int32_t coins) { HearLevelManager("PendingCoinsChanged " + std::to_string(coins)); }
void LevelManagerListener::OnComboChanged(int32_t level, int32_t kills) {
    HearLevelManager("ComboChanged " + std::to_string(level) + " " + std::to_string(kills));
}
// Ticks come every frame; only that one came is kept.
void LevelManagerListener::OnComboTick(float, float) {
    // Only a tick right after a tick is dropped: tick, tick, change, tick is kept as tick, change,
    // tick. The empty test must come first, as back() is undefined on an empty list.
    if (Heard().empty() || Heard().back() != "ComboTick") HearLevelManager("ComboTick");
}
void LevelManagerListener::OnComboExpired() { HearLevelManager("ComboExpired"); }
void LevelManagerListener::OnWaveStarted(int32_t index) { HearLevelManager("WaveStarted " + std::to_string(index)); }

}  // namespace OrvexTest

// The handlers are bound by name, so a renamed handler must change here and in its string in
// ToggleAll together.
ORVEX_REGISTER(OrvexTest::LevelManagerListener, OrvexTest::kTestScriptsImage, "", "LevelManagerListener") {
    c.method(ORVEX_METHOD(Public, OnScoreReset), {"score"}).method(ORVEX_METHOD(Public, OnScoreChanged), {"score"})
     .method(ORVEX_METHOD(Public, OnCoinsOnSelect), {"coins"}).method(ORVEX_METHOD(Public, OnCoinsChanged), {"coins"})
     .method(ORVEX_METHOD(Public, OnPendingCoinsChanged), {"coins"})
     .method(ORVEX_METHOD(Public, OnComboChanged), {"level", "kills"})
     .method(ORVEX_METHOD(Public, OnComboTick), {"left", "fraction"})
     .method(ORVEX_METHOD(Public, OnComboExpired)).method(ORVEX_METHOD(Public, OnWaveStarted), {"index"});
}
