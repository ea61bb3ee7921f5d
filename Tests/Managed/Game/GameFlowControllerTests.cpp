// The game flow: a level begins once from the start screen's ready event, counts down 1 then 0 a
// second apart and starts the first wave, ticks the waves each frame; pause and resume set the
// clock absolutely; a wave's outcome comes its delay of scaled time later and a won level
// commits its pending coins; the lives reaching 0 fail the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/BattleStarter.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/CountedGameFlowController.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelStartPanel.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PauseButton.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/ResumeButton.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WorldSettings.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/CountingWave.h"
#include "Tests/Managed/Game/GameFlowListener.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Managed/Game/WaveListener.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::GameFlowListener;
using OrvexTest::WaveListener;
using Lines = std::vector<std::string>;

class GameFlowControllerTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();   // its configured delay, 2.5 s, becomes the outcome delay
        scene.RunFrame();
        director = Add<WaveDirector>("director");
        wave = Add<OrvexTest::CountingWave>("wave");
        director->waves->Add(ScriptRef<MajorWaveBase>(wave));
        battle = Add<BattleController>("battle");
        flow = Add<GameFlowController>("flow");
        listener = New<GameFlowListener>();
        listener->Listen();
        waves = New<WaveListener>();
        waves->Listen();
        GameFlowListener::Take();
        WaveListener::Take();
    }
    void TearDown() override {
        listener->Stop();
        waves->Stop();
        OrvexEngine::Time::set_timeScale(1.0f);
        BattleController::instance = nullptr;
        WorldSettings::instance = nullptr;
        BuildingManager::SingletonInstance = nullptr;
        GameWorldTest::TearDown();
    }
    template <class T> ScriptRef<T> Add(const char* name) {
        return ScriptRef<T>::FromObject(scene.Add(scene.Make(name), Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    void RunFramesOf(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60.0f); ++i) scene.RunFrame();
    }
    // The outcomes heard since the last call; the countdown's ticks go on beside them.
    static Lines TakeOutcomes() {
        Lines outcomes;
        for (const std::string& line : GameFlowListener::Take())
            if (line.rfind("OutcomeShown", 0) == 0) outcomes.push_back(line);
        return outcomes;
    }
    // A countdown from `count` started by name, once the level began and its own countdown was stopped.
    void ExpectCountdownStartsTheWaveAtOnce(int32_t count) {
        RaiseEvent(LevelStartPanel::Ready);
        const auto countdown = ScriptString::FromUtf8("Countdown");
        flow->StopCoroutine(countdown);
        GameFlowListener::Take();
        flow->StartCoroutine(countdown, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &count));
        EXPECT_EQ(WaveListener::Take(), (Lines{"WaveStarted 0"}));
        RunFramesOf(1.5f);
        const Lines heard = GameFlowListener::Take();
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& line) { return line.rfind("CountdownTick", 0) == 0; }), 0);
    }
    // The game time of the first heard line that reads `line`, else -1.
    static float TimeOf(const std::string& line) {
        for (const GameFlowListener::Heard& heard : GameFlowListener::Lines())
            if (heard.line == line) return heard.time;
        return -1.0f;
    }

    ScriptRef<WaveDirector> director;
    ScriptRef<OrvexTest::CountingWave> wave;
    ScriptRef<BattleController> battle;
    ScriptRef<GameFlowController> flow;
    ScriptRef<GameFlowListener> listener;
    ScriptRef<WaveListener> waves;
};

TEST_F(GameFlowControllerTest, TheLevelBeginsOnceCountsDownOneThenZeroASecondApartAndStartsTheFirstWave) {
    RaiseEvent(LevelStartPanel::Ready);
    const float begun = OrvexEngine::Time::get_time();
    EXPECT_TRUE(flow->IsDirectorStarted());
    EXPECT_EQ(flow->outcomeDelay, 2.5f);
    EXPECT_EQ(flow->director.Get(), director.Get());
    RaiseEvent(LevelStartPanel::Ready);   // heard once per subscription
    RunFramesOf(1.5f);
    EXPECT_TRUE(WaveListener::Take().empty());
    RunFramesOf(1.0f);
    EXPECT_EQ(WaveListener::Take(), (Lines{"WaveStarted 0"}));
    EXPECT_NEAR(TimeOf("CountdownTick 1") - begun, 1.0f, 1.5f / 60.0f);
    EXPECT_NEAR(TimeOf("CountdownTick 0") - TimeOf("CountdownTick 1"), 1.0f, 1.5f / 60.0f);
    EXPECT_EQ(GameFlowListener::Take(), (Lines{"LevelReady", "CountdownTick 1", "CountdownTick 0"}));
    // The first wave started in the frame of the last tick and is ticked every frame since, as
    // the frame tick is raised every frame.
    const int32_t ticks = wave->ticks;
    const int32_t frames = listener->ticks;
    EXPECT_GE(ticks, 1);
    scene.RunFrame(1);
    EXPECT_EQ(wave->ticks, ticks + 1);
    EXPECT_EQ(listener->ticks, frames + 1);
    EXPECT_EQ(listener->lastFrameTime, OrvexEngine::Time::get_deltaTime());
}

TEST_F(GameFlowControllerTest, ACountdownOfZeroStartsTheFirstWaveAtOnceWithoutATick) { ExpectCountdownStartsTheWaveAtOnce(0); }
TEST_F(GameFlowControllerTest, ANegativeCountdownStartsTheFirstWaveAtOnceWithoutATick) { ExpectCountdownStartsTheWaveAtOnce(-2); }

TEST_F(GameFlowControllerTest, ACountedFlowsOverridesHearTheEventsAndItsChancesRunOut) {
    OrvexEngine::Object::DestroyImmediate(flow->get_gameObject());
    ScriptRef<CountedGameFlowController> counted = Add<CountedGameFlowController>("counted");
    EXPECT_EQ(counted->outcomeDelay, 4.0f);
    counted->startCount = 2;
    RaiseEvent(LevelStartPanel::Ready);
    EXPECT_EQ(counted->remaining, 2);
    EXPECT_TRUE(counted->IsDirectorStarted());
    counted->Decrement();
    counted->Decrement();
    EXPECT_EQ(counted->remaining, 0);
}

TEST_F(GameFlowControllerTest, PausePauseResumeLeavesTheClockRunningWhateverPausedIt) {
    struct Case {
        const char* source;
        std::function<void()> pause, resume;
    };
    const Case cases[] = {
        {"controller", [&] { flow->Pause(); }, [&] { flow->Resume(); }},
        {"buttons", [] { RaiseEvent(PauseButton::Pressed); }, [] { RaiseEvent(ResumeButton::Pressed); }},
        {"head-up display", [] { RaiseEvent(HUDController::GamePaused); }, [] { RaiseEvent(HUDController::GameResumed); }},
    };
    OrvexTest::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        c.pause();
        c.pause();
        EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f);
        c.resume();
        EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 1.0f);
    }
    // The tweens were reached too.
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(GameFlowControllerTest, AWonOutcomeComesItsDelayOfScaledTimeLaterAndCommitsThePendingCoins) {
    RaiseEvent(LevelStartPanel::Ready);
    GameFlowListener::Take();
    LevelManager::set_Coins(10);
    LevelManager::PendingCoins = 7;
    RaiseEvent(WaveDirector::WaveEnded, true);
    EXPECT_TRUE(flow->won);
    EXPECT_EQ(LevelManager::get_Coins(), 17);
    EXPECT_EQ(LevelManager::PendingCoins, 0);
    EXPECT_TRUE(battle->battleStopped);
    flow->Pause();
    RunFramesOf(4.0f);
    EXPECT_TRUE(TakeOutcomes().empty());
    flow->Resume();
    RunFramesOf(2.0f);
    EXPECT_TRUE(TakeOutcomes().empty());
    RunFramesOf(0.6f);
    EXPECT_EQ(TakeOutcomes(), (Lines{"OutcomeShown won"}));
}

// A damaged configuration's delay of no number never came due: the won wave's outcome never showed.
TEST_F(GameFlowControllerTest, AnOutcomeDelayOfNoNumberShowsTheOutcomeAtOnceWithAnError) {
    RaiseEvent(LevelStartPanel::Ready);
    flow->outcomeDelay = std::nanf("");
    GameFlowListener::Take();
    OrvexTest::LogCapture log;
    RaiseEvent(WaveDirector::WaveEnded, true);
    scene.RunFrame();
    EXPECT_EQ(TakeOutcomes(), (Lines{"OutcomeShown won"}));
    EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
}

TEST_F(GameFlowControllerTest, AWaveOutcomeOrADisabledControllersWinCommitsNothing) {
    RaiseEvent(LevelStartPanel::Ready);
    LevelManager::PendingCoins = 7;
    RaiseEvent(WaveDirector::WaveEnded, false);
    flow->set_enabled(false);
    flow->ShowOutcome(true);   // no level-won subscriber while disabled
    EXPECT_EQ(LevelManager::PendingCoins, 7);
    EXPECT_FALSE(battle->battleStopped);
    GameFlowListener::Take();
    RunFramesOf(2.6f);
    EXPECT_EQ(TakeOutcomes(), (Lines{"OutcomeShown", "OutcomeShown won"}));
}

TEST_F(GameFlowControllerTest, TheLevelIsFailedOnceWhenTheLivesReachZero) {
    RaiseEvent(LevelStartPanel::Ready);
    GameFlowListener::Take();
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    ASSERT_GT(progress->get_Lives(), 0);
    while (progress->get_Lives() > 1) progress->LoseLife();
    EXPECT_TRUE(GameFlowListener::Take().empty());
    progress->LoseLife();
    progress->LoseLife();
    EXPECT_EQ(GameFlowListener::Take(), (Lines{"LevelFailed"}));
}

// A shot still in flight takes the last life after the last wave is won, or kills the last enemy
// after the lives ran out: the level ended both ways, its win announced over its failure, or a lost
// level saved as won.
TEST_F(GameFlowControllerTest, ALevelKeepsTheEndItCameToFirst) {
    RaiseEvent(LevelStartPanel::Ready);
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    while (progress->get_Lives() > 1) progress->LoseLife();
    GameFlowListener::Take();
    RaiseEvent(WaveDirector::WaveEnded, true);
    progress->LoseLife();
    RunFramesOf(2.6f);
    Lines heard = GameFlowListener::Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "LevelFailed"), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "OutcomeShown won"), 1);

    ScriptRef<GameFlowController> lost = Add<GameFlowController>("lost");
    flow->set_enabled(false);
    lost->BeginLevel();
    while (progress->get_Lives() < 1) progress->GainLife();
    LevelManager::PendingCoins = 7;
    battle->battleStopped = false;
    GameFlowListener::Take();
    while (progress->get_Lives() > 0) progress->LoseLife();
    RaiseEvent(WaveDirector::WaveEnded, true);
    RunFramesOf(2.6f);
    heard = GameFlowListener::Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "LevelFailed"), 1);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& line) { return line.rfind("OutcomeShown", 0) == 0; }), 0);
    EXPECT_FALSE(lost->won);
    EXPECT_EQ(LevelManager::PendingCoins, 7);
    EXPECT_FALSE(battle->battleStopped);
}

// A shot still in flight takes the last life after a wave with waves to come has ended: the failed
// level shows no results card of that wave, and the card already up at the failure starts no next
// wave under the failed panel.
TEST_F(GameFlowControllerTest, AWaveEndedBeforeTheLivesRanOutNeitherAnnouncesItsOutcomeNorBeginsTheNext) {
    ScriptRef<OrvexTest::CountingWave> second = Add<OrvexTest::CountingWave>("second");
    director->waves->Add(ScriptRef<MajorWaveBase>(second));
    RaiseEvent(LevelStartPanel::Ready);
    RunFramesOf(2.1f);   // the countdown starts the first wave
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    while (progress->get_Lives() > 1) progress->LoseLife();
    RaiseEvent(WaveDirector::WaveEnded, false);
    director->AdvanceWave();
    RunFramesOf(1.0f);
    progress->LoseLife();
    GameFlowListener::Take();
    WaveListener::Take();
    RunFramesOf(2.0f);
    EXPECT_TRUE(TakeOutcomes().empty());
    RaiseEvent(HUDController::ResultsClosed);
    EXPECT_TRUE(WaveListener::Take().empty());
}

TEST_F(GameFlowControllerTest, ALevelBeginsFromItsWorldSettingsAndWithoutADirectorNoCountdownRuns) {
    ScriptRef<WorldSettings> world = Add<WorldSettings>("world");
    EXPECT_EQ(world->PlanetRadius, 30.0f);
    world->sectorKey = ScriptString::FromUtf8("sector1");
    world->planetKey = ScriptString::FromUtf8("planet2");
    ScriptRef<Game::PlanetDataVO> planet = New<Game::PlanetDataVO>();
    planet->id = world->planetKey;
    ScriptRef<Game::ObjectiveDef> def = New<Game::ObjectiveDef>();
    def->kind = ScriptString::FromUtf8("Combo");
    def->id = ScriptString::FromUtf8("combo");
    planet->objectives->Add(def);
    ObjectiveManager::Instance()->RegisterDefinitions(planet);
    battle->context = New<ScriptObject>();
    ScriptRef<BuildingManager> buildings = Add<BuildingManager>("buildings");
    OrvexEngine::Object::DestroyImmediate(director->get_gameObject());
    GameFlowController::BeginUnlessGated(flow);
    EXPECT_TRUE(buildings->buildingsReady);
    EXPECT_EQ(flow->battleContext.Get(), battle->context.Get());
    ASSERT_EQ(ObjectiveManager::LevelObjectives->get_Count(), 1);
    EXPECT_EQ(ToUtf8(ObjectiveManager::LevelObjectives->get_Item(0)->id), "combo");
    EXPECT_TRUE(ObjectiveManager::ActiveObjectives->Contains(ObjectiveManager::LevelObjectives->get_Item(0)));
    EXPECT_FALSE(flow->IsDirectorStarted());
    RunFramesOf(3.0f);
    EXPECT_EQ(GameFlowListener::Take(), (Lines{"Relayed", "LevelReady"}));
    OrvexTest::ClearObjectiveManager();
}

// The battle scene's starter begins the level on its first frame unless the start screen's gate
// holds it; without a flow it says so.
TEST_F(GameFlowControllerTest, TheBattleStarterBeginsTheLevelOnceOnItsFirstFrameUnlessTheStartScreenGatesIt) {
    struct Case { bool gated; bool withFlow; bool begins; };
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.gated) + " " + std::to_string(c.withFlow));
        LevelStartPanel::gated = c.gated;
        OrvexTest::LogCapture log;
        ScriptRef<BattleStarter> starter = Add<BattleStarter>("starter");
        if (c.withFlow) starter->flow = flow;
        scene.RunFrame();
        scene.RunFrame();
        EXPECT_EQ(flow->IsDirectorStarted(), c.begins);
        const Lines heard = GameFlowListener::Take();
        EXPECT_EQ(heard.empty() ? "" : heard.front(), c.begins ? "LevelReady" : "");
        bool complained = false;
        for (const OrvexTest::LoggedMessage& message : log.Get())
            complained = complained || message.message.find("no game flow") != std::string::npos;
        EXPECT_EQ(complained, !c.withFlow);
        OrvexEngine::Object::DestroyImmediate(starter->get_gameObject());
        flow->directorStarted = false;
    }
    LevelStartPanel::gated = false;
}

// On a fresh install nothing is saved until the application manager makes the new progress: a
// starter that begins the level before any other behaviour of the scene has started must not let
// the level read no lives and fail at once.
TEST_F(GameFlowControllerTest, OnAFreshInstallTheBattleStarterHasTheNewProgressMadeBeforeTheLevelReadsItsLives) {
    ClearManagers();
    OrvexEngine::PlayerPrefs::DeleteAll();
    MakeConfig();
    // The lives' listener went with the managers' class state.
    flow->set_enabled(false);
    flow->set_enabled(true);
    GameFlowListener::Take();
    ScriptRef<BattleStarter> starter = Add<BattleStarter>("starter");
    starter->flow = flow;
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_TRUE(flow->IsDirectorStarted());
    const Lines heard = GameFlowListener::Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "LevelFailed"), 0);
    EXPECT_GT(ProgressManager::Instance()->get_Lives(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
