// Enemy spawners on the battle field: their schedules, their enemies' placement and paths, the
// pool they come from and go back to, and the kind introduction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyBehavior_Boss.h"
#include "Managed/Game/EnemyBehavior_Scripted.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/EnemySpawner_Boss.h"
#include "Managed/Game/EnemySpawner_Loop.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/WaveListener.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyBehavior;
using Game::EnemySpawner;
using OrvexTest::WaveListener;
using Lines = std::vector<std::string>;

class EnemySpawnerTest : public testing::Test {
protected:
    void SetUp() override {
        listener = New<WaveListener>();
        listener->Listen();
        WaveListener::Take();
    }
    void TearDown() override { listener->Stop(); }

    // Runs frames while the spawner's update says it has work, at most `limit`; the frames run.
    int UpdateUntilDry(const ScriptRef<EnemySpawner>& spawner, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.Frames(1);
            if (!spawner->Update()) return frame;
        }
        return -1;
    }
    // The times, from now, at which the spawner's count grew, for `seconds` of frames.
    std::vector<float> SpawnTimes(const ScriptRef<EnemySpawner>& spawner, float seconds) {
        const float start = world.Now();
        std::vector<float> times;
        for (int32_t seen = spawner->spawned; world.Now() - start < seconds;) {
            world.Frames(1);
            for (; seen < spawner->spawned; ++seen) times.push_back(world.Now() - start);
        }
        return times;
    }
    ScriptRef<ScriptString> SpawnOneName() { return ScriptString::FromUtf8("SpawnOne"); }

    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
    ScriptRef<WaveListener> listener;
};

TEST_F(EnemySpawnerTest, WithoutAnIntervalEveryEnemySpawnsInsideActivateSpreadByTheSteps) {
    ScriptRef<EnemySpawner> spawner = world.Spawner("Row", world.EnemyPrefab("Drone"), 5, 0.0f);
    spawner->baseAngle = 10.0f;
    spawner->angleStep = 15.0f;
    spawner->baseRadius = 50.0f;
    spawner->radiusStep = 2.0f;
    spawner->Activate(1, 2);
    ASSERT_EQ(spawner->liveEnemies->get_Count(), 5);
    EXPECT_TRUE(spawner->finishedSpawning);
    EXPECT_TRUE(spawner->running);
    EXPECT_EQ(spawner->spawnerName->ToUtf8(), "Row");
    EXPECT_EQ(WaveListener::Count("EnemySpawned"), 5);
    for (int32_t k = 0; k < 5; ++k) {
        ScriptRef<EnemyBehavior> enemy = spawner->liveEnemies->get_Item(k);
        EXPECT_FLOAT_EQ(enemy->spawnAngle, 10.0f + 15.0f * float(k)) << k;
        EXPECT_FLOAT_EQ(enemy->radius, 50.0f + 2.0f * float(k)) << k;
        EXPECT_EQ(enemy->startStep, k);
        EXPECT_EQ(enemy->minorWaveIndex, 1);
        EXPECT_EQ(enemy->spawnerIndex, 2);
        // Each enemy follows its own copy of the spawner's path.
        ASSERT_TRUE(enemy->driver);
        EXPECT_NE(enemy->driver.Get(), spawner->pathSource.Get());
        EXPECT_EQ(enemy->driver->get_gameObject().Get(), enemy->get_gameObject().Get());
        EXPECT_TRUE(world.gamePool->IsSpawned(enemy->get_transform()));
    }
}

// A scene's spawner comes from its data, as a copy does: its steps keep their settings, and its
// enemies go round the planet as the clips say, x the angle in degrees and y the radius, from the
// spawner's angle and radius on: an approach played once, then a step that plays for ever.
TEST_F(EnemySpawnerTest, EnemiesFollowTheAngleAndRadiusOfTheirPathClipsAlsoFromACopiedSpawner) {
    world.paths.Animator("InTurn", 1.0f, OrvexEngine::Vector3{30.0f, -10.0f, 0.0f});
    world.paths.Animator("Onward", 1.0f, OrvexEngine::Vector3{20.0f, 0.0f, 0.0f}, true);
    ScriptRef<EnemySpawner> source = world.Spawner("Path", world.EnemyPrefab("Drone"), 1, 0.0f, "InTurn");
    source->GetComponent<Game::StepDriver>()->steps->Add(
        OrvexTest::StepPaths::AddStep(source->get_gameObject(), "Step2", "Onward", -1));
    source->baseAngle = 30.0f;
    source->baseRadius = 60.0f;
    const auto copy = as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(source->get_gameObject()));
    ASSERT_TRUE(copy);
    ScriptRef<ScriptArrayOf<ScriptRef<Game::AnimationStep>>> steps = copy->GetComponents<Game::AnimationStep>();
    ASSERT_EQ(steps->GetLength(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(steps->Get(i)->settings->secondaryName->ToUtf8(), i == 0 ? "InTurn" : "Onward") << i;
    ScriptRef<EnemySpawner> spawner = copy->GetComponent<EnemySpawner>();
    spawner->Activate(0, 0);
    ASSERT_EQ(spawner->liveEnemies->get_Count(), 1);
    ScriptRef<EnemyBehavior> enemy = spawner->liveEnemies->get_Item(0);
    // Where the enemy stands at `angle` degrees from straight up (towards -x) and `radius`.
    auto expectAt = [&](float angle, float radius, const char* when) {
        const float radians = angle * 3.14159265f / 180.0f;
        const OrvexEngine::Vector3 place = enemy->get_transform()->get_localPosition();
        EXPECT_NEAR(place.x, -radius * std::sin(radians), 0.02f) << when;
        EXPECT_NEAR(place.y, radius * std::cos(radians), 0.02f) << when;
    };
    float elapsed = 0.0f;
    // Frames while `more` holds, a few seconds' worth at most.
    auto updateWhile = [&](auto more) {
        for (int frame = 0; frame < 300 && more(); ++frame) {
            world.Frames(1);
            spawner->Update();
            elapsed = world.Now() - enemy->spawnTime;
        }
    };
    updateWhile([&] { return elapsed < 0.5f; });
    expectAt(30.0f - 30.0f * elapsed, 60.0f - 10.0f * elapsed, "approaching");
    updateWhile([&] { return enemy->driver->CurrentStepName()->ToUtf8() == "Step1"; });
    EXPECT_EQ(enemy->driver->CurrentStepName()->ToUtf8(), "Step2");
    // The frame that ends the approach gives only its rest: the enemy is straight up.
    expectAt(0.0f, 50.0f, "approach over");
    const float onwardSince = elapsed;
    updateWhile([&] { return elapsed - onwardSince < 2.5f; });
    // Past the looping clip's end the step plays it again from its start, on round the planet.
    expectAt(-20.0f * (elapsed - onwardSince), 50.0f, "onward");
    EXPECT_TRUE(spawner->liveEnemies->Contains(enemy));
    OrvexEngine::Object::DestroyImmediate(copy);
}

TEST_F(EnemySpawnerTest, AnIntervalSpawnsOnePerIntervalAndTheRepeatEndsWithTheLast) {
    ScriptRef<EnemySpawner> spawner = world.Spawner("Trickle", world.EnemyPrefab("Drone"), 3, 2.0f);
    spawner->Activate(0, 0);
    EXPECT_EQ(spawner->spawned, 1);
    const std::vector<float> later = SpawnTimes(spawner, 5.0f);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_NEAR(later[0], 2.0f, 0.02f);
    EXPECT_NEAR(later[1], 4.0f, 0.02f);
    EXPECT_TRUE(spawner->finishedSpawning);
    EXPECT_FALSE(spawner->IsInvoking(SpawnOneName()));
}

TEST_F(EnemySpawnerTest, OneTimedEnemySchedulesNoRepeatAndNoneSpawnsNothingAndIsDone) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> single = world.Spawner("Single", prefab, 1, 2.0f);
    ScriptRef<EnemySpawner> none = world.Spawner("None", prefab, 0, 2.0f);
    single->Activate(0, 0);
    none->Activate(0, 1);
    EXPECT_EQ(single->spawned, 1);
    EXPECT_TRUE(single->finishedSpawning);
    EXPECT_FALSE(single->IsInvoking(SpawnOneName()));
    EXPECT_EQ(none->spawned, 0);
    EXPECT_TRUE(none->running);
    EXPECT_FALSE(none->IsInvoking(SpawnOneName()));
    // Nothing to spawn: it is done at once, so that its list can end.
    EXPECT_TRUE(none->finishedSpawning);
    EXPECT_FALSE(none->Update());
}

TEST_F(EnemySpawnerTest, ResumeAndTheCoroutineScheduleSpawnWhatIsLeftAndASpentResumeIsLogged) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> resumed = world.Spawner("Resumed", prefab, 2, 0.5f);
    resumed->Activate(0, 0);
    resumed->CancelInvoke();
    world.Frames(40);
    EXPECT_EQ(resumed->spawned, 1);
    resumed->Resume();
    world.Frames(2);
    EXPECT_EQ(resumed->spawned, 2);
    {
        OrvexTest::LogCapture log;
        resumed->Resume();
        EXPECT_TRUE(OrvexTest::Logged(log, "already spawned"));
    }

    ScriptRef<EnemySpawner> routine = world.Spawner("Routine", prefab, 2, 0.5f);
    routine->startDelay = 0.25f;
    routine->StartCoroutine(ScriptString::FromUtf8("SpawnRoutine"));
    const std::vector<float> spawnTimes = SpawnTimes(routine, 1.5f);
    ASSERT_EQ(spawnTimes.size(), 2u);
    EXPECT_NEAR(spawnTimes[0], 0.25f, 0.02f);
    EXPECT_NEAR(spawnTimes[1], 0.75f, 0.02f);
    EXPECT_TRUE(routine->running);
}

TEST_F(EnemySpawnerTest, ACappedPoolsRefusalIsLoggedAndCountedSoTheScheduleEnds) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<Plugins::PrefabPool> capped = New<Plugins::PrefabPool>(prefab->get_transform());
    capped->limitEnabled = true;
    capped->limitCount = 2;
    world.gamePool->CreatePrefabPool(capped);
    ScriptRef<EnemySpawner> spawner = world.Spawner("Crowd", prefab, 3, 0.0f);
    OrvexTest::LogCapture log;
    spawner->Activate(0, 0);
    EXPECT_EQ(spawner->spawned, 3);
    EXPECT_EQ(spawner->refusedSpawns, 1);
    EXPECT_EQ(spawner->liveEnemies->get_Count(), 2);
    EXPECT_TRUE(spawner->finishedSpawning);
    EXPECT_TRUE(OrvexTest::Logged(log, "gave no enemy"));
}

TEST_F(EnemySpawnerTest, EnemiesThatEscapeInOneUpdateGoBackToThePoolWithoutDeathOrCoins) {
    world.Frames(1);   // the director takes its coin prefab
    ScriptRef<EnemySpawner> spawner = world.Spawner("Pair", world.EnemyPrefab("Drone"), 2, 0.0f);
    spawner->Activate(0, 0);
    ScriptRef<EnemyBehavior> enemies[] = {spawner->liveEnemies->get_Item(0), spawner->liveEnemies->get_Item(1)};
    WaveListener::Take();
    // Both paths end in the same frame; each escape takes its enemy out of the list being ticked.
    const int dry = UpdateUntilDry(spawner, 90);
    EXPECT_GE(dry, 59);
    EXPECT_LE(dry, 62);
    EXPECT_EQ(WaveListener::Take(), (Lines{"EnemyRemoved", "EnemyRemoved"}));
    EXPECT_EQ(spawner->liveEnemies->get_Count(), 0);
    EXPECT_TRUE(spawner->cleared);
    for (const ScriptRef<EnemyBehavior>& enemy : enemies) EXPECT_TRUE(enemy->escaped);
    world.Frames(25);
    for (const ScriptRef<EnemyBehavior>& enemy : enemies) {
        EXPECT_FALSE(world.gamePool->IsSpawned(enemy->get_transform()));
        EXPECT_FALSE(Game::IsLive(enemy->driver));
    }
    EXPECT_EQ(world.SpawnedNamed("Blast"), 0);
    EXPECT_EQ(world.SpawnedNamed("Coin"), 0);
}

// The pool hands an enemy that escaped to the next spawner: shot down in its new life, it bursts as
// any other. Its escape outlived the life it ended, and the kill showed no burst.
TEST_F(EnemySpawnerTest, AnEnemyThatOnceEscapedBurstsWhenShotDownInItsNextLife) {
    world.Frames(1);   // the director takes its coin prefab
    const ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> first = world.Spawner("First", prefab, 1, 0.0f);
    first->Activate(0, 0);
    const ScriptRef<EnemyBehavior> enemy = first->liveEnemies->get_Item(0);
    UpdateUntilDry(first, 90);
    ASSERT_TRUE(enemy->escaped);
    world.Frames(25);   // back in the pool
    ScriptRef<EnemySpawner> second = world.Spawner("Second", prefab, 1, 0.0f);
    second->Activate(0, 0);
    ASSERT_EQ(second->liveEnemies->get_Item(0).Get(), enemy.Get());
    EXPECT_FALSE(enemy->escaped);
    world.Shoot(enemy, 10.0f);
    world.Frames(1);
    second->Update();
    EXPECT_EQ(world.SpawnedNamed("Blast"), 1);
}

TEST_F(EnemySpawnerTest, TheFirstIntroCueIntroducesTheKindOnceAndRearmingIsForThatKindOnly) {
    ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Gunship");
    prefab->enemyType = EnemyBehavior::EnemyType::Gunship;
    ScriptRef<EnemySpawner> spawner = world.Spawner("Intro", prefab, 2, 0.0f);
    spawner->Activate(0, 0);
    EXPECT_TRUE(spawner->introPending);
    ScriptRef<EnemyBehavior> first = spawner->liveEnemies->get_Item(0);
    ScriptRef<EnemyBehavior> second = spawner->liveEnemies->get_Item(1);
    EXPECT_TRUE(first->introPending);
    WaveListener::Take();
    first->OnRelayFirstSignal();
    second->OnRelayFirstSignal();
    EXPECT_EQ(WaveListener::Take(), (Lines{"KindIntroduced " + std::to_string(int(EnemyBehavior::EnemyType::Gunship))}));
    EXPECT_FALSE(spawner->introPending);
    EXPECT_FALSE(second->introPending);
    spawner->RearmIntro(EnemyBehavior::EnemyType::Drifter);
    EXPECT_FALSE(spawner->introPending);
    spawner->RearmIntro(EnemyBehavior::EnemyType::Gunship);
    EXPECT_TRUE(spawner->introPending);
}

TEST_F(EnemySpawnerTest, AScriptedEnemyIsReportedApartOnlyWhileThatReportHasAListener) {
    ScriptRef<Game::EnemyBehavior_Scripted> prefab = world.Add<Game::EnemyBehavior_Scripted>(scene.Make("Scripted"));
    world.Frames(1);   // its start-up gives it the scripted enemy tag
    ScriptRef<EnemySpawner> spawner = world.Spawner("Scripted", ScriptRef<EnemyBehavior>(prefab), 2, 0.0f);
    const auto handler = BindDelegate<EnemyBehavior::EnemyHandler>(listener, "OnScriptedEnemySpawned");
    EnemySpawner::add_ScriptedEnemySpawned(handler);
    spawner->SpawnOne();
    EnemySpawner::remove_ScriptedEnemySpawned(handler);
    spawner->SpawnOne();
    EXPECT_EQ(WaveListener::Take(), (Lines{"ScriptedEnemySpawned", "EnemySpawned"}));
}

TEST_F(EnemySpawnerTest, TheBossSpawnerHandsItsFirstEnemyToTheCallbackOnce) {
    ScriptRef<Game::EnemyBehavior_Boss> bossPrefab = world.Add<Game::EnemyBehavior_Boss>(scene.Make("Warden"));
    ScriptRef<Game::EnemySpawner_Boss> spawner =
        world.Spawner<Game::EnemySpawner_Boss>("BossSpawner", ScriptRef<EnemyBehavior>(bossPrefab), 2, 1.0f);
    spawner->SetBossCallback(BindDelegate<System::Action<ScriptRef<Game::EnemyBehavior_Boss>>>(listener, "OnBoss"));
    spawner->Activate(0, 0);
    world.Frames(70);
    EXPECT_EQ(spawner->spawned, 2);
    EXPECT_EQ(WaveListener::Count("Boss"), 1);
    EXPECT_FALSE(spawner->bossCallback);
}

TEST_F(EnemySpawnerTest, TheLoopSpawnerStartsOnlyOnRestartAndKeepsItsEnemiesFromThePool) {
    ScriptRef<Game::EnemySpawner_Loop> spawner =
        world.Spawner<Game::EnemySpawner_Loop>("Loop", world.EnemyPrefab("Drone"), 2, 0.5f);
    {
        OrvexTest::LogCapture log;
        spawner->Activate(0, 0);
        EXPECT_EQ(spawner->spawned, 0);
        EXPECT_TRUE(OrvexTest::Logged(log, "only through Restart"));
    }
    spawner->Restart();
    world.Frames(62);
    ASSERT_EQ(spawner->spawned, 2);
    EXPECT_TRUE(spawner->finishedSpawning);
    ScriptRef<EnemyBehavior> enemies[] = {spawner->liveEnemies->get_Item(0), spawner->liveEnemies->get_Item(1)};
    for (const ScriptRef<EnemyBehavior>& enemy : enemies) enemy->Remove(false, true);
    // Back to its first counts, ready for another Restart; the pool still has both out.
    EXPECT_EQ(spawner->liveEnemies->get_Count(), 0);
    EXPECT_EQ(spawner->spawned, 0);
    EXPECT_FALSE(spawner->finishedSpawning);
    EXPECT_FALSE(spawner->running);
    world.Frames(25);
    for (const ScriptRef<EnemyBehavior>& enemy : enemies) EXPECT_TRUE(world.gamePool->IsSpawned(enemy->get_transform()));
    OrvexTest::LogCapture log;
    spawner->spawned = spawner->count;
    spawner->Restart();
    EXPECT_TRUE(OrvexTest::Logged(log, "already spawned"));
}

// A script may destroy an enemy, or a spawner before its timer ran out. Neither holds the list open:
// the destroyed enemy is out of play, and the destroyed spawner's list waits only for what it has
// out, which it still moves. The destroyed enemy raised on every tick and the list never ended.
TEST_F(EnemySpawnerTest, AnEnemyOrASpawnerDestroyedByAScriptLetsItsListEnd) {
    const ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    ScriptRef<EnemySpawner> cut = world.Spawner("Cut", prefab, 3, 1.0f);
    ScriptRef<EnemySpawner> pair = world.Spawner("Pair", prefab, 2, 0.0f);
    ScriptRef<Game::MinorWaveList> list = world.List("List", {cut, pair});
    listener->HearFinished(list);
    list->Begin(0);
    ScriptRef<EnemyBehavior> destroyed = pair->liveEnemies->get_Item(0);
    OrvexEngine::Object::Destroy(destroyed->get_gameObject());
    OrvexEngine::Object::Destroy(cut->get_gameObject());
    WaveListener::Take();
    int finishedIn = -1;
    for (int frame = 1; frame <= 180 && finishedIn < 0; ++frame) {
        world.Frames(1);
        list->Poll();
        if (WaveListener::Count("Finished") > 0) finishedIn = frame;
    }
    EXPECT_GE(finishedIn, 59);
    EXPECT_LE(finishedIn, 62);
    EXPECT_EQ(cut->spawned, 1);
    // The two left in play walked their paths out.
    EXPECT_EQ(WaveListener::Count("EnemyRemoved"), 2);
    EXPECT_EQ(pair->liveEnemies->get_Count(), 0);
    EXPECT_EQ(cut->liveEnemies->get_Count(), 0);
}

// A script may begin a list again, and its spent spawners with it: they spawn no more than their
// count, whatever their schedule. Two of the schedules spawned one or two enemies more.
TEST_F(EnemySpawnerTest, ASpentSpawnerActivatedAgainSpawnsNoMoreThanItsCount) {
    struct Schedule {
        float interval;
        float startDelay;
    };
    const ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    for (const Schedule schedule : {Schedule{0.0f, 0.0f}, Schedule{0.5f, 0.0f}, Schedule{0.5f, 0.25f}, Schedule{0.0f, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << "interval " << schedule.interval << ", delay " << schedule.startDelay);
        ScriptRef<EnemySpawner> spawner = world.Spawner("Again", prefab, 3, schedule.interval);
        spawner->startDelay = schedule.startDelay;
        spawner->Activate(0, 0);
        world.Frames(90);
        ASSERT_EQ(spawner->spawned, 3);
        OrvexTest::LogCapture log;
        spawner->Activate(0, 0);
        world.Frames(90);
        EXPECT_EQ(spawner->spawned, 3);
        EXPECT_EQ(spawner->liveEnemies->get_Count(), 3);
        EXPECT_TRUE(spawner->finishedSpawning);
        EXPECT_FALSE(spawner->IsInvoking(SpawnOneName()));
        EXPECT_TRUE(OrvexTest::Logged(log, "already spawned"));
    }
}

// An interval the engine's timer cannot repeat at (damaged data) spawns one enemy a frame, and a
// start delay of no number starts at once. Refused, the interval raised out of the list's start
// after the first spawn: the spawner never finished and the list's later spawners never began;
// the delay never came due, and the spawner never spawned.
TEST_F(EnemySpawnerTest, ADamagedIntervalOrStartDelayStillSpawnsTheCountAndTheListGoesOn) {
    const ScriptRef<EnemyBehavior> prefab = world.EnemyPrefab("Drone");
    struct Schedule {
        float interval;
        float startDelay;
    };
    const float none = std::nanf("");
    const Schedule schedules[] = {{-1.0f, 0.0f}, {-1.0f, 0.25f}, {none, 0.0f}, {none, 0.25f}, {1e-30f, 0.0f},
                                  {1e-30f, 0.25f}, {0.05f, none}, {0.0f, none}, {none, none}};
    for (const Schedule schedule : schedules) {
        SCOPED_TRACE(testing::Message() << "interval " << schedule.interval << ", delay " << schedule.startDelay);
        ScriptRef<EnemySpawner> damaged = world.Spawner("Damaged", prefab, 3, schedule.interval);
        damaged->startDelay = schedule.startDelay;
        ScriptRef<EnemySpawner> next = world.Spawner("Next", prefab, 1, 0.0f);
        ScriptRef<Game::MinorWaveList> list = world.List("List", {damaged, next});
        EXPECT_NO_THROW(list->Begin(0));
        EXPECT_EQ(next->spawned, 1);
        EXPECT_EQ(list->activeSpawners->get_Count(), 2);
        world.Frames(20);
        EXPECT_EQ(damaged->spawned, 3);
        EXPECT_TRUE(damaged->finishedSpawning);
        EXPECT_FALSE(damaged->IsInvoking(SpawnOneName()));
    }
}

}}  // namespace ::ORVEX_FILE_ID
