// Minor wave lists, major waves and the director's answers to the enemies, on the battle field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/MajorWave_Boss.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/MinorWaveList_Steps.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/TutorialStep.h"
#include "Managed/Game/TutorialStep_Intro.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/CountingObjective.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/ListStopper.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/WaveListener.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyBehavior;
using Game::EnemySpawner;
using Game::MajorWave_Boss;
using Game::MajorWave_Lists;
using Game::MinorWaveList;
using Game::MinorWaveList_Steps;
using Game::TutorialStep;
using Game::TutorialStep_Intro;
using OrvexTest::WaveListener;
using Lines = std::vector<std::string>;

class WaveTest : public testing::Test {
protected:
    void SetUp() override {
        listener = New<WaveListener>();
        listener->Listen();
        world.Frames(1);   // the director takes its coin prefab
        WaveListener::Take();
    }
    void TearDown() override {
        listener->Stop();
        Game::LevelManager::SpawnMultiplier = 1;
        OrvexTest::ClearObjectiveManager();
    }

    // The one enemy a spawner has in play leaves by the end of its path.
    static void Escape(const ScriptRef<EnemySpawner>& spawner) { spawner->liveEnemies->get_Item(0)->Remove(false, true); }

    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
    ScriptRef<WaveListener> listener;
};

TEST_F(WaveTest, AListOfSpawnersThatRunDryInFrames10And10And25FinishesOnceIn25) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> spawners[] = {world.Spawner("A", prefab, 1, 0.0f), world.Spawner("B", prefab, 1, 0.0f),
                                          world.Spawner("C", prefab, 1, 0.0f)};
    ScriptRef<MinorWaveList> list = world.List("List", {spawners[0], spawners[1], spawners[2]});
    listener->HearFinished(list);
    list->Begin(0);
    EXPECT_EQ(WaveListener::Take(), (Lines{"ListStarted", "EnemySpawned", "EnemySpawned", "EnemySpawned"}));
    std::vector<int> finishedIn;
    for (int frame = 1; frame <= 40; ++frame) {
        if (frame == 10) {
            Escape(spawners[0]);
            Escape(spawners[1]);
        }
        if (frame == 25) Escape(spawners[2]);
        list->Poll();
        for (const std::string& line : WaveListener::Take())
            if (line == "Finished" || line == "ListFinished") finishedIn.push_back(frame);
        world.Frames(1);
    }
    EXPECT_EQ(finishedIn, (std::vector<int>{25, 25}));
}

TEST_F(WaveTest, ASilentListStartsUnannouncedButStillFinishesAndAnEmptyOneFinishesAtOnce) {
    struct Case { bool silent; Lines heard; };
    for (const Case& c : {Case{false, {"ListStarted", "Finished", "ListFinished"}}, Case{true, {"Finished", "ListFinished"}}}) {
        ScriptRef<MinorWaveList> list = world.List("Empty", {});
        list->silent = c.silent;
        listener->HearFinished(list);
        list->Begin(0);
        list->Poll();
        list->Poll();
        EXPECT_EQ(WaveListener::Take(), c.heard) << c.silent;
    }
}

TEST_F(WaveTest, TheTotalEnemyCountAddsTheSpawnersCounts) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<MinorWaveList> list =
        world.List("List", {world.Spawner("A", prefab, 3, 0.0f), world.Spawner("B", prefab, 0, 0.0f), world.Spawner("C", prefab, 5, 0.0f)});
    EXPECT_EQ(list->TotalEnemyCount(), 8);
    EXPECT_EQ(world.List("Empty", {})->TotalEnemyCount(), 0);
}

// The display's progress bar adds up the counts as each wave announces its lists: a missing entry
// (a broken link in the scene) raised out of the wave's start, and a spawner a script destroyed was
// counted though it never spawns, so the bar never filled.
TEST_F(WaveTest, TheTotalEnemyCountLeavesOutSpawnersMissingOrDestroyed) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> destroyed = world.Spawner("Destroyed", prefab, 4, 0.0f);
    ScriptRef<MinorWaveList> list =
        world.List("List", {world.Spawner("A", prefab, 3, 0.0f), ScriptRef<EnemySpawner>(), destroyed, world.Spawner("C", prefab, 5, 0.0f)});
    OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(destroyed->get_gameObject()));
    world.Frames(1);
    int32_t total = -1;
    EXPECT_NO_THROW(total = list->TotalEnemyCount());
    EXPECT_EQ(total, 8);
}

// A tutorial step that completes on a recycle ends its wave, which stops the list, from inside the
// list's own poll of its spawners: the poll ends there, and the stopped list announces nothing.
TEST_F(WaveTest, AListStoppedWhileItPollsItsSpawnersEndsThePollQuietly) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> spawners[] = {world.Spawner("A", prefab, 1, 0.0f), world.Spawner("B", prefab, 1, 0.0f)};
    ScriptRef<MinorWaveList> list = world.List("List", {spawners[0], spawners[1]});
    listener->HearFinished(list);
    list->Begin(0);
    WaveListener::Take();
    ScriptRef<OrvexTest::ListStopper> stopper = New<OrvexTest::ListStopper>();
    stopper->Listen(list);
    spawners[0]->liveEnemies->get_Item(0)->dying = true;
    EXPECT_NO_THROW(list->Poll());
    stopper->Stop();
    EXPECT_FALSE(list->activeSpawners);
    EXPECT_EQ(WaveListener::Count("Finished") + WaveListener::Count("ListFinished"), 0);
    EXPECT_NO_THROW(list->Poll());   // a stopped list's poll does nothing
}

// A delay of no number (damaged scene data) finishes at once: it never came due, and the wave stood.
TEST_F(WaveTest, AStepsListFinishesItsDelayAfterItsLastStepCompletedWhateverItsSpawnersDo) {
    struct Case { float delay; int frames; };
    for (const Case& c : {Case{0.5f, 30}, Case{0.0f, 0}, Case{std::nanf(""), 0}}) {
        ScriptRef<MinorWaveList_Steps> list = world.Add<MinorWaveList_Steps>(scene.Make("Tutorial"));
        list->finishDelay = c.delay;
        ScriptRef<TutorialStep> first = world.Add<TutorialStep>(scene.Make("First"));
        ScriptRef<TutorialStep> second = world.Add<TutorialStep>(scene.Make("Second"));
        list->steps = New<MinorWaveList_Steps::Steps>();
        list->steps->Add(first);
        list->steps->Add(second);
        listener->HearFinished(ScriptRef<MinorWaveList>(list));
        list->Begin(2);
        EXPECT_EQ(list->listIndex, 2);
        EXPECT_TRUE(first->active);
        EXPECT_FALSE(second->active);
        // Without spawners of its own the list announces that once; only the steps finish it.
        list->Poll();
        list->Poll();
        EXPECT_EQ(WaveListener::Take(), (Lines{"ListFinished"})) << c.delay;
        first->Complete();
        EXPECT_EQ(list->currentStep.Get(), second.Get());
        EXPECT_TRUE(second->active);
        second->Complete();
        int waited = 0;
        while (WaveListener::Count("Finished") == 0 && waited < 60) {
            world.Frames(1);
            ++waited;
        }
        EXPECT_NEAR(waited, c.frames, 1) << c.delay;
        EXPECT_EQ(WaveListener::Take(), (Lines{"Finished", "ListFinished"})) << c.delay;
        EXPECT_FALSE(second->active);
    }
}

TEST_F(WaveTest, AnIntroStepRearmsTheSpawnersOfAnEnabledStepsListForItsKindOnly) {
    ScriptRef<EnemySpawner> spawner = world.Spawner("Gunships", world.EnemyPrefab("Gunship"), 1, 0.0f);
    spawner->enemyType = EnemyBehavior::EnemyType::Gunship;
    GameObject& listObject = scene.Make("Tutorial");
    ScriptRef<MinorWaveList_Steps> list = world.Add<MinorWaveList_Steps>(listObject);
    list->spawners->Add(spawner);
    ScriptRef<TutorialStep_Intro> intro = world.Add<TutorialStep_Intro>(scene.Make("Intro"));
    struct Case { EnemyBehavior::EnemyType kind; bool listEnabled; bool rearmed; };
    for (const Case& c : {Case{EnemyBehavior::EnemyType::Drifter, true, false}, Case{EnemyBehavior::EnemyType::Gunship, false, false},
                          Case{EnemyBehavior::EnemyType::Gunship, true, true}}) {
        listObject.SetActive(c.listEnabled);
        spawner->introPending = false;
        intro->kind = c.kind;
        intro->Begin();
        EXPECT_EQ(spawner->introPending, c.rearmed) << int(c.kind) << c.listEnabled;
    }
}

// Every enabled steps list hears the rearm, running or not: a missing spawner entry in any of them
// (a broken link in the scene) raised out of the intro step's start, before it listened for its
// kind, so the step never completed and its tutorial wave never ended.
TEST_F(WaveTest, AnIntroStepBegunBesideAListWithAMissingOrDestroyedSpawnerStillWaitsForItsKind) {
    ScriptRef<EnemySpawner> destroyed = world.Spawner("Destroyed", world.EnemyPrefab("Gunship"), 1, 0.0f);
    ScriptRef<EnemySpawner> spawner = world.Spawner("Gunships", world.EnemyPrefab("Gunship"), 1, 0.0f);
    spawner->enemyType = EnemyBehavior::EnemyType::Gunship;
    ScriptRef<MinorWaveList_Steps> list = world.Add<MinorWaveList_Steps>(scene.Make("Tutorial"));
    list->spawners->Add(ScriptRef<EnemySpawner>());
    list->spawners->Add(destroyed);
    list->spawners->Add(spawner);
    OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(destroyed->get_gameObject()));
    world.Frames(1);
    ScriptRef<TutorialStep_Intro> intro = world.Add<TutorialStep_Intro>(scene.Make("Intro"));
    intro->kind = EnemyBehavior::EnemyType::Gunship;
    intro->delay = 0.0f;
    EXPECT_NO_THROW(intro->Begin());
    EXPECT_TRUE(spawner->introPending);
    OrvexTest::LogCapture log;
    RaiseEvent(EnemySpawner::KindIntroduced, EnemyBehavior::EnemyType::Gunship);
    EXPECT_TRUE(OrvexTest::Logged(log, "kind " + std::to_string(int32_t(EnemyBehavior::EnemyType::Gunship)) + " introduced"));
}

TEST_F(WaveTest, AWaveOfListsLasting4And5And6SecondsTakes15AndIs5OverItsPar) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    world.paths.Animator("Slow", 30.0f, OrvexEngine::Vector3{90.0f, 0.0f, 0.0f});
    const float durations[] = {4.0f, 5.0f, 6.0f};
    ScriptRef<EnemySpawner> spawners[] = {world.Spawner("A", prefab, 1, 0.0f, "Slow"), world.Spawner("B", prefab, 1, 0.0f, "Slow"),
                                          world.Spawner("C", prefab, 1, 0.0f, "Slow")};
    ScriptRef<MinorWaveList> lists[] = {world.List("First", {spawners[0]}), world.List("Second", {spawners[1]}),
                                        world.List("Third", {spawners[2]})};
    ScriptRef<MajorWave_Lists> wave = world.ListsWave("Wave", {lists[0], lists[1], lists[2]});
    world.Frames(1);
    EXPECT_EQ(WaveListener::Count("ListsAnnounced 3"), 1);   // at the wave's start-up
    world.director->StartNextWave();
    EXPECT_EQ(wave->CurrentList().Get(), lists[0].Get());
    EXPECT_EQ(wave->CurrentListSpawnerCount(), 1);
    int32_t shown = 0;
    float listBegan = world.Now();
    for (int frame = 0; frame < 16 * 60 && world.director->currentWave; ++frame) {
        if (wave->listIndex != shown) {
            shown = wave->listIndex;
            listBegan = world.Now();
        }
        if (world.Now() - listBegan >= durations[shown] - 0.001f && spawners[shown]->liveEnemies->get_Count() > 0) Escape(spawners[shown]);
        world.director->ContinueWave();
        world.Frames(1);
    }
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
    // Every tick told the time so far against the par time (the last, after the wave's end, 0).
    EXPECT_GT(listener->timerTicks, 14 * 60);
    EXPECT_NEAR(listener->timerLongest, 15.0f, 0.1f);
    EXPECT_EQ(listener->timerPar, 10.0f);
    EXPECT_NEAR(wave->elapsed, 15.0f, 0.1f);
    EXPECT_NEAR(wave->spareTime, -5.0f, 0.1f);
    EXPECT_EQ(wave->listIndex, 0);   // the ended wave's timer is reset
    WaveListener::Take();
    // A list begun again on its own (its spent spawner has nothing left) ends no wave: the
    // finished wave no longer listens to it.
    lists[0]->Begin(0);
    lists[0]->Poll();
    EXPECT_EQ(WaveListener::Count("ListFinished"), 1);
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 0);
    EXPECT_EQ(wave->listIndex, 0);
}

TEST_F(WaveTest, AFinishedWaveReportsItsTimeForTheCurrentPlanetAndTellsTheActiveObjectives) {
    ScriptRef<OrvexTest::CountingObjective> objective = New<OrvexTest::CountingObjective>();
    objective->waveScoped = true;
    objective->waveCount = 4;
    Game::ObjectiveManager::Instance();
    Game::ObjectiveManager::ActiveObjectives->Add(ScriptRef<Game::Objective>(objective));
    ScriptRef<Game::PlanetDataVO> planet = New<Game::PlanetDataVO>();
    planet->name = ScriptString::FromUtf8("Cinder");
    Game::PlanetTable::set_CurrentPlanet(planet);
    world.ListsWave("Wave", {world.List("Empty", {})});
    world.director->StartNextWave();
    EXPECT_EQ(objective->waveCount, 0);   // a wave begins: wave-scoped counts start again
    OrvexTest::LogCapture log;
    world.Frames(30);
    world.director->ContinueWave();
    const std::string reported = "Analytics: WaveTime Cinder ";
    float seconds = -1.0f;
    for (const OrvexTest::LoggedMessage& line : log.Get())
        if (line.message.rfind(reported, 0) == 0) seconds = std::stof(line.message.substr(reported.size()));
    EXPECT_NEAR(seconds, 0.5f, 1.0f / 60.0f);
    EXPECT_EQ(objective->waveEnds, 1);
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
    Game::PlanetTable::set_CurrentPlanet(nullptr);
    Game::ObjectiveManager::ActiveObjectives->Clear();
}

// A wave set up with no lists, or with a missing list after its first, ends where its lists run
// out, on the tick after, where it threw at its start or stood forever and the level never ended.
TEST_F(WaveTest, AWaveWhoseListsRunOutEndsOnItsNextTickAndTheDirectorBeginsNoWaveAfterTheLast) {
    struct Case { bool firstList; };
    for (const Case& c : {Case{false}, Case{true}}) {
        world.director->waves->Clear();
        world.director->waveIndex = -1;
        ScriptRef<MajorWave_Lists> wave = world.ListsWave("Wave", {});
        if (c.firstList) {
            wave->minorLists->Add(world.List("Empty", {}));
            wave->minorLists->Add(ScriptRef<MinorWaveList>());
        }
        OrvexTest::LogCapture log;
        EXPECT_NO_THROW(world.director->StartNextWave()) << c.firstList;
        EXPECT_EQ(wave->CurrentListSpawnerCount(), 0);
        EXPECT_EQ(WaveListener::Count("WaveStarted 0"), 1);
        EXPECT_EQ(WaveListener::Count("WaveEnded last"), 0);   // not from inside its own start
        EXPECT_NO_THROW(world.director->ContinueWave());   // an empty first list ends in this tick too
        EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1) << c.firstList;
        EXPECT_TRUE(OrvexTest::Logged(log, "no minor wave list at"));
        EXPECT_FALSE(world.director->currentWave);
        EXPECT_NO_THROW(world.director->BeginCurrentWave());
        EXPECT_NO_THROW(world.director->ContinueWave());
        EXPECT_NO_THROW(wave->TickWave());
        EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
        WaveListener::Take();
    }
}

TEST_F(WaveTest, ABossWaveTicksItsBossAndCompletesOnceTheBossHasLeftPlay) {
    ScriptRef<MajorWave_Boss> wave = world.Add<MajorWave_Boss>(scene.Make("BossWave"));
    wave->bossPrefab = world.EnemyPrefab("Warden")->get_gameObject();
    wave->bossAngle = 30.0f;
    world.director->waves->Add(ScriptRef<Game::MajorWaveBase>(wave));
    world.director->StartNextWave();
    ASSERT_TRUE(wave->boss);
    ScriptRef<EnemyBehavior> boss = wave->boss;
    EXPECT_FLOAT_EQ(boss->spawnAngle, 30.0f);
    EXPECT_FLOAT_EQ(boss->radius, 40.0f);
    EXPECT_EQ(boss->spawnerName->ToUtf8(), "BossWave");
    EXPECT_TRUE(boss->introPending);
    EXPECT_TRUE(wave->TickWave());
    boss->Remove(true, false);
    world.director->ContinueWave();
    EXPECT_EQ(WaveListener::Take(), (Lines{"WaveStarted 0", "EnemyRemoved", "Recycled", "WaveEnded last"}));
    EXPECT_FALSE(wave->boss);
    EXPECT_TRUE(wave->TickWave());
    EXPECT_TRUE(WaveListener::Take().empty());
    scene.RunFrame();   // the wave took its boss away
    EXPECT_FALSE(Game::IsLive(boss));
}

// The level's tally shows the last wave's time: a boss fight of 2.5 s showed 0 s, 10 s under its par.
TEST_F(WaveTest, ABossWaveTimesItsFightFromItsStartToTheTickThatTakesItsBossAway) {
    ScriptRef<MajorWave_Boss> wave = world.Add<MajorWave_Boss>(scene.Make("BossWave"));
    wave->bossPrefab = world.EnemyPrefab("Warden")->get_gameObject();
    world.director->waves->Add(ScriptRef<Game::MajorWaveBase>(wave));
    world.Frames(30);
    world.director->StartNextWave();
    ASSERT_TRUE(wave->boss);
    const float began = world.Now();
    for (int frame = 0; frame < 150; ++frame) {
        world.director->ContinueWave();
        world.Frames(1);
    }
    EXPECT_EQ(wave->elapsed, 0.0f);   // not finished yet
    wave->boss->Remove(true, false);
    const float ended = world.Now();
    world.director->ContinueWave();
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
    EXPECT_NEAR(wave->elapsed, ended - began, 1.0f / 120.0f);
    EXPECT_NEAR(wave->elapsed, 2.5f, 1.0f / 30.0f);
    EXPECT_NEAR(wave->spareTime, 7.5f, 1.0f / 30.0f);
    scene.RunFrame();
}

// A script may destroy the boss, or the list being played, midway: the destroyed boss raised on
// every tick and held its wave open; the destroyed list ran dry but raised as it told its finish.
// A script may begin the current wave again: the wave listened to its list's finish twice, so one
// finish skipped the next list (its second and third lists began together and it ended early).
TEST_F(WaveTest, AWaveBegunAgainByAScriptStillPlaysEachListOnce) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> spawners[] = {world.Spawner("A", prefab, 1, 0.0f), world.Spawner("B", prefab, 1, 0.0f),
                                          world.Spawner("C", prefab, 1, 0.0f)};
    ScriptRef<MajorWave_Lists> wave = world.ListsWave(
        "Wave", {world.List("First", {spawners[0]}), world.List("Second", {spawners[1]}), world.List("Third", {spawners[2]})});
    world.director->StartNextWave();
    world.director->BeginCurrentWave();
    Escape(spawners[0]);
    world.director->ContinueWave();
    EXPECT_EQ(wave->listIndex, 1);
    EXPECT_EQ(spawners[2]->spawned, 0);
    // Begun again during its second list, it plays from its first again, listening to that one.
    world.director->BeginCurrentWave();
    EXPECT_EQ(wave->listIndex, 0);
    world.director->ContinueWave();   // the first list has nothing left in play
    EXPECT_EQ(wave->listIndex, 1);
    Escape(spawners[1]);
    world.director->ContinueWave();
    EXPECT_EQ(wave->listIndex, 2);
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 0);
    Escape(spawners[2]);
    world.director->ContinueWave();
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
}

TEST_F(WaveTest, ABossOrAListDestroyedByAScriptLeavesPlayAndItsWaveEnds) {
    ScriptRef<MajorWave_Boss> bossWave = world.Add<MajorWave_Boss>(scene.Make("BossWave"));
    bossWave->bossPrefab = world.EnemyPrefab("Warden")->get_gameObject();
    ScriptRef<EnemySpawner> spawner = world.Spawner("A", world.EnemyPrefab("Drone"), 1, 0.0f);
    ScriptRef<MinorWaveList> list = world.List("Doomed", {spawner});
    world.ListsWave("Wave", {list});
    world.director->waves->Add(ScriptRef<Game::MajorWaveBase>(bossWave));
    world.director->StartNextWave();
    OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(list));
    world.Frames(1);
    Escape(spawner);
    EXPECT_NO_THROW(world.director->ContinueWave());
    EXPECT_EQ(WaveListener::Count("WaveEnded"), 1);
    world.director->BeginCurrentWave();
    ASSERT_TRUE(bossWave->boss);
    ScriptRef<EnemyBehavior> boss = bossWave->boss;
    OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(boss->get_gameObject()));
    world.Frames(1);
    for (int frame = 0; frame < 3; ++frame) EXPECT_NO_THROW(world.director->ContinueWave()) << frame;
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
    EXPECT_FALSE(bossWave->boss);
}

// A spawner a script destroyed before its list began, or a missing entry, raised out of the list's
// start: the wave was never announced and the spawners after it never spawned.
TEST_F(WaveTest, ASpawnerDestroyedOrMissingBeforeItsListBeginsIsLeftOutAndTheRestPlay) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> destroyed = world.Spawner("Destroyed", prefab, 1, 0.0f);
    ScriptRef<EnemySpawner> after = world.Spawner("After", prefab, 1, 0.0f);
    ScriptRef<MinorWaveList> list = world.List("List", {destroyed, ScriptRef<EnemySpawner>(), after});
    world.ListsWave("Wave", {list});
    OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(destroyed->get_gameObject()));
    world.Frames(1);
    OrvexTest::LogCapture log;
    EXPECT_NO_THROW(world.director->StartNextWave());
    EXPECT_EQ(WaveListener::Count("WaveStarted 0"), 1);
    EXPECT_EQ(after->spawnerIndex, 2);
    EXPECT_EQ(list->activeSpawners->get_Count(), 1);
    EXPECT_TRUE(OrvexTest::Logged(log, "missing or destroyed"));
    world.director->ContinueWave();
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 0);
    Escape(after);
    world.director->ContinueWave();
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
}

TEST_F(WaveTest, ABossPrefabWithoutAnEnemyLeavesTheWaveTickingOnEmpty) {
    ScriptRef<MajorWave_Boss> wave = world.Add<MajorWave_Boss>(scene.Make("BossWave"));
    wave->bossPrefab = OrvexTest::StepPaths::Managed(scene.Make("Rock"));
    OrvexTest::LogCapture log;
    wave->StartWave(0);
    EXPECT_FALSE(wave->boss);
    EXPECT_TRUE(wave->TickWave());
    EXPECT_TRUE(OrvexTest::Logged(log, "carries no enemy"));
    OrvexEngine::Object::DestroyImmediate(
        ScriptRef<OrvexEngine::Object>(OrvexEngine::GameObject::Find(ScriptString::FromUtf8("Rock(Clone)"))));
}

TEST_F(WaveTest, AKillPaysCoinDropsTimesTheMultiplierAndItsRecycleLeavesADeathEffectAndAHurtASpark) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    prefab->coinDrops = 3;
    Game::LevelManager::SpawnMultiplier = 2;
    ScriptRef<EnemySpawner> spawner = world.Spawner("Row", prefab, 1, 0.0f);
    spawner->Activate(0, 0);
    ScriptRef<EnemyBehavior> enemy = spawner->liveEnemies->get_Item(0);
    // The sparks' pool holds one: the second hurt is refused a spark and plays nothing.
    ScriptRef<Plugins::PrefabPool> sparks = New<Plugins::PrefabPool>(world.hitEffect->get_transform());
    sparks->limitEnabled = true;
    sparks->limitCount = 1;
    world.gamePool->CreatePrefabPool(sparks);
    world.director->OnEnemyHurt(enemy);
    world.director->OnEnemyHurt(enemy);
    EXPECT_EQ(world.SpawnedNamed("Spark"), 1);
    enemy->Die();
    EXPECT_EQ(world.SpawnedNamed("Coin"), 6);
    EXPECT_EQ(world.SpawnedNamed("Blast"), 0);
    EXPECT_TRUE(spawner->Update() == false);
    EXPECT_EQ(world.SpawnedNamed("Blast"), 1);
}

}}  // namespace ::ORVEX_FILE_ID
