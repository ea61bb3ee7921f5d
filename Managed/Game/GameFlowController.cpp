/*
 * Drives a level from its start to its end by listening to events of the panels, the HUD, the wave
 * director and the progress manager. BeginLevel gathers the scene's objects and starts a
 * countdown, whose end starts the first wave. Each ended wave passes through ShowOutcome and,
 * after a delay, AnnounceOutcome; closing the results begins the next wave. The flags won and
 * failed decide which end counts: once one is set, the methods that would bring the other turn
 * away.
 */
#include "Managed/Game/GameFlowController.h"

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/BuildingRegistry.h"
#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EventToggle.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelStartPanel.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PauseButton.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/ResumeButton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WorldSettings.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Game::GameFlowController;

// The countdown's length in seconds, how many objectives a level shows, and a won level's music
// track with the pause between the steps of its cross-fade.
constexpr int32_t kCountdownSeconds = 2;
constexpr int32_t kShownObjectives = 3;
constexpr int32_t kWonTrack = 3;
constexpr float kWonTrackStep = 0.1f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// A starting value in seconds that holds until BeginLevel replaces it with the application
// manager's tuning value.
void GameFlowController::ctor() { outcomeDelay = 4.0f; }

// Enabling and disabling have to stay paired: the events are reached through their classes, so a
// handler left behind would still be called on a disabled controller.
void GameFlowController::OnEnable() { Subscribe(); }
void GameFlowController::OnDisable() { Unsubscribe(); }

void GameFlowController::Update() {
    ContinueWave();
    // Update keeps running while the game is paused, so Ticked is still raised then, with a delta
    // time of 0.
    RaiseTick();
}

void GameFlowController::LogNotice() { LogLine("Game flow: the level restarts"); }

void GameFlowController::Resume() {
    // Pauses do not nest: one Resume ends any number of Pause calls, and the scale goes to 1
    // whatever it was before.
    OrvexEngine::Time::set_timeScale(1.0f);
    Tween::TweenKit::ResumeAll();
}

void GameFlowController::Pause() {
    // A time scale of 0 also holds the WaitForSeconds steps of the countdown and of the outcome
    // delay, so neither runs out during a pause.
    OrvexEngine::Time::set_timeScale(0.0f);
    Tween::TweenKit::PauseAll();
}

void GameFlowController::ContinueWave() {
    // Both tests are needed: directorStarted stays true after ReleaseReferences has cleared the
    // director.
    if (directorStarted && director) director->ContinueWave();
}

void GameFlowController::ResumeHook() {}
void GameFlowController::PauseHook() {}

void GameFlowController::SetPaused(bool paused) {
    if (paused) PauseHook();
    else ResumeHook();
}

void GameFlowController::SetupHook() {}
void GameFlowController::CleanupHook() {}

void GameFlowController::BeginLevel() {
    if (!SoundManager::Exists()) SoundManager::CreateFromPrefab(soundManagerPrefab);
    // Taken off first, so a further Ready signal does not begin the level again while this
    // subscription lasts. When Unsubscribe removes the handler later, there is simply nothing left
    // to remove.
    LevelStartPanel::remove_Ready(BindDelegate<System::Action<>>(this, "BeginLevel"));
    director = OrvexEngine::Object::FindObjectOfType<WaveDirector>();
    buildingManager = BuildingManager::Instance();
    if (buildingManager) {
        buildingManager->InitBuildings();
        BuildingRegistry::Rebuild();
    }
    ScriptRef<WorldSettings> level = WorldSettings::Instance();
    const ScriptRef<ScriptString> levelId = level ? level->planetKey : ScriptRef<ScriptString>(""_s);
    // Without world settings no level is selected, yet the rest of the start still runs.
    if (level) LevelManager::SelectByKey(level->sectorKey, level->planetKey);
    ObjectiveManager::Instance()->InitObjectives(levelId, kShownObjectives);
    AnalyticsManager::LogEvent(Name<Names::kLevelStartEvent>(), Name<Names::kLevelParameter>(), levelId);
    battle = OrvexEngine::Object::FindObjectOfType<BattleController>();
    if (battle) {
        battle->SetupModelAnimations();
        battleContext = battle->context;
    }
    ProgressManager::Instance()->LoadLives();
    // A scene without a wave director gets no countdown and no waves, but LevelReady is still
    // raised below.
    if (director) {
        directorStarted = true;
        StartCountdown();
    }
    // Comes in time although the countdown has been started: that has only reached its first
    // one-second wait, and the delay is not read until a wave ends.
    outcomeDelay = AppManager::Instance()->get_TuningValue();
    // Raised last, so handlers find the director, the battle and the objectives set up. Wire has
    // put the clearing of pending coins among them.
    RaiseEvent(LevelReady);
}

void GameFlowController::Relay() { RaiseEvent(Relayed); }

void GameFlowController::Unsubscribe() { Wire(false); }

void GameFlowController::Subscribe() { Wire(true); }

// Subscribing and unsubscribing walk the same list in the same order.
void GameFlowController::Wire(bool subscribe) {
    // Handlers are bound by name, so renaming one means changing the string here as well as its
    // registration below. Each call makes new delegates; removal works because delegates with the
    // same target and method count as equal.
    Toggle(subscribe, &PauseButton::add_Pressed, &PauseButton::remove_Pressed,
           BindDelegate<System::Action<>>(this, "Pause"));
    Toggle(subscribe, &ResumeButton::add_Pressed, &ResumeButton::remove_Pressed,
           BindDelegate<System::Action<>>(this, "Resume"));
    Toggle(subscribe, &GameFlowController::add_LevelReady, &GameFlowController::remove_LevelReady,
           BindStaticDelegate<System::Action<>, LevelManager>("ClearPendingCoins"));
    Toggle(subscribe, &GameFlowController::add_LevelWon, &GameFlowController::remove_LevelWon,
           BindStaticDelegate<System::Action<>, LevelManager>("BankPendingCoins"));
    // Carries whether the level is won, and so leads both to the results of a single wave and to
    // the end of the level.
    Toggle(subscribe, &WaveDirector::add_WaveEnded, &WaveDirector::remove_WaveEnded,
           BindDelegate<System::Action<bool>>(this, "ShowOutcome"));
    Toggle(subscribe, &AppManager::add_Initialized, &AppManager::remove_Initialized,
           BindDelegate<System::Action<>>(this, "Relay"));
    Toggle(subscribe, &BuildingManager::add_BuildingsChanged, &BuildingManager::remove_BuildingsChanged,
           BindDelegate<System::Action<>>(this, "Relay"));
    // This closes the loop between waves: the next one begins only when the results of the last
    // are closed.
    Toggle(subscribe, &HUDController::add_ResultsClosed, &HUDController::remove_ResultsClosed,
           BindDelegate<System::Action<>>(this, "BeginWave"));
    Toggle(subscribe, &HUDController::add_GamePaused, &HUDController::remove_GamePaused,
           BindDelegate<System::Action<>>(this, "Pause"));
    Toggle(subscribe, &HUDController::add_GameResumed, &HUDController::remove_GameResumed,
           BindDelegate<System::Action<>>(this, "Resume"));
    Toggle(subscribe, &HUDController::add_LevelRestarting, &HUDController::remove_LevelRestarting,
           BindDelegate<System::Action<>>(this, "LogNotice"));
    Toggle(subscribe, &LevelStartPanel::add_Ready, &LevelStartPanel::remove_Ready,
           BindDelegate<System::Action<>>(this, "BeginLevel"));
    Toggle(subscribe, &LevelStartPanel::add_Forward, &LevelStartPanel::remove_Forward,
           BindDelegate<System::Action<int32_t, int32_t>>(this, "ForwardToBattle"));
    Toggle(subscribe, &ProgressManager::add_LivesChanged, &ProgressManager::remove_LivesChanged,
           BindDelegate<System::Action<int32_t>>(this, "OnLivesChanged"));
    Toggle(subscribe, &UI_Gameplay_ItemSelector::add_ItemChosen, &UI_Gameplay_ItemSelector::remove_ItemChosen,
           BindDelegate<System::Action<int32_t>>(this, "OnItemChosen"));
}

// A shot still in flight may take the last life once the last wave is won, or kill the last enemy
// once the lives ran out: the level keeps the end it came to first.
void GameFlowController::ShowOutcome(bool levelWon) {
    if (failed) {
        LogLine("Game flow: the level is lost; its waves' outcome is not shown");
        return;
    }
    // Set before the outcome's delay starts, so lives that reach 0 during the wait no longer fail
    // a won level. After a wave that ends with false, losing the last life still does.
    won = levelWon;
    // BoxValue takes the argument through a pointer, hence the local variable.
    const bool flag = levelWon;
    StartCoroutine(Name<Names::kOutcomeMethod>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &flag));
    if (!levelWon || !LevelWon) return;
    // The music, the coins and the battle's reaction come at once, while OutcomeShown follows only
    // after the delay.
    SoundManager::PlayMusic(kWonTrack, kWonTrackStep);
    LevelManager::BankPendingCoins();
    if (battle) battle->OnLevelWon();
}

Enumerator GameFlowController::AnnounceOutcome(bool levelWon) {
    std::string line = "Game flow: ";
    LogLine(line.append(Names::kOutcomeMethod));
    // Counts game time, so a pause lengthens the wait.
    auto wait = New<OrvexEngine::WaitForSeconds>(DueDelay(outcomeDelay, [] { return "Game flow: the outcome delay"; }));
    co_yield wait;
    // The last life may go while a wave's outcome waits: the lost level shows no wave results.
    if (failed) {
        LogLine("Game flow: the level was lost while its wave's outcome waited; it is not shown");
        co_return;
    }
    RaiseEvent(OutcomeShown, levelWon);
}

void GameFlowController::StartCountdown() {
    const int32_t seconds = kCountdownSeconds;
    // Started by name because Countdown stops itself by name, which does not reach a coroutine
    // started any other way.
    StartCoroutine(Name<Names::kCountdownMethod>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &seconds));
    countdownPending = 0;
}

void GameFlowController::StartCountdownFromEvent() { StartCountdown(); }

// A count of 0 or less has nothing to count and starts the first wave at once.
Enumerator GameFlowController::Countdown(int32_t seconds) {
    // From 2 the ticks are 1 after the first second and 0 after the second one, and then the first
    // wave starts. The tick thus tells the seconds left, not those passed.
    while (seconds > 0) {
        --seconds;
        auto wait = New<OrvexEngine::WaitForSeconds>(1.0f);
        co_yield wait;
        RaiseEvent(CountdownTick, seconds);
    }
    // Stopping only keeps a coroutine from being resumed; the current step runs on, so the first
    // wave still starts.
    StopCoroutine(Name<Names::kCountdownMethod>());
    StartFirstWave();
}

// The results card of a wave runs on real time over a level lost meanwhile: its end begins no
// wave under the failed panel.
void GameFlowController::BeginWave() {
    if (failed) {
        LogLine("Game flow: the level is lost; no further wave begins");
        return;
    }
    if (director) director->BeginCurrentWave();
}

void GameFlowController::StartFirstWave() {
    // The countdown's end asks for the next wave, whereas BeginWave, after a results card, asks
    // for the current one.
    if (director) director->StartNextWave();
}

void GameFlowController::ForwardToBattle(int32_t first, int32_t second) {
    // Values that arrive before BeginLevel has found a battle, or after ReleaseReferences, are
    // dropped.
    if (battle) battle->Forward(first, second);
}

bool GameFlowController::IsDirectorStarted() { return directorStarted; }

void GameFlowController::ReleaseReferences() {
    // Only the references go: directorStarted keeps its value, so IsDirectorStarted can be true
    // with no director held. Every use of director and battle in this class therefore tests them
    // first.
    director = nullptr;
    battle = nullptr;
}

void GameFlowController::OnLivesChanged(int32_t lives) {
    // A level already won cannot be lost any more, and counts other than 0 change nothing.
    if (lives != 0 || won) return;
    // Set before the event, so handlers and an outcome still waiting in AnnounceOutcome already
    // see the level as lost. Nothing in this class clears it again.
    failed = true;
    RaiseEvent(LevelFailed);
}

// The display's slots count from 0, the vehicle's weapon slots from 1.
void GameFlowController::OnItemChosen(int32_t index) {
    // A choice made while no vehicle is live is ignored; otherwise index 0 selects weapon slot 1.
    if (IsLive(PlayerVehicle::Current)) PlayerVehicle::Current->SelectWeapon(index + 1);
}

void GameFlowController::RaiseTick() { RaiseEvent(Ticked, OrvexEngine::Time::get_deltaTime()); }

void GameFlowController::EffectStarted() {
    // Overlapping effects are counted: after two starts and one end the count is 1 and
    // effectsActive stays true until the second end.
    ++activeEffects;
    effectsActive = true;
}

void GameFlowController::EffectEnded() {
    if (--activeEffects <= 0) {
        // A surplus end would take the count to -1; put back to 0, it lets the next start count as
        // 1 again.
        activeEffects = 0;
        effectsActive = false;
    }
}

void GameFlowController::BeginUnlessGated(const ScriptRef<GameFlowController>& controller) {
    // A gated level waits for the start panel, whose Ready event calls BeginLevel through the
    // subscription made in Wire.
    if (LevelStartPanel::gated) return;
    LogLine("Game flow: the level begins without its start screen");
    controller->BeginLevel();
}

}  // namespace Game

// The event handlers and both coroutines need their entries here, because BindDelegate and
// StartCoroutine are given method names, not pointers.
ORVEX_REGISTER(Game::GameFlowController, Game::kGameImage, "", "GameFlowController") {
    c.field(ORVEX_FIELD(Public, soundManagerPrefab)).field(ORVEX_FIELD(Public, director))
     .field(ORVEX_FIELD(Public, buildingManager)).field(ORVEX_FIELD(Public, battle)).field(ORVEX_FIELD(Public, battleContext))
     .field(ORVEX_FIELD(Public, directorStarted)).field(ORVEX_FIELD(Public, outcomeDelay))
     .field(ORVEX_FIELD(Public, countdownPending)).field(ORVEX_FIELD(Public, won)).field(ORVEX_FIELD(Private, failed)).field(ORVEX_FIELD(Public, upDirection))
     .field(ORVEX_FIELD(Public, activeEffects)).field(ORVEX_FIELD(Public, effectsActive))
     .event(ORVEX_STATIC_EVENT_OF(Public, CountdownTick)).event(ORVEX_STATIC_EVENT_OF(Public, LevelReady))
     .event(ORVEX_STATIC_EVENT_OF(Public, OutcomeShown)).event(ORVEX_STATIC_EVENT_OF(Public, LevelWon))
     .event(ORVEX_STATIC_EVENT_OF(Public, Relayed)).event(ORVEX_STATIC_EVENT_OF(Public, Ticked))
     .event(ORVEX_STATIC_EVENT_OF(Public, LevelFailed))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, LogNotice)).method(ORVEX_METHOD(Public, Resume)).method(ORVEX_METHOD(Public, Pause))
     .method(ORVEX_METHOD(Public, ContinueWave)).method(ORVEX_METHOD(Public, ResumeHook))
     .method(ORVEX_METHOD(Public, PauseHook)).method(ORVEX_METHOD(Public, SetPaused), {"paused"})
     .method(ORVEX_METHOD(Public, SetupHook)).method(ORVEX_METHOD(Public, BeginLevel)).method(ORVEX_METHOD(Public, Relay))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, CleanupHook)).method(ORVEX_METHOD(Public, ShowOutcome), {"levelWon"})
     .method(ORVEX_METHOD(Public, StartCountdown)).method(ORVEX_METHOD(Public, StartCountdownFromEvent))
     .method(ORVEX_METHOD(Public, BeginWave)).method(ORVEX_METHOD(Public, StartFirstWave))
     .method(ORVEX_METHOD(Public, ForwardToBattle), {"first", "second"})
     .method(ORVEX_METHOD(Public, IsDirectorStarted)).method(ORVEX_METHOD(Public, ReleaseReferences))
     .method(ORVEX_METHOD(Public, OnLivesChanged), {"lives"}).method(ORVEX_METHOD(Public, OnItemChosen), {"index"})
     .method(ORVEX_STATIC_METHOD(Public, RaiseTick)).method(ORVEX_STATIC_METHOD(Public, EffectStarted))
     .method(ORVEX_STATIC_METHOD(Public, EffectEnded))
     .method(ORVEX_STATIC_METHOD(Public, BeginUnlessGated), {"controller"})
     .method(ORVEX_METHOD(Protected, OnEnable)).method(ORVEX_METHOD(Protected, OnDisable))
     .method(ORVEX_METHOD(Protected, Update))
     .method(ORVEX_METHOD(Protected, Countdown), {"seconds"}).method(ORVEX_METHOD(Protected, AnnounceOutcome), {"levelWon"});
}
