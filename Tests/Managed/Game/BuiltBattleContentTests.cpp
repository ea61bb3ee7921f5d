// The battle's module-driven enemies and buildings as the data builder makes them, in a battle
// field with a battle controller: each enemy, spawned by a plain spawner, runs its modules through
// the states of its machine (arrives at its radius, attacks or seizes a building's block, leaves)
// with the tuning of the parameter table the builder wrote; the buildings stand at their pivots'
// angles and glow normally until an enemy claims them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Managed/Game/BattleController.h"
#include "Managed/Game/BlockPool.h"
#include "Managed/Game/BoneVolleyModule.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingFx.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/BuildingSeekModule.h"
#include "Managed/Game/ClimbAwayModule.h"
#include "Managed/Game/EnemyBehavior_Modules.h"
#include "Managed/Game/EnemyFSM.h"
#include "Managed/Game/EnemyModule.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/EnemySpawner_Plain.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MessageArgument.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/OrbitingRadiusModule.h"
#include "Managed/Game/WavingAimModule.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/WaveListener.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleBuildings.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleModuleEnemies.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SkinnedModels.h"

namespace OrvexTest {

// Counts the blocks reported lost to their buildings.
class BlockLossRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BlockLossRecorder);
public:
    int32_t lost;
    void Listen() { Game::BuildingBlock::add_BlockRemoved(BindDelegate<System::Action<bool>>(this, "OnBlockRemoved")); }
    void Stop() { Game::BuildingBlock::remove_BlockRemoved(BindDelegate<System::Action<bool>>(this, "OnBlockRemoved")); }
    void OnBlockRemoved(bool removed) {
        if (removed) ++lost;
    }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::BlockLossRecorder, OrvexTest::kTestScriptsImage, "", "BlockLossRecorder") {
    c.field(ORVEX_FIELD(Public, lost)).method(ORVEX_METHOD(Public, OnBlockRemoved), {"removed"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyBehavior_Modules;
using Game::EnemyFSM;
using State = EnemyFSM::FSMState;
using States = std::vector<State>;
using OrvexTest::WaveListener;

constexpr float kSurface = 31.5f;

class BuiltBattleContentTest : public testing::Test {
protected:
    void SetUp() override {
        WaveListener::Take();
        listener = New<WaveListener>();
        listener->Listen();
        scene.RunFrame();
        Add<Game::BattleController>(scene.Make("Battle"));
        shot = &scene.Make("EnemyShot");
        Add<Game::EnemyShotA>(*shot);
        bomb = &scene.Make("Bomb");
        Add<Game::EnemyShotB>(*bomb);
        // The build names its scripts in the script manager of level 0, here the world's own.
        ASSERT_TRUE(table.Assign(GetMonoManager(), LevelFileName(0), 1));
        assets.sphere = objects.Make<Mesh>(kClassMesh);
        assets.cube = objects.Make<Mesh>(kClassMesh);
        for (Material** material : {&assets.enemy, &assets.building, &assets.spark, &assets.deathSparks, &assets.buildingSparks})
            *material = objects.Make<Material>(kClassMaterial);
        assets.clips = MakeBattleClips(objects);
        assets.models = MakeSkinnedModelAssets(objects, ColorRGBAf(1, 1, 1, 1), 1.0f);
        made.clips = MakeModuleEnemyClips(objects);
        ASSERT_TRUE(AddModuleEnemyPrefabs(prefabs, assets, *shot, *bomb, made));
    }
    void TearDown() override {
        // What the scene did not make goes with it: the buildings' copy and the name generator
        // the blocks named themselves with.
        if (Game::IsLive(buildings)) OrvexEngine::Object::DestroyImmediate(buildings);
        if (Game::IsLive(Game::NameGenerator::instance))
            OrvexEngine::Object::DestroyImmediate(Game::NameGenerator::instance->get_gameObject());
        Game::NameGenerator::instance = nullptr;
        Game::NameGenerator::Reset();
        listener->Stop();
        WaveListener::Take();
        Game::BattleController::instance = nullptr;
        Game::BuildingManager::SingletonInstance = nullptr;
        Game::BlockPool::SingletonInstance = nullptr;
    }
    template <class T> ScriptRef<T> Add(GameObject& object) { return world.Add<T>(object); }

    // The prefab's enemy behaviour, the first behaviour of its root.
    static ScriptRef<EnemyBehavior_Modules> EnemyOf(GameObject& prefab) {
        auto* behaviour = static_cast<MonoBehaviour*>(prefab.QueryComponentExactClassID(kClassMonoBehaviour));
        return ScriptRef<EnemyBehavior_Modules>::FromObject(behaviour->GetInstance());
    }
    // The pool the buildings take their blocks from.
    void AddBlockPool() {
        GameObject& blockPrefab = scene.Make("Block");
        Add<Game::BuildingBlock>(blockPrefab);
        ScriptRef<Game::BlockPool> blocks = Add<Game::BlockPool>(scene.Make("Blocks"));
        blocks->Prefabs = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
        blocks->Prefabs->Add(OrvexTest::StepPaths::Managed(blockPrefab));
        Game::BlockPool::SingletonInstance = blocks;
    }
    // One building standing at that orbit angle, with one block.
    ScriptRef<Game::Building> Buildings(float angle) {
        AddBlockPool();
        GameObject& managerObject = scene.Make("Buildings", false);
        ScriptRef<Game::BuildingManager> manager = Add<Game::BuildingManager>(managerObject);
        GameObject& pivot = scene.MakeChild("Pivot", managerObject);
        GameObject& object = scene.MakeChild("Building", pivot);
        OrvexTest::StepPaths::Managed(pivot)->get_transform()->set_localRotation(OrvexEngine::Quaternion::Euler(0.0f, 0.0f, angle));
        OrvexTest::StepPaths::Managed(object)->get_transform()->set_localPosition({0.0f, kSurface, 0.0f});
        ScriptRef<Game::Building> building = Add<Game::Building>(object);
        building->BuildingId = 1;
        manager->Buildings->Add(building);
        managerObject.Activate();
        manager->InitBuildings();
        return building;
    }
    // The one enemy a plain spawner launches from the prefab at that angle and the arrival radius.
    ScriptRef<EnemyBehavior_Modules> Launch(GameObject& prefab, float angle) {
        spawner = world.Spawner<Game::EnemySpawner_Plain>("Spawner", ScriptRef<Game::EnemyBehavior>(EnemyOf(prefab)), 1, 0.0f);
        spawner->baseAngle = angle;
        spawner->baseRadius = 60.0f;
        spawner->Activate(0, 0);
        return as_cast<EnemyBehavior_Modules>(spawner->liveEnemies->get_Item(0));
    }
    // Frames with the spawner ticking its enemies, recording each new state of the enemy's machine,
    // until `done` or `seconds` of game time have passed.
    States Run(const ScriptRef<EnemyBehavior_Modules>& enemy, float seconds, const std::function<bool()>& done = nullptr) {
        States seen;
        State last = enemy->fsm->state;
        const float end = world.Now() + seconds;
        while (world.Now() < end && !(done && done())) {
            world.Frames(1);
            spawner->Update();
            if (enemy->fsm->state != last) seen.push_back(last = enemy->fsm->state);
        }
        return seen;
    }
    template <class M> static ScriptRef<M> ModuleOf(const ScriptRef<EnemyBehavior_Modules>& enemy) {
        for (int32_t i = 0; i < enemy->modules->GetLength(); ++i)
            if (ScriptRef<M> module = as_cast<M>(enemy->modules->Get(i))) return module;
        return nullptr;
    }
    float Radius(const ScriptRef<EnemyBehavior_Modules>& enemy) { return enemy->get_transform()->get_localPosition().get_magnitude(); }

    // Destroyed after the scene, whose clones use the prefabs' scripts.
    BuildObjects objects;
    BuildObjectTable table;
    BuildScripts scripts{objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID};
    SceneBuild prefabs{objects, table, scripts, 0, LevelSharedAssetsFileName(0), kModuleGroupPathID + kBattleGroupPrefabOffset};
    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
    BattleAssets assets;
    ScriptRef<WaveListener> listener;
    GameObject* shot = nullptr;
    GameObject* bomb = nullptr;
    BattleModuleEnemies made;
    ScriptRef<Game::EnemySpawner> spawner;
    ScriptRef<OrvexEngine::GameObject> buildings;
};

TEST_F(BuiltBattleContentTest, EveryModuleReadsBackTheTuningTheBuilderWroteIntoTheTable) {
    ScriptRef<EnemyBehavior_Modules> gunner = Launch(*made.gunner, 0.0f);
    ASSERT_TRUE(gunner);
    for (int32_t i = 0; i < gunner->modules->GetLength(); ++i) {
        const ScriptRef<Game::EnemyModule> module = gunner->modules->Get(i);
        const ScriptRef<System::Hashtable> table = gunner->ParametersOf(i);
        ASSERT_TRUE(module->parameters) << i;
        EXPECT_EQ(module->parameters->get_Count(), table->get_Count()) << i;
    }
    // The wave reads its amplitudes scaled from the table and writes them back as read.
    const ScriptRef<Game::WavingAimModule> wave = ModuleOf<Game::WavingAimModule>(gunner);
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->radiusAmplitude, 0.05f);
    EXPECT_FLOAT_EQ(wave->speedAmplitude, 20.0f);
    EXPECT_FLOAT_EQ(wave->phaseTime, 18.0f);
    const ScriptRef<Game::BoneVolleyModule> bursts = ModuleOf<Game::BoneVolleyModule>(gunner);
    ASSERT_TRUE(bursts);
    EXPECT_TRUE(bursts->allowOverlap);
    EXPECT_FLOAT_EQ(bursts->shotInterval, 2.0f);
    EXPECT_EQ(bursts->burstPrefab.Get(), OrvexTest::StepPaths::Managed(*shot).Get());

    ScriptRef<EnemyBehavior_Modules> seeker = EnemyOf(*made.seeker);
    const ScriptRef<Game::ClimbAwayModule> climb = ModuleOf<Game::ClimbAwayModule>(seeker);
    ASSERT_TRUE(climb);
    int32_t climbIndex = 0;
    while (seeker->modules->Get(climbIndex).Get() != ScriptRef<Game::EnemyModule>(climb).Get()) ++climbIndex;
    const ScriptRef<System::Hashtable> table = seeker->ParametersOf(climbIndex);
    EXPECT_EQ(table->get_Count(), 2);
    std::vector<float> values;
    for (const System::DictionaryEntry entry : *table) values.push_back(Unbox<float>(entry.Value));
    EXPECT_EQ(values, (std::vector<float>{8.0f, 70.0f}));   // the climb's rate, then its radius
}

TEST_F(BuiltBattleContentTest, AnOrbiterOrbitsDownToItsRadiusThenFiresAnAimedShotOnEachPulse) {
    ScriptRef<EnemyBehavior_Modules> orbiter = Launch(*made.orbiter, 30.0f);
    ASSERT_TRUE(orbiter);
    const States arrival = Run(orbiter, 15.0f, [&] { return orbiter->fsm->state == State::Engaged; });
    EXPECT_EQ(arrival, (States{State::Engaged}));
    EXPECT_NEAR(Radius(orbiter), 40.0f, 0.2f);
    // It went round on its way down.
    EXPECT_GT(std::fabs(Game::EnemyBehavior::AngleDelta(30.0f, orbiter->orientation.get_eulerAngles().z)), 30.0f);
    const int32_t before = world.SpawnedNamed("EnemyShot");
    const States attacks = Run(orbiter, 7.0f);
    EXPECT_GE(world.SpawnedNamed("EnemyShot") - before, 2);
    ASSERT_GE(attacks.size(), 4u);
    EXPECT_EQ(States(attacks.begin(), attacks.begin() + 4), (States{State::Aiming, State::Engaged, State::Aiming, State::Engaged}));
    EXPECT_NEAR(Radius(orbiter), 40.0f, 0.2f);
}

TEST_F(BuiltBattleContentTest, ASeekerPullsABuildingsBlockUpAndClimbsAwayWithIt) {
    ScriptRef<Game::Building> building = Buildings(90.0f);
    ASSERT_TRUE(building->HasBlocks());
    const ScriptRef<Game::BuildingBlock> block = building->Blocks->get_Item(0);
    ScriptRef<EnemyBehavior_Modules> seeker = Launch(*made.seeker, 100.0f);
    ASSERT_TRUE(seeker);
    const States states = Run(seeker, 30.0f, [&] { return seeker->get_Dying(); });
    EXPECT_EQ(states, (States{State::Engaged, State::Seeking, State::Withdrawing}));
    EXPECT_TRUE(seeker->escaped);
    EXPECT_NEAR(Radius(seeker), 70.0f, 0.2f);
    // It took the block of the building it sought, and carried it off: the building has lost it.
    EXPECT_EQ(ModuleOf<Game::BuildingPullModule>(seeker)->targetBuilding.Get(), building.Get());
    EXPECT_TRUE(building->Claimed);
    EXPECT_FALSE(building->get_HeldBlock());
    EXPECT_FALSE(building->Blocks->Contains(block));
    EXPECT_FALSE(block->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(block->Present);
    EXPECT_EQ(WaveListener::Count("EnemyKilled"), 0);
    world.Frames(30);
    EXPECT_FALSE(world.gamePool->IsSpawned(seeker->get_transform()));
}

TEST_F(BuiltBattleContentTest, ASeekerShotDuringItsPullGivesTheBlockBack) {
    ScriptRef<Game::Building> building = Buildings(90.0f);
    const ScriptRef<Game::BuildingBlock> block = building->Blocks->get_Item(0);
    ScriptRef<EnemyBehavior_Modules> seeker = Launch(*made.seeker, 100.0f);
    ASSERT_TRUE(seeker);
    Run(seeker, 20.0f, [&] { return seeker->fsm->state == State::Seeking; });
    ASSERT_EQ(seeker->fsm->state, State::Seeking);
    world.Frames(30);
    EXPECT_FALSE(block->Present);
    world.Shoot(ScriptRef<Game::EnemyBehavior>(seeker), 10.0f);
    EXPECT_EQ(seeker->fsm->state, State::Destroyed);
    EXPECT_FALSE(building->get_HeldBlock());
    EXPECT_TRUE(block->Present);   // falling home
    EXPECT_FALSE(ModuleOf<Game::BuildingPullModule>(seeker)->initialized);
}

// The pool hands an escaped seeker's instance to the next seeker, whose spawn first stops the
// modules the last life left running: its hold still had the block it carried off, and reported it
// lost a second time.
TEST_F(BuiltBattleContentTest, ABlockASeekerCarriedOffIsLostOnceThoughThePoolSpawnsTheSeekerAgain) {
    Buildings(90.0f);
    const ScriptRef<OrvexTest::BlockLossRecorder> losses = New<OrvexTest::BlockLossRecorder>();
    losses->Listen();
    ScriptRef<EnemyBehavior_Modules> seeker = Launch(*made.seeker, 100.0f);
    ASSERT_TRUE(seeker);
    Run(seeker, 30.0f, [&] { return seeker->get_Dying(); });
    ASSERT_TRUE(seeker->escaped);
    EXPECT_EQ(losses->lost, 1);
    world.Frames(30);   // back in the pool
    const ScriptRef<EnemyBehavior_Modules> next = Launch(*made.seeker, 100.0f);
    ASSERT_EQ(next.Get(), seeker.Get());
    Run(next, 2.0f);
    EXPECT_EQ(losses->lost, 1);
    losses->Stop();
}

TEST_F(BuiltBattleContentTest, AGunnerWavesAtItsRadiusFiringBurstsThenLeavesWithItsReward) {
    ScriptRef<EnemyBehavior_Modules> gunner = Launch(*made.gunner, 200.0f);
    ASSERT_TRUE(gunner);
    const States arrival = Run(gunner, 15.0f, [&] { return gunner->fsm->state == State::Engaged; });
    EXPECT_EQ(arrival, (States{State::Engaged}));
    EXPECT_NEAR(Radius(gunner), 45.0f, 0.2f);
    // About the same angle on arrival: the drop does not orbit (the wave may take its first step
    // in the frame of the arrival).
    EXPECT_LT(std::fabs(Game::EnemyBehavior::AngleDelta(200.0f, gunner->orientation.get_eulerAngles().z)), 1.0f);
    const int32_t before = world.SpawnedNamed("EnemyShot");
    WaveListener::Take();
    const States rest = Run(gunner, 25.0f, [&] { return gunner->get_Dying(); });
    EXPECT_EQ(rest, (States{State::Withdrawing}));
    EXPECT_TRUE(gunner->get_Dying());
    EXPECT_FALSE(gunner->escaped);
    // Two muzzles a burst, a burst every few seconds for the 18 seconds of its wave.
    const int32_t shots = world.SpawnedNamed("EnemyShot") - before;
    EXPECT_GE(shots, 6);
    EXPECT_LE(shots, 20);
    EXPECT_EQ(WaveListener::Count("EnemyKilled"), 1);
    EXPECT_FLOAT_EQ(gunner->get_transform()->get_localScale().x, 1.0f);   // shaken as it left, not swollen
    // Its next life, from the pool, starts at its own size.
    world.Frames(30);
    ASSERT_FALSE(world.gamePool->IsSpawned(gunner->get_transform()));
    const ScriptRef<EnemyBehavior_Modules> next = Launch(*made.gunner, 0.0f);
    ASSERT_EQ(next.Get(), gunner.Get());
    EXPECT_FLOAT_EQ(next->get_transform()->get_localScale().x, 1.0f);
    EXPECT_EQ(next->fsm->state, State::Initial);
    // And waves its full time again: the last life's spent phase is not carried over.
    EXPECT_EQ(Run(next, 15.0f), (States{State::Engaged}));
}

// The battle controller where the vehicle would carry it: on the surface at that orbit angle.
void PlaceBattle(float angle) {
    const float radians = angle * 3.14159265f / 180.0f;
    Game::BattleController::instance->get_transform()->set_position({-kSurface * std::sin(radians), kSurface * std::cos(radians), 0.0f});
}

// The curving shells out in the world that no pool made: the barrels' copies, the prefab aside.
std::vector<ScriptRef<OrvexEngine::GameObject>> MadeShells(const ScriptRef<OrvexEngine::GameObject>& prefab) {
    ScriptRef<ScriptArray> live = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<Game::EnemyShotB>());
    std::vector<ScriptRef<OrvexEngine::GameObject>> made;
    for (int32_t i = 0; i < live->GetLength(); ++i) {
        ScriptRef<OrvexEngine::GameObject> shell = ScriptRef<Game::EnemyShotB>::FromObject(live->GetReference(i).Object())->get_gameObject();
        if (shell.Get() != prefab.Get()) made.push_back(shell);
    }
    return made;
}

TEST_F(BuiltBattleContentTest, ABarrelerFiresItsBarrelsInTurnAndAnAimedShotAsTheVehiclePassesUnderIt) {
    PlaceBattle(90.0f);
    ScriptRef<EnemyBehavior_Modules> barreler = Launch(*made.barreler, 0.0f);
    ASSERT_TRUE(barreler);
    EXPECT_EQ(Run(barreler, 15.0f, [&] { return barreler->fsm->state == State::Engaged; }), (States{State::Engaged}));
    EXPECT_NEAR(Radius(barreler), 44.0f, 0.3f);
    EXPECT_LT(std::fabs(Game::EnemyBehavior::AngleDelta(0.0f, barreler->orientation.get_eulerAngles().z)), 0.01f);
    const ScriptRef<OrvexEngine::GameObject> bombPrefab = OrvexTest::StepPaths::Managed(*bomb);
    // Away from the vehicle it only fires its barrels: the first shell a quarter second in, then
    // one every 2.5 s.
    EXPECT_EQ(Run(barreler, 5.5f), States{});
    EXPECT_EQ(MadeShells(bombPrefab).size(), 3u);
    // Over the vehicle it aims: one shot down its roll, then it waits before aiming again.
    PlaceBattle(3.0f);
    const int32_t aimedBefore = world.SpawnedNamed("EnemyShot");
    EXPECT_EQ(Run(barreler, 2.0f), (States{State::Aiming, State::Engaged}));
    EXPECT_EQ(world.SpawnedNamed("EnemyShot") - aimedBefore, 1);
    // Shot down, its barrels fall silent.
    world.Shoot(ScriptRef<Game::EnemyBehavior>(barreler), 10.0f);
    ASSERT_EQ(barreler->fsm->state, State::Destroyed);
    const size_t shells = MadeShells(bombPrefab).size();
    world.Frames(400);
    EXPECT_EQ(MadeShells(bombPrefab).size(), shells);
    // With no ground here they would fly on: they go with the test.
    for (const ScriptRef<OrvexEngine::GameObject>& shell : MadeShells(bombPrefab)) OrvexEngine::Object::DestroyImmediate(shell);
}

TEST_F(BuiltBattleContentTest, AGunnerLinedUpWithTheVehicleFiresAnAimedShotBetweenItsBursts) {
    PlaceBattle(0.0f);
    ScriptRef<EnemyBehavior_Modules> gunner = Launch(*made.gunner, 0.0f);
    ASSERT_TRUE(gunner);
    Run(gunner, 15.0f, [&] { return gunner->fsm->state == State::Engaged; });
    ASSERT_EQ(gunner->fsm->state, State::Engaged);
    // It looks only once its aim delay is over.
    const int32_t before = world.SpawnedNamed("EnemyShot");
    const float engaged = world.Now();
    const States aimed = Run(gunner, 8.0f, [&] { return gunner->fsm->state == State::Aiming; });
    EXPECT_EQ(aimed, (States{State::Aiming}));
    EXPECT_GE(world.Now() - engaged, 2.5f);
    // The shot ends the aim; the wave goes on where it was.
    EXPECT_EQ(Run(gunner, 0.5f), (States{State::Engaged}));
    EXPECT_GE(world.SpawnedNamed("EnemyShot") - before, 1);
    EXPECT_TRUE(ModuleOf<Game::WavingAimModule>(gunner)->initialized);
    EXPECT_TRUE(ModuleOf<Game::BoneVolleyModule>(gunner)->initialized);
}

TEST_F(BuiltBattleContentTest, ALifterDrawsABlockUpAtItsPullSpeedAndHoldsItUntilShotDown) {
    ScriptRef<Game::Building> building = Buildings(90.0f);
    const ScriptRef<Game::BuildingBlock> block = building->Blocks->get_Item(0);
    ScriptRef<EnemyBehavior_Modules> lifter = Launch(*made.lifter, 0.0f);
    ASSERT_TRUE(lifter);
    EXPECT_EQ(Run(lifter, 30.0f, [&] { return lifter->fsm->state == State::Seeking; }), (States{State::Engaged, State::Seeking}));
    const ScriptRef<Game::BuildingPullModule> pull = ModuleOf<Game::BuildingPullModule>(lifter);
    ASSERT_TRUE(pull);
    EXPECT_EQ(pull->targetBuilding.Get(), building.Get());
    // The pull takes as long as the way up at the pull speed.
    const float pullStart = world.Now();
    Run(lifter, 20.0f, [&] { return lifter->fsm->state == State::Withdrawing; });
    ASSERT_EQ(lifter->fsm->state, State::Withdrawing);
    EXPECT_NEAR(world.Now() - pullStart, pull->travelTime, 0.1f);
    EXPECT_GT(pull->travelTime, 1.0f);
    // It hovers with the block and stays.
    EXPECT_EQ(Run(lifter, 8.0f), States{});
    EXPECT_FALSE(lifter->get_Dying());
    EXPECT_NEAR(Radius(lifter), 38.0f, 0.2f);
    EXPECT_FALSE(block->Present);
    world.Shoot(ScriptRef<Game::EnemyBehavior>(lifter), 10.0f);
    EXPECT_EQ(lifter->fsm->state, State::Destroyed);
    EXPECT_TRUE(block->Present);   // falling home
}

// One building and a lifter after another, each shot down at a later step: on its way, drawing
// the block up, hovering with it. The building a lifter claimed stayed claimed once it was down,
// so no later enemy, the hatch boss among them, could choose it again.
TEST_F(BuiltBattleContentTest, TheBuildingAShotDownLifterWasAfterIsTheNextLiftersToTake) {
    ScriptRef<Game::Building> building = Buildings(90.0f);
    const ScriptRef<Game::BuildingBlock> block = building->Blocks->get_Item(0);
    for (const State shotIn : {State::Engaged, State::Seeking, State::Withdrawing}) {
        ScriptRef<EnemyBehavior_Modules> lifter = Launch(*made.lifter, 0.0f);
        ASSERT_TRUE(lifter);
        const ScriptRef<Game::BuildingSeekModule> seek = ModuleOf<Game::BuildingSeekModule>(lifter);
        ASSERT_TRUE(seek);
        Run(lifter, 40.0f, [&] { return lifter->fsm->state == shotIn && Game::IsLive(seek->seekTarget); });
        ASSERT_EQ(lifter->fsm->state, shotIn);
        ASSERT_EQ(seek->seekTarget.Get(), building.Get()) << static_cast<int>(shotIn);
        EXPECT_TRUE(building->Claimed);
        if (shotIn == State::Withdrawing) {
            EXPECT_FALSE(block->Present);
        }
        world.Shoot(ScriptRef<Game::EnemyBehavior>(lifter), 10.0f);
        EXPECT_EQ(lifter->fsm->state, State::Destroyed);
        EXPECT_FALSE(building->Claimed) << static_cast<int>(shotIn);
        world.Frames(60);   // the block falls home
        EXPECT_TRUE(building->Blocks->Contains(block));
        EXPECT_EQ(building->BlockCount, 1);
    }
}

TEST_F(BuiltBattleContentTest, AFollowerShadowsTheVehiclesMovesThenOnlyItsHeightAndLeaves) {
    PlaceBattle(0.0f);
    ScriptRef<EnemyBehavior_Modules> follower = Launch(*made.follower, 20.0f);
    ASSERT_TRUE(follower);
    Run(follower, 15.0f, [&] { return follower->fsm->state == State::Engaged; });
    ASSERT_EQ(follower->fsm->state, State::Engaged);
    world.Frames(2);
    const float angle = follower->orientation.get_eulerAngles().z, radius = follower->moduleRadius;
    EXPECT_NEAR(Game::EnemyBehavior::AngleDelta(20.0f, angle), 0.0f, 0.01f);   // no jump as it starts following
    // A move of the vehicle across the view turns it twice as many degrees; a rise lifts it as much.
    const ScriptRef<OrvexEngine::Transform> battle = Game::BattleController::instance->get_transform();
    battle->set_position(battle->get_position() + OrvexEngine::Vector3(1.5f, 0.5f, 0.0f));
    world.Frames(1);
    EXPECT_NEAR(std::fabs(Game::EnemyBehavior::AngleDelta(angle, follower->orientation.get_eulerAngles().z)), 3.0f, 0.01f);
    EXPECT_NEAR(follower->moduleRadius, radius + 0.5f, 1e-3f);
    // Its time up, it follows the height only, then swells and leaves.
    Run(follower, 20.0f, [&] { return follower->fsm->state == State::Withdrawing; });
    ASSERT_EQ(follower->fsm->state, State::Withdrawing);
    const float leavingAngle = follower->orientation.get_eulerAngles().z, leavingRadius = follower->moduleRadius;
    battle->set_position(battle->get_position() + OrvexEngine::Vector3(-1.5f, -0.5f, 0.0f));
    world.Frames(1);
    EXPECT_NEAR(Game::EnemyBehavior::AngleDelta(leavingAngle, follower->orientation.get_eulerAngles().z), 0.0f, 0.01f);
    EXPECT_NEAR(follower->moduleRadius, leavingRadius - 0.5f, 1e-3f);
    Run(follower, 3.0f, [&] { return follower->get_Dying(); });
    EXPECT_TRUE(follower->get_Dying());
}

// Playing and not told to stop: a stopped glow's last sparks may still be dying out.
bool Emitting(const ScriptRef<OrvexEngine::ParticleSystem>& system) {
    const auto* native = system ? static_cast<ParticleSystem*>(Object::IDToPointer(system->GetInstanceID())) : nullptr;
    return native != nullptr && native->GetState().playing && !native->GetState().stopEmitting;
}

TEST_F(BuiltBattleContentTest, BuildingsStandAtTheirPivotsAnglesAndGlowNormallyUntilAnEnemyClaimsThem) {
    AddBlockPool();
    GameObject* built = AddBuildings(prefabs, assets, 30.0f);
    ASSERT_NE(built, nullptr);
    buildings = as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(SceneBuild::Handle<OrvexEngine::GameObject>(*built)));
    ASSERT_TRUE(buildings);
    const ScriptRef<Game::BuildingManager> manager = buildings->GetComponent<Game::BuildingManager>();
    ASSERT_TRUE(manager);
    manager->InitBuildings();
    ASSERT_EQ(manager->Buildings->get_Count(), 2);
    const float angles[] = {60.0f, 240.0f};
    for (int32_t i = 0; i < 2; ++i) {
        const ScriptRef<Game::Building> building = manager->Buildings->get_Item(i);
        EXPECT_NEAR(building->get_Angle(), angles[i], 1e-3f) << i;
        // Where an enemy at that orbit angle passes over it.
        const OrvexEngine::Vector3 at = building->get_transform()->get_position();
        EXPECT_NEAR(std::atan2(-at.x, at.y) * 180.0f / 3.14159265f, Game::EnemyBehavior::AngleDelta(0.0f, angles[i]), 1e-2f) << i;
        EXPECT_TRUE(building->HasBlocks()) << i;
        ASSERT_TRUE(Game::IsLive(building->Fx)) << i;
        EXPECT_TRUE(Emitting(building->Fx->NormalEffect)) << i;
        EXPECT_FALSE(Emitting(building->Fx->AlertEffect)) << i;
    }
    // The nearest building ahead of an enemy at 10 degrees, claimed for it, sounds the alert.
    const ScriptRef<Game::Building> claimed = manager->SelectTargetAt(10.0f, 1.0f);
    ASSERT_EQ(claimed.Get(), manager->Buildings->get_Item(0).Get());
    claimed->RaiseAlert();
    EXPECT_TRUE(Emitting(claimed->Fx->AlertEffect));
    EXPECT_FALSE(Emitting(claimed->Fx->NormalEffect));
    claimed->ClearClaim();
    EXPECT_TRUE(Emitting(claimed->Fx->NormalEffect));
    EXPECT_FALSE(Emitting(claimed->Fx->AlertEffect));
}

}}  // namespace ::ORVEX_FILE_ID
