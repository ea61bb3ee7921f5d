// A whole battle without a screen: the level begins, counts down and plays two major waves of
// enemies orbiting the planet on their step paths; test shots kill every enemy, each kill drops
// its coins, the dead go back to the pool, and the level is won.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WorldSettings.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/GameFlowListener.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/WaveListener.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::GameFlowListener;
using OrvexTest::WaveListener;
using Lines = std::vector<std::string>;

constexpr float kOrbitRadius = 20.0f;
constexpr float kShootAfter = 1.0f;

class HeadlessBattleTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();
        scene.RunFrame();
        world.emplace(scene);
        // Half a turn every two seconds, round and round until shot.
        world->paths.Animator("Orbit", 2.0f, OrvexEngine::Vector3{180.0f, 0.0f, 0.0f});
        flowListener = New<GameFlowListener>();
        flowListener->Listen();
        waveListener = New<WaveListener>();
        waveListener->Listen();
        // What earlier tests' listeners heard is not this battle's.
        GameFlowListener::Take();
        WaveListener::Take();
    }
    void TearDown() override {
        flowListener->Stop();
        waveListener->Stop();
        GameFlowListener::Take();
        WaveListener::Take();
        world.reset();
        BattleController::instance = nullptr;
        WorldSettings::instance = nullptr;
        BuildingManager::SingletonInstance = nullptr;
        GameWorldTest::TearDown();
    }

    ScriptRef<EnemySpawner> OrbitSpawner(const char* name, int32_t count, float interval, float angle) {
        ScriptRef<EnemySpawner> spawner = world->Spawner(name, prefab, count, interval, "Orbit");
        spawner->baseRadius = kOrbitRadius;
        spawner->baseAngle = angle;
        spawner->angleStep = 120.0f;
        spawner->GetComponent<StepDriver>()->loopLimit = -1;
        spawners.push_back(spawner);
        return spawner;
    }

    std::optional<OrvexTest::BattleWorld> world;
    ScriptRef<EnemyBehavior> prefab;
    std::vector<ScriptRef<EnemySpawner>> spawners;
    ScriptRef<GameFlowListener> flowListener;
    ScriptRef<WaveListener> waveListener;
};

TEST_F(HeadlessBattleTest, TwoWavesOfOrbitingEnemiesAreShotDownAndTheLevelIsWon) {
    prefab = world->EnemyPrefab("Drone");
    prefab->coinDrops = 2;
    world->ListsWave("FirstWave", {world->List("Opening", {OrbitSpawner("Trio", 3, 0.5f, 0.0f)})});
    world->ListsWave("SecondWave", {world->List("Pair", {OrbitSpawner("Pair", 2, 0.0f, 60.0f)}),
                                    world->List("Closer", {OrbitSpawner("Last", 1, 0.0f, 200.0f)})});
    ScriptRef<LevelManager> levels = LevelManager::Instance();
    ScriptRef<GameFlowController> flow = world->Add<GameFlowController>(scene.Make("Flow"));
    GameFlowController::BeginUnlessGated(flow);

    std::set<ScriptObject*> met;   // the pooled instances
    std::vector<ScriptRef<EnemyBehavior>> enemies;
    int orbiting = 0;
    Lines outcomes;
    for (int frame = 0; frame < 60 * 60 && (outcomes.empty() || outcomes.back() != "OutcomeShown won"); ++frame) {
        scene.RunFrame();
        for (const ScriptRef<EnemySpawner>& spawner : spawners)
            for (int32_t i = 0; i < spawner->liveEnemies->get_Count(); ++i) {
                ScriptRef<EnemyBehavior> enemy = spawner->liveEnemies->get_Item(i);
                if (met.insert(enemy.Get()).second) enemies.push_back(enemy);
                if (enemy->IsOutOfPlay() || OrvexEngine::Time::get_time() - enemy->spawnTime < kShootAfter) continue;
                // About to be shot: it has moved on from where it was spawned, at its radius.
                const OrvexEngine::Vector3 at = enemy->get_transform()->get_localPosition();
                const float angle = std::atan2(-at.x, at.y) * 180.0f / 3.14159265f;
                if (std::fabs(EnemyBehavior::AngleDelta(enemy->spawnAngle, angle)) > 45.0f &&
                    std::fabs(std::hypot(at.x, at.y) - kOrbitRadius) < 0.5f)
                    ++orbiting;
                world->Shoot(enemy, 5.0f);
            }
        for (const std::string& line : GameFlowListener::Take())
            if (line.rfind("OutcomeShown", 0) == 0) {
                outcomes.push_back(line);
                // The results are closed and the next wave is asked for.
                if (line == "OutcomeShown") RaiseEvent(HUDController::ResultsClosed);
            }
    }
    EXPECT_EQ(outcomes, (Lines{"OutcomeShown", "OutcomeShown won"}));
    // Six lives, the second wave's on instances the first wave gave back.
    EXPECT_EQ(WaveListener::Count("EnemySpawned"), 6);
    EXPECT_LE(enemies.size(), 6u);
    EXPECT_EQ(orbiting, 6);
    EXPECT_EQ(WaveListener::Count("EnemyKilled"), 6);
    EXPECT_EQ(WaveListener::Count("WaveEnded"), 1);
    EXPECT_EQ(WaveListener::Count("WaveEnded last"), 1);
    EXPECT_EQ(world->SpawnedNamed("Coin"), 12);
    EXPECT_EQ(world->SpawnedNamed("Drone"), 0);
    for (const ScriptRef<EnemyBehavior>& enemy : enemies) {
        EXPECT_FALSE(world->gamePool->IsSpawned(enemy->get_transform()));
    }
    EXPECT_EQ(levels->LastWave.Get(), world->director->waves->get_Item(1).Get());
}

}}  // namespace ::ORVEX_FILE_ID
