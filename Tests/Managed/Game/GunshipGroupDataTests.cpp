// The gunship group's prefabs as the data builder writes them, loaded back from the built folder
// into a battle world: the hatch boss's six hatches leave it for the game pool, stand round the
// planet and register with it as they start; its state machine shows it to the player's heading,
// spins its reel and opens its puzzle, and the hatch hits solve it and open the boss to one costly
// shot a round until it dies and its hatches go back to the pool; the gunship, spawned from the game pool, absorbs hits on its shield until it breaks and fires its volleys from
// its pods; with the game's physics its shield stops the blaster's shots until it breaks, and the
// solved hatch boss's standing shield takes the first shot without passing it on to the boss; the
// gunship and the lone hatch come out of a spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/StraightProjectile.h"
#include "Managed/Game/CollisionRelay.h"
#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/EnemyBehavior_Gunship.h"
#include "Managed/Game/EnemyBehavior_Hatch.h"
#include "Managed/Game/EnemyBehavior_HatchBoss.h"
#include "Managed/Game/EnemyShield.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MajorWave_Boss.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/KeyDisplayMarker.h"
#include "Managed/Game/ProjectileBlocker.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/Game/ReadFileCleanup.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleGunship.h"
#include "Tools/DataBuilder/BattleShooters.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BattlePrefabs.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using OrvexTest::StepPaths;

// Where the test's build puts the battle's assets, its sounds and the game's prefabs the group
// refers to; the group keeps its own base. Each range is wider than what it holds.
constexpr int kAssetsPathID = 5000;
constexpr int kSoundsPathID = 6000;
constexpr int kGamePrefabsPathID = 10000;
const std::string kShared = LevelSharedAssetsFileName(0);

int PathIDOf(const BuildObjectTable& table, Object* object) {
    const BuildLocation* location = object != nullptr ? table.Find(object->GetInstanceID()) : nullptr;
    return location != nullptr ? location->pathID : 0;
}

// The battle's assets and base prefabs and the gunship group, built once into a folder of its own.
struct GroupBuild {
    OrvexTest::TemporaryFolder folder;
    int bossPathID = 0;
    int gunshipPathID = 0;
    int hatchPathID = 0;
    int blasterShotPathID = 0;
    std::vector<std::string> buildLog;
    bool built = false;
    GroupBuild() {
        OrvexTest::LogCapture log;
        BuildObjects objects;
        built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [&](BuildObjectTable& table) {
            BuildScripts scripts(objects, table, kShared, kExtraAssetPathID);
            Shader* diffuse = FindDiffuse(table);
            ResetTagsAndLayers();
            if (diffuse == nullptr || !RegisterGameTagsAndLayers()) return false;
            const BattleAssets assets = MakeBattleAssets(objects, *diffuse);
            SceneBuild game(objects, table, scripts, 0, kShared, kGamePrefabsPathID);
            BattlePrefabs prefabs;
            if (!table.AssignConsecutive(assets.All(), kShared, kAssetsPathID) ||
                !table.AssignConsecutive(assets.sounds.All(), kShared, kSoundsPathID) ||
                !table.AssignConsecutive(assets.models.All(), kShared, kModelGroupPathID) || !AddBattlePrefabs(game, assets, prefabs) ||
                !game.Finish() || !AddBattleShooters(objects, table, scripts, assets, prefabs.shooters) ||
                !AddBattleGunship(objects, table, scripts, assets, *prefabs.enemyShot, prefabs.shooters.shots, prefabs.effects, prefabs.gunship))
                return false;
            bossPathID = PathIDOf(table, prefabs.gunship.hatches.boss);
            gunshipPathID = PathIDOf(table, prefabs.gunship.gunship);
            hatchPathID = PathIDOf(table, prefabs.gunship.hatches.hatch);
            blasterShotPathID = PathIDOf(table, prefabs.blasterShot);
            return true;
        });
        for (const auto& message : log.Get()) buildLog.push_back(message.message);
        ResetTagsAndLayers();
    }
};

const GroupBuild& Built() {
    static const GroupBuild build;
    return build;
}

// The build's shared assets read through a persistent manager of the test's, with the world still
// as they load, so that only the copies made from them run; everything read goes with it.
class BuiltPrefabs {
public:
    BuiltPrefabs() {
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kShared, Built().folder.Join("Data/") + kShared);
    }
    ~BuiltPrefabs() {
        OrvexTest::DestroyObjectsReadFrom({kShared});
        DestroyPersistentManager();
    }
    BuiltPrefabs(const BuiltPrefabs&) = delete;
    BuiltPrefabs& operator=(const BuiltPrefabs&) = delete;

    static ScriptRef<OrvexEngine::GameObject> Load(int pathID) {
        const bool playing = IsWorldPlaying();
        SetIsWorldPlaying(false);
        Object* loaded = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kShared, pathID));
        SetIsWorldPlaying(playing);
        return loaded != nullptr && loaded->GetClassID() == kClassGameObject ? StepPaths::Managed(*static_cast<GameObject*>(loaded))
                                                                              : nullptr;
    }
};

class GunshipGroupDataTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(build.built) << (build.buildLog.empty() ? "" : build.buildLog.front());
        for (const std::string& message : build.buildLog) ADD_FAILURE() << message;
    }
    void TearDown() override { BattleController::instance = nullptr; }

    ScriptRef<OrvexEngine::Collider> Shot() {
        GameObject& object = scene.Make("shot");
        ScriptRef<OrvexEngine::GameObject> shot = StepPaths::Managed(object);
        shot->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));
        world.Add<AddoProjectile>(object);
        return shot->AddComponent<OrvexEngine::SphereCollider>();
    }
    // A player shot entering the trigger on that object, as the physics step reports it.
    void ShootInto(const ScriptRef<OrvexEngine::GameObject>& target) {
        target->SendMessage("OnTriggerEnter"_s, Shot(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
    // A player shot colliding with the shield plate, as the physics step reports it.
    void CollideWith(const ScriptRef<CollisionRelay>& plate) {
        ScriptRef<OrvexEngine::Collision> collision = New<OrvexEngine::Collision>();
        collision->m_Collider = Shot();
        plate->get_gameObject()->SendMessage("OnCollisionEnter"_s, collision, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
    // A gunship out of the game pool, set off on the planet at the angle.
    ScriptRef<EnemyBehavior_Gunship> PooledGunship(const ScriptRef<OrvexEngine::GameObject>& prefab, float angle) {
        const ScriptRef<OrvexEngine::Transform> instance = world.gamePool->Spawn(prefab->get_transform(), Vector3{}, Quaternion::get_identity());
        const ScriptRef<EnemyBehavior_Gunship> ship = instance ? instance->GetComponent<EnemyBehavior_Gunship>() : nullptr;
        if (ship) ship->Spawn(0, nullptr, angle, 66.0f, 1, 0, "Gunships"_s, false);
        return ship;
    }
    // The built boss prefab, with the battle's game pool holding the lone hatch, under which it
    // adopts the boss's hatches; none when the build's prefabs do not load.
    ScriptRef<OrvexEngine::GameObject> BossOverHatchPool() {
        const ScriptRef<OrvexEngine::GameObject> prefab = BuiltPrefabs::Load(Built().bossPathID);
        const ScriptRef<OrvexEngine::GameObject> lone = BuiltPrefabs::Load(Built().hatchPathID);
        if (!prefab || !lone) return nullptr;
        world.gamePool->CreatePrefabPool(New<Plugins::PrefabPool>(lone->get_transform()));
        return prefab;
    }
    // A boss wave of the prefab at the angle, as the second planet's last wave brings it, begun as
    // the director's only wave.
    ScriptRef<MajorWave_Boss> BeginBossWave(const ScriptRef<OrvexEngine::GameObject>& prefab, float angle) {
        const ScriptRef<MajorWave_Boss> wave = world.Add<MajorWave_Boss>(scene.Make("BossWave"));
        wave->bossPrefab = prefab;
        wave->bossAngle = angle;
        world.director->waves->Clear();
        world.director->waves->Add(ScriptRef<MajorWaveBase>(wave));
        world.director->waveIndex = -1;
        world.director->StartNextWave();
        return wave;
    }
    // The battle controller's transform: the player's heading, which the boss waits for.
    ScriptRef<OrvexEngine::Transform> BattleHeading() {
        GameObject& battleObject = scene.Make("Battle");
        world.Add<BattleController>(battleObject);
        return StepPaths::Managed(battleObject)->get_transform();
    }
    template <class T> int32_t PooledWith() {
        int32_t found = 0;
        for (int32_t i = 0; i < world.gamePool->get_Count(); ++i)
            if (world.gamePool->get_Item(i)->GetComponent<T>()) ++found;
        return found;
    }
    static bool Dark(const ScriptRef<KeyDisplayMarker>& lamp) { return lamp->lampMaterial->GetColor("_Color"_s).r == 0.0f; }

    // Built before the world registers its tags: the build sets the project's own.
    const GroupBuild& build = Built();
    BuiltPrefabs built;
    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
};

TEST_F(GunshipGroupDataTest, TheBuiltHatchBossFightsThroughItsStateMachineUntilItDiesAndItsHatchesGoBackToThePool) {
    const ScriptRef<OrvexEngine::GameObject> prefab = BossOverHatchPool();
    ASSERT_TRUE(prefab);
    // First away from it.
    const ScriptRef<OrvexEngine::Transform> heading = BattleHeading();
    heading->set_rotation(Quaternion::Euler(0.0f, 0.0f, 200.0f));
    const ScriptRef<MajorWave_Boss> wave = BeginBossWave(prefab, 30.0f);
    const ScriptRef<EnemyBehavior_HatchBoss> boss = as_cast<EnemyBehavior_HatchBoss>(wave->boss);
    ASSERT_TRUE(boss);
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Frames(1);
            world.director->ContinueWave();
        }
    };
    const auto hullShown = [&] { return boss->hullRenderers->get_Item(0)->get_enabled(); };
    play(60);
    ASSERT_EQ(boss->hatches->get_Count(), EnemyBehavior_HatchBoss::kHatchCount);
    EXPECT_EQ(PooledWith<EnemyBehavior_Hatch>(), EnemyBehavior_HatchBoss::kHatchCount);
    // Spread round the planet in sevenths from the boss's angle, none where the boss is.
    for (int32_t i = 0; i < boss->hatches->get_Count(); ++i) {
        const ScriptRef<EnemyBehavior_Hatch> hatch = boss->hatches->get_Item(i);
        const float angle = float(i + 1) * 360.0f / 7.0f + 30.0f;
        EXPECT_NEAR(hatch->orientation.get_eulerAngles().z, angle, 1e-2f) << i;
        EXPECT_EQ(hatch->get_transform()->get_parent(), world.gamePool->get_transform()) << i;
        const Vector3 at = hatch->get_transform()->get_position();
        const float radians = angle * 3.14159265f / 180.0f;
        EXPECT_NEAR(at.x, -std::sin(radians) * hatch->radius, 1e-3f) << i;
        EXPECT_NEAR(at.y, std::cos(radians) * hatch->radius, 1e-3f) << i;
        EXPECT_LT(hatch->radius, boss->radius) << i;
        EXPECT_FALSE(hatch->hitTrigger->get_collider()->get_enabled());
    }
    // Hidden, shielded and still while the player looks away.
    EXPECT_FALSE(hullShown());
    EXPECT_TRUE(boss->firstBlocker->blocking);
    EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Initial);
    const float health = boss->health;
    ASSERT_EQ(health, 2.0f);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        // Faced, it shows itself, then spins its reel and drags a building while it runs.
        heading->set_rotation(Quaternion::Euler(0.0f, 0.0f, 50.0f));
        play(200);
        EXPECT_TRUE(hullShown());
        EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Seeking);
        play(200);
        EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Aiming);
        // The reel stops on a key below three quarters, which the puzzle takes, the blockers switch
        // and the hatches open.
        play(330);
        EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Engaged);
        EXPECT_TRUE(boss->keyOffset.x == 0.0f || boss->keyOffset.x == 0.25f || boss->keyOffset.x == 0.5f) << boss->keyOffset.x;
        EXPECT_FLOAT_EQ(boss->puzzleKey, boss->keyOffset.x);
        EXPECT_FLOAT_EQ(boss->keyMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).x, boss->keyOffset.x);
        EXPECT_FALSE(boss->firstBlocker->blocking);
        EXPECT_TRUE(boss->secondBlocker->blocking);
        std::vector<ScriptRef<EnemyBehavior_Hatch>> keyed, decoys;
        for (int32_t i = 0; i < boss->hatches->get_Count(); ++i) {
            const ScriptRef<EnemyBehavior_Hatch> hatch = boss->hatches->get_Item(i);
            EXPECT_TRUE(hatch->hitTrigger->get_collider()->get_enabled()) << i;
            (hatch->get_Key() == boss->puzzleKey ? keyed : decoys).push_back(hatch);
        }
        ASSERT_GE(keyed.size(), 3u);
        EXPECT_FALSE(Dark(boss->keyDisplay1));

        // A shot before the puzzle is solved changes nothing; a decoy's hit only marks it wrong.
        ShootInto(boss->get_gameObject());
        EXPECT_FLOAT_EQ(boss->health, health - float(round));
        if (!decoys.empty()) {
            ShootInto(decoys.front()->hitTrigger->get_gameObject());
            EXPECT_EQ(boss->matches, 0);
            EXPECT_FLOAT_EQ(decoys.front()->keyMarker->CurrentValue(), EnemyBehavior_Hatch::kWrongMark);
        }
        for (int i = 0; i < 3; ++i) {
            ShootInto(keyed[size_t(i)]->hitTrigger->get_gameObject());
            EXPECT_EQ(boss->matches, i + 1);
            EXPECT_FALSE(keyed[size_t(i)]->hitTrigger->get_collider()->get_enabled());   // one hit per opening
        }
        EXPECT_TRUE(Dark(boss->keyDisplay1) && Dark(boss->keyDisplay2) && Dark(boss->keyDisplay3));
        play(100);   // the lids close and the keys go back
        for (int32_t i = 0; i < boss->hatches->get_Count(); ++i) EXPECT_FLOAT_EQ(boss->hatches->get_Item(i)->get_Key(), EnemyBehavior_Hatch::kNoKey);
        // Its second shield takes the first shot and breaks; the next one costs the boss a point.
        ShootInto(boss->secondBlocker->get_gameObject());
        EXPECT_FALSE(boss->secondBlocker->blocking);
        ShootInto(boss->get_gameObject());
        EXPECT_FLOAT_EQ(boss->health, health - float(round + 1));
        EXPECT_EQ(boss->matches, 0);
        if (round == 0) {
            // Hurt, it hides and waits to be faced again.
            EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Initial);
            EXPECT_FALSE(hullShown());
            heading->set_rotation(Quaternion::Euler(0.0f, 0.0f, 200.0f));
            play(60);
            EXPECT_FALSE(hullShown());
        }
    }
    // Its last point gone, its hatches go back to the pool and it dies, which ends its wave.
    EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Destroyed);
    EXPECT_EQ(PooledWith<EnemyBehavior_Hatch>(), 0);
    EXPECT_EQ(boss->hatches->get_Count(), 0);
    EXPECT_TRUE(boss->get_Dead());
    play(60);
    EXPECT_FALSE(wave->boss);
    EXPECT_FALSE(IsLive(boss));
    EXPECT_FALSE(world.director->currentWave);
}

// Seeded fights of the built boss in any order of frames, turns of the player's heading, shots into
// its open hatches, its shields and itself, and capture holds and releases on it and its hatches:
// every puzzle opens all six hatches with its key on three or more, its dark lamps count its
// matches, only a shot after three matches costs it a point, and once every hold is let go a
// player who faces it and strikes its keyed hatches always brings it down.
TEST_F(GunshipGroupDataTest, TheBuiltHatchBossKeepsItsPuzzleThroughAnyOrderOfShotsTurnsAndHolds) {
    const ScriptRef<OrvexEngine::GameObject> prefab = BossOverHatchPool();
    ASSERT_TRUE(prefab);
    const ScriptRef<OrvexEngine::Transform> heading = BattleHeading();
    const auto holdOrRelease = [](const ScriptRef<EnemyBehavior>& enemy, bool hold) {
        enemy->get_gameObject()->SendMessage(hold ? "OnEffectHold"_s : "OnEffectResume"_s, nullptr,
                                             OrvexEngine::SendMessageOptions::DontRequireReceiver);
    };
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 pick(seed);
        OrvexEngine::Random::set_seed(int32_t(seed));
        heading->set_rotation(Quaternion::Euler(0.0f, 0.0f, 200.0f));
        const ScriptRef<MajorWave_Boss> wave = BeginBossWave(prefab, 30.0f);
        const ScriptRef<EnemyBehavior_HatchBoss> boss = as_cast<EnemyBehavior_HatchBoss>(wave->boss);
        ASSERT_TRUE(boss);
        const auto ended = [&] { return !wave->boss; };
        const auto play = [&](int frames) {
            for (int i = 0; i < frames && !ended(); ++i) {
                world.Frames(1);
                world.director->ContinueWave();
            }
        };
        const auto shootBoss = [&] {
            for (const ScriptRef<ProjectileBlocker>& shield : {boss->firstBlocker, boss->secondBlocker})
                if (shield->get_collider()->get_enabled()) return ShootInto(shield->get_gameObject());
            ShootInto(boss->get_gameObject());
        };
        const auto armed = [](const ScriptRef<EnemyBehavior_Hatch>& hatch) { return hatch->hitTrigger->get_collider()->get_enabled(); };
        play(30);
        ASSERT_EQ(boss->hatches->get_Count(), EnemyBehavior_HatchBoss::kHatchCount);
        float health = boss->health;
        EnemyFSM::FSMState state = boss->fsm->state;
        const int steps = 50 + int(pick() % 350);
        for (int step = 0; step < steps && !ended(); ++step) {
            const int matchesBefore = boss->matches;
            const int choice = int(pick() % 100);
            const int which = int(pick() % 7);
            const ScriptRef<EnemyBehavior_Hatch> hatch = boss->hatches->get_Count() > which % 6 ? boss->hatches->get_Item(which % 6) : nullptr;
            if (choice < 35) {
                play(int(pick() % 90) + 1);
            } else if (choice < 45) {
                heading->set_rotation(Quaternion::Euler(0.0f, 0.0f, pick() % 3 != 0 ? 30.0f + float(int(pick() % 50) - 25) : 200.0f));
            } else if (choice < 75) {
                // Two shots inside an armed trigger in one physics step both report their entry.
                const int shots = hatch && armed(hatch) ? 1 + int(pick() % 4 == 0) : 0;
                for (int shot = 0; shot < shots; ++shot) ShootInto(hatch->hitTrigger->get_gameObject());
            } else if (choice < 90) {
                shootBoss();
            } else if (choice < 95) {
                const ScriptRef<EnemyBehavior> held = which == 6 ? ScriptRef<EnemyBehavior>(boss) : ScriptRef<EnemyBehavior>(hatch);
                if (held) holdOrRelease(held, pick() % 2 == 0);
            } else {
                play(1);
            }
            if (ended()) break;
            SCOPED_TRACE("step " + std::to_string(step) + ", choice " + std::to_string(choice));
            ASSERT_GE(boss->matches, 0);
            ASSERT_LE(boss->matches, EnemyBehavior_HatchBoss::kMatchesToOpen);
            if (boss->health != health) {
                EXPECT_EQ(matchesBefore, EnemyBehavior_HatchBoss::kMatchesToOpen);
                EXPECT_FLOAT_EQ(health - boss->health, 1.0f);
                health = boss->health;
            }
            if (boss->fsm->state == EnemyFSM::FSMState::Engaged && state != EnemyFSM::FSMState::Engaged) {
                int keyed = 0;
                for (int32_t i = 0; i < boss->hatches->get_Count(); ++i) {
                    EXPECT_NE(boss->hatches->get_Item(i)->get_Key(), EnemyBehavior_Hatch::kNoKey) << i;
                    if (boss->hatches->get_Item(i)->get_Key() == boss->puzzleKey) ++keyed;
                }
                EXPECT_GE(keyed, EnemyBehavior_HatchBoss::kMatchesToOpen);
                EXPECT_EQ(boss->matches, 0);
            }
            if (boss->fsm->state == EnemyFSM::FSMState::Engaged) {
                EXPECT_EQ(int(Dark(boss->keyDisplay1)) + int(Dark(boss->keyDisplay2)) + int(Dark(boss->keyDisplay3)), boss->matches);
            }
            state = boss->fsm->state;
            if (HasFailure()) return;
        }
        // Every hold let go, the player faces the boss and strikes its puzzle's hatches, then it.
        if (!ended()) {
            holdOrRelease(ScriptRef<EnemyBehavior>(boss), false);
            for (int32_t i = 0; i < boss->hatches->get_Count(); ++i) holdOrRelease(ScriptRef<EnemyBehavior>(boss->hatches->get_Item(i)), false);
            heading->set_rotation(Quaternion::Euler(0.0f, 0.0f, 30.0f));
        }
        for (int frame = 0; frame < 6000 && !ended(); ++frame) {
            play(1);
            if (ended() || boss->fsm->state != EnemyFSM::FSMState::Engaged) continue;
            for (int32_t i = 0; i < boss->hatches->get_Count(); ++i) {
                const ScriptRef<EnemyBehavior_Hatch> hatch = boss->hatches->get_Item(i);
                if (armed(hatch) && hatch->get_Key() == boss->puzzleKey) ShootInto(hatch->hitTrigger->get_gameObject());
            }
            if (boss->matches == EnemyBehavior_HatchBoss::kMatchesToOpen) shootBoss();
        }
        EXPECT_TRUE(ended());
        EXPECT_FALSE(world.director->currentWave);
        scene.RunFrame();
        EXPECT_FALSE(IsLive(boss));
    }
}

TEST_F(GunshipGroupDataTest, TheBuiltGunshipsShieldBreaksAfterThreeHitsAndItsVolleysLeaveItsPods) {
    const ScriptRef<OrvexEngine::GameObject> prefab = BuiltPrefabs::Load(Built().gunshipPathID);
    ASSERT_TRUE(prefab);
    // As a spawner brings it: out of the game pool, then set off on the planet.
    const ScriptRef<EnemyBehavior_Gunship> ship = PooledGunship(prefab, 0.0f);
    ASSERT_TRUE(ship);
    world.Frames(2);
    const ScriptRef<EnemyShield> shield = ship->shield;
    ASSERT_TRUE(shield);
    ASSERT_EQ(shield->parts->GetLength(), 3);
    EXPECT_EQ(shield->hitsLeft, shield->maxHits);
    EXPECT_FLOAT_EQ(shield->crackMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).y, 0.25f);
    EXPECT_FALSE(ship->curvePod->get_activeSelf());

    for (int32_t i = 0; i < 3; ++i) CollideWith(shield->parts->Get(i));
    EXPECT_EQ(shield->hitsLeft, 0);
    EXPECT_FLOAT_EQ(shield->crackMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).y, 1.0f);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(shield->parts->Get(i)->get_collider()->get_enabled()) << i;

    // The first shot at the hull starts the loop: the curving pair leaves the curve pod's muzzles,
    // then the straight pair the straight pod's.
    ShootInto(ship->get_gameObject());
    ASSERT_TRUE(ship->triggered);
    int32_t curving = 0, straight = 0;
    bool podShown = false;
    for (int frame = 0; frame < 420; ++frame) {
        world.Frames(1);
        podShown = podShown || ship->curvePod->get_activeSelf();
        curving = std::max(curving, PooledWith<EnemyShotB>());
        straight = std::max(straight, PooledWith<EnemyShotA>());
    }
    EXPECT_TRUE(podShown);
    EXPECT_EQ(curving, 2);
    EXPECT_EQ(straight, 2);
    EXPECT_FLOAT_EQ(ship->radius, EnemyBehavior_Gunship::kWorkingRadius);
}

TEST_F(GunshipGroupDataTest, TwoPooledGunshipsEachShowTheDamageOfTheirOwnShieldOnAllItsPlates) {
    const ScriptRef<OrvexEngine::GameObject> prefab = BuiltPrefabs::Load(Built().gunshipPathID);
    ASSERT_TRUE(prefab);
    const ScriptRef<EnemyBehavior_Gunship> ships[] = {PooledGunship(prefab, 0.0f), PooledGunship(prefab, 90.0f)};
    ASSERT_TRUE(ships[0] && ships[1]);
    world.Frames(2);
    const ScriptRef<EnemyShield> hit = ships[0]->shield, whole = ships[1]->shield;
    ASSERT_TRUE(hit && whole);
    CollideWith(hit->parts->Get(1));
    const float offsets[] = {EnemyShield::CrackOffset(2), EnemyShield::CrackOffset(3)};
    const ScriptRef<EnemyShield> shields[] = {hit, whole};
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(shields[k]->crackMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).y, offsets[k]) << k;
        for (int32_t i = 0; i < shields[k]->parts->GetLength(); ++i)
            EXPECT_EQ(shields[k]->parts->Get(i)->get_renderer()->get_sharedMaterial(), shields[k]->crackMaterial) << k << " " << i;
    }
}

// The same world with the game's physics, stepped after every frame as the player's loop steps it,
// and the built blaster shot coming from a projectile pool. The physics outlives each test's world.
class GunshipShieldPhysicsTest : public GunshipGroupDataTest {
protected:
    static void SetUpTestSuite() { physics = new OrvexTest::ScopedPhysicsManager; }
    static void TearDownTestSuite() {
        delete physics;
        physics = nullptr;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Frames(1);
            physics->Get().FixedStep();
        }
    }
    // A blaster shot fired from below at the point, straight up; the frames until it has ended
    // (returned to its pool), at most `limit`.
    int FireUpAt(const ScriptRef<OrvexEngine::Transform>& prefab, Vector3 target, int limit) {
        const ScriptRef<OrvexEngine::Transform> shot = shots->Spawn(prefab, Vector3{target.x, target.y - 14.0f, 0.0f}, Quaternion::get_identity());
        const ScriptRef<StraightProjectile> projectile = shot ? shot->GetComponent<StraightProjectile>() : nullptr;
        if (!projectile) return -1;
        projectile->Activate();
        int frames = 0;
        while (projectile->IsActive() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    static inline OrvexTest::ScopedPhysicsManager* physics = nullptr;
    ScriptRef<Plugins::SpawnPool> shots = world.Add<Plugins::SpawnPool>(scene.Make("ProjectilesPool"));
};

TEST_F(GunshipShieldPhysicsTest, TheBuiltGunshipsShieldStopsThreeBlasterShotsBeforeTheHullAndThenLetsThemThrough) {
    const ScriptRef<OrvexEngine::GameObject> prefab = BuiltPrefabs::Load(Built().gunshipPathID);
    const ScriptRef<OrvexEngine::GameObject> blaster = BuiltPrefabs::Load(Built().blasterShotPathID);
    ASSERT_TRUE(prefab && blaster);
    ASSERT_EQ(ToUtf8(shots->poolName), Names::kProjectilePool);
    const ScriptRef<OrvexEngine::Transform> instance = world.gamePool->Spawn(prefab->get_transform(), Vector3{}, Quaternion::get_identity());
    ASSERT_TRUE(instance);
    const ScriptRef<EnemyBehavior_Gunship> ship = instance->GetComponent<EnemyBehavior_Gunship>();
    ASSERT_TRUE(ship);
    ship->Spawn(0, nullptr, 0.0f, 66.0f, 1, 0, "Gunships"_s, false);
    Frames(40);   // the shield has grown back to its full size; the gunship waits at its arrival height
    const ScriptRef<EnemyShield> shield = ship->shield;
    ASSERT_TRUE(shield);
    ASSERT_EQ(shield->hitsLeft, 3);
    const float health = ship->health;
    const Vector3 hull = ship->get_transform()->get_position();
    ASSERT_NEAR(hull.y, 66.0f, 1e-3f);

    // Each shot ends on a plate below the hull, costs the shield one hit and never reaches the hull.
    for (int32_t left = 2; left >= 0; --left) {
        EXPECT_LT(FireUpAt(blaster->get_transform(), hull, 60), 60) << left;
        EXPECT_EQ(shield->hitsLeft, left);
        EXPECT_FLOAT_EQ(ship->health, health);
        EXPECT_FALSE(ship->triggered);
    }
    EXPECT_FLOAT_EQ(shield->crackMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).y, 1.0f);

    // Broken, the shield lets the next shot through to the hull, which it hurts and sets shooting.
    EXPECT_LT(FireUpAt(blaster->get_transform(), hull, 60), 60);
    EXPECT_EQ(shield->hitsLeft, 0);
    EXPECT_FLOAT_EQ(ship->health, health - 1.0f);
    EXPECT_TRUE(ship->triggered);
}

// The hatch boss's shields are bodies of their own: a shield that stood on the boss's body would
// tell the boss of every shot it stops, so the shot the standing shield takes would hurt a solved
// boss as well.
TEST_F(GunshipShieldPhysicsTest, TheBuiltHatchBossesStandingShieldTakesTheFirstShotAndOnlyTheNextHurtsTheSolvedBoss) {
    const ScriptRef<OrvexEngine::GameObject> prefab = BossOverHatchPool();
    const ScriptRef<OrvexEngine::GameObject> blaster = BuiltPrefabs::Load(Built().blasterShotPathID);
    ASSERT_TRUE(prefab && blaster);
    const ScriptRef<MajorWave_Boss> wave = BeginBossWave(prefab, 0.0f);
    const ScriptRef<EnemyBehavior_HatchBoss> boss = as_cast<EnemyBehavior_HatchBoss>(wave->boss);
    ASSERT_TRUE(boss);
    Frames(2);
    // Its reel stopped, the second shield stands; the puzzle is solved.
    boss->SwapBlockers();
    boss->matches = EnemyBehavior_HatchBoss::kMatchesToOpen;
    const Vector3 body = boss->get_transform()->get_position();
    ASSERT_NEAR(body.y, 40.0f, 1e-3f);

    EXPECT_LT(FireUpAt(blaster->get_transform(), body, 60), 60);
    EXPECT_FALSE(boss->secondBlocker->blocking);
    EXPECT_FLOAT_EQ(boss->health, 2.0f);
    EXPECT_EQ(boss->matches, EnemyBehavior_HatchBoss::kMatchesToOpen);

    FireUpAt(blaster->get_transform(), body, 60);
    EXPECT_FLOAT_EQ(boss->health, 1.0f);
    EXPECT_EQ(boss->matches, 0);
    OrvexEngine::Object::DestroyImmediate(boss->get_gameObject());
}

TEST_F(GunshipGroupDataTest, TheBuiltGunshipAndLoneHatchComeOutOfASpawnerOntoTheirOrbits) {
    for (const int pathID : {Built().gunshipPathID, Built().hatchPathID}) {
        const ScriptRef<OrvexEngine::GameObject> prefab = BuiltPrefabs::Load(pathID);
        ASSERT_TRUE(prefab);
        SCOPED_TRACE(ToUtf8(prefab->get_name()));
        const ScriptRef<EnemySpawner> spawner = world.Spawner(ToUtf8(prefab->get_name()).c_str(), prefab->GetComponent<EnemyBehavior>(), 2, 0.0f);
        spawner->baseRadius = 50.0f;
        spawner->radiusStep = 4.0f;
        spawner->Activate(0, 0);
        ASSERT_EQ(spawner->liveEnemies->get_Count(), 2);
        const ScriptRef<EnemyBehavior> spawned[] = {spawner->liveEnemies->get_Item(0), spawner->liveEnemies->get_Item(1)};
        // Half the spawner's path: the hatch is still on it.
        for (int frame = 0; frame < 30; ++frame) {
            world.Frames(1);
            spawner->Update();
        }
        for (int32_t k = 0; k < 2; ++k) {
            const ScriptRef<EnemyBehavior> enemy = spawned[k];
            EXPECT_TRUE(enemy->get_gameObject()->get_activeInHierarchy()) << k;
            EXPECT_FALSE(enemy->get_Dying()) << k;
            if (const ScriptRef<EnemyBehavior_Gunship> ship = as_cast<EnemyBehavior_Gunship>(enemy)) {
                // Still waiting out its arrival at the height it came in, its shield whole.
                EXPECT_FLOAT_EQ(ship->radius, 50.0f + 4.0f * float(k));
                ASSERT_TRUE(ship->shield);
                EXPECT_EQ(ship->shield->hitsLeft, ship->shield->maxHits);
            } else {
                const ScriptRef<EnemyBehavior_Hatch> hatch = as_cast<EnemyBehavior_Hatch>(enemy);
                ASSERT_TRUE(hatch);
                EXPECT_FLOAT_EQ(hatch->get_Key(), EnemyBehavior_Hatch::kNoKey);
                EXPECT_FALSE(hatch->lid->get_collider()->get_enabled());
                EXPECT_FALSE(hatch->hitTrigger->get_collider()->get_enabled());
            }
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
