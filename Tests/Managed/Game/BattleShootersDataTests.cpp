// The shooting enemies and their shots as the data builder makes them, cloned from the game pool of
// a battle world: each enemy resolves its attack states from the clips on its model, its attack
// trigger starts an attack on its timer, and the attack puts the kind's shots out at its muzzles;
// each shot launched over the planet falls to the ground (the beams stay where they are launched),
// and touching the ground or the player's vehicle blows it up into its blast (a beam only on the
// vehicle, the bomb only on the ground, where it burns), which goes back to the pool. There is no
// physics in the world: the test delivers the trigger contact the ground or the vehicle would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Managed/Game/AttackTrigger.h"
#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyBehavior_AlternatingShooter.h"
#include "Managed/Game/EnemyBehavior_CarrierShooter.h"
#include "Managed/Game/EnemyBehavior_Shooter.h"
#include "Managed/Game/EnemyBehavior_VolleyShooter.h"
#include "Managed/Game/EnemyProjectile.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/Hazard.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/HazardCounter.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleShooters.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using Game::EnemyBehavior;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using StateList = std::vector<ScriptRef<OrvexEngine::AnimationState>>;

constexpr float kPlanetRadius = 30.0f;
// Where the shooters patrol, as high over the planet as the battle's shooter path takes them.
constexpr float kPatrolRadius = 44.0f;
// Where the shots are launched from, and how close to the centre a shot touches the ground.
constexpr float kLaunchHeight = 40.0f;
constexpr float kGroundReach = kPlanetRadius + 0.5f;
constexpr int kAssetPathID = kExtraAssetPathID + 200;

// The group built once for the program into a data folder of its own, which proves that every
// object its prefabs name has a file; the objects stay in memory for the tests to clone.
struct BuiltGroup {
    OrvexTest::TemporaryFolder folder;
    BuildObjects objects;
    BattleShooters made;
};

class BattleShootersDataTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The enemies' tag, as the battle world registers it.
        ResetTagsAndLayers();
        RegisterTag(kFirstUserTag, Names::kEnemyTag);
        group = new BuiltGroup;
        built = BuildDataFolder(group->folder.Join("Data"), [](BuildObjectTable& table) {
            Shader* diffuse = FindDiffuse(table);
            if (diffuse == nullptr) return false;
            BuildScripts scripts(group->objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
            const BattleAssets assets = MakeBattleAssets(group->objects, *diffuse);
            const std::vector<Object*> assetList = assets.All();
            return !assetList.empty() && table.AssignConsecutive(assetList, LevelSharedAssetsFileName(0), kAssetPathID) &&
                   table.AssignConsecutive(assets.models.All(), LevelSharedAssetsFileName(0), kModelGroupPathID) &&
                   AddBattleShooters(group->objects, table, scripts, assets, group->made);
        });
        ResetTagsAndLayers();
    }
    static void TearDownTestSuite() {
        delete group;
        group = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(built) << "the data builder could not write the shooters' prefabs";
        RegisterTag(kFirstUserTag + 3, Names::kGroundTag);
        // Round and round the planet for as long as the enemy lives.
        world.paths.Animator("Orbit", 2.0f, Vector3{180.0f, 0.0f, 0.0f});
        counter = New<OrvexTest::HazardCounter>();
        handler = BindDelegate<Game::Hazard::HazardRaisedHandler>(counter, "OnHazard");
        Game::Hazard::add_HazardRaised(handler);
    }
    void TearDown() override { Game::Hazard::remove_HazardRaised(handler); }

    static ScriptRef<Transform> TransformOf(GameObject& prefab) { return SceneBuild::Handle<Transform>(*prefab.GetTransformPtr()); }
    // The game pool's active instances of the prefab.
    std::vector<ScriptRef<Transform>> Out(GameObject& prefab) {
        const std::string prefix = std::string(prefab.GetName()) + "(Clone)";
        std::vector<ScriptRef<Transform>> out;
        for (int32_t i = 0; i < world.gamePool->get_Count(); ++i) {
            ScriptRef<Transform> instance = world.gamePool->get_Item(i);
            if (instance->get_name()->ToUtf8().rfind(prefix, 0) == 0 && instance->get_gameObject()->get_activeInHierarchy())
                out.push_back(instance);
        }
        return out;
    }
    // A collider on a new object with that tag, standing in for the planet or the vehicle.
    ScriptRef<OrvexEngine::Collider> Tagged(const char* tag) {
        ScriptRef<OrvexEngine::GameObject> object = OrvexTest::StepPaths::Managed(scene.Make(tag));
        object->set_tag(ScriptString::FromUtf8(tag));
        return object->AddComponent<OrvexEngine::SphereCollider>();
    }
    static void Touch(const ScriptRef<Transform>& shot, const ScriptRef<OrvexEngine::Collider>& other) {
        shot->get_gameObject()->SendMessage(ScriptString::FromUtf8("OnTriggerEnter"), other,
                                            OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
    // A spawner whose one enemy of the prefab patrols, set up and no longer ticked.
    ScriptRef<Game::EnemySpawner> Patrol(const char* kind, GameObject& prefabObject) {
        const ScriptRef<EnemyBehavior> prefab = SceneBuild::Handle<OrvexEngine::GameObject>(prefabObject)->GetComponent<EnemyBehavior>();
        if (!prefab) return nullptr;
        ScriptRef<Game::EnemySpawner> spawner = world.Spawner(kind, prefab, 1, 0.0f, "Orbit");
        spawner->baseRadius = kPatrolRadius;
        spawner->GetComponent<Game::StepDriver>()->loopLimit = -1;
        spawner->Activate(0, 0);
        scene.RunFrame();
        spawner->Update();
        return spawner;
    }
    void Wait(float seconds) {
        const float end = world.Now() + seconds;
        while (world.Now() < end) scene.RunFrame();
    }

    static inline BuiltGroup* group = nullptr;
    static inline bool built = false;
    // For the tests whose shots cast rays at the ground; declared first, so it goes after the world.
    std::unique_ptr<OrvexTest::ScopedPhysicsManager> physics;
    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
    ScriptRef<OrvexTest::HazardCounter> counter;
    ScriptRef<Game::Hazard::HazardRaisedHandler> handler;
};

// Each kind: its prefab, the shot its first attack puts out, the muzzles that attack fires from,
// and the states its attack layer resolves with the clips they play.
struct ShooterCase {
    const char* kind;
    GameObject* (*prefab)(const BattleShooters&);
    GameObject* (*shot)(const BattleShooters&);
    std::vector<const char*> muzzles;
    StateList (*states)(const ScriptRef<EnemyBehavior>&);
    std::vector<std::string> clips;
};

template <class T> ScriptRef<T> As(const ScriptRef<EnemyBehavior>& enemy) { return ScriptRef<T>::FromObject(enemy.Get()); }

StateList AttackStates(const ScriptRef<EnemyBehavior>& enemy) { return {As<Game::EnemyBehavior_Shooter>(enemy)->attackState}; }

StateList VolleyStates(const ScriptRef<EnemyBehavior>& enemy) {
    const ScriptRef<Game::EnemyBehavior_VolleyShooter> volley = As<Game::EnemyBehavior_VolleyShooter>(enemy);
    StateList states = {volley->stanceState, volley->aimState, volley->reloadState};
    for (int32_t i = 0; i < volley->volleyStates->get_Count(); ++i) states.push_back(volley->volleyStates->get_Item(i));
    return states;
}

StateList AlternatingStates(const ScriptRef<EnemyBehavior>& enemy) {
    const ScriptRef<Game::EnemyBehavior_AlternatingShooter> shooter = As<Game::EnemyBehavior_AlternatingShooter>(enemy);
    return {shooter->attackState, shooter->secondState, shooter->windUpState};
}

const std::string kAttack = Names::kShooterAttackClip;
const std::string kVolley = Names::kVolleyClip;

TEST_F(BattleShootersDataTest, EachShooterResolvesItsAttackStatesAndItsTriggerFiresItsShotsFromItsMuzzles) {
    const ShooterCase cases[] = {
        {"volley", [](const BattleShooters& m) { return m.volley; }, [](const BattleShooters& m) { return m.shots.bomb; },
         {"LeftMuzzle", "RightMuzzle"}, VolleyStates,
         {Names::kEnemyIdleClip, Names::kVolleyAimClip, Names::kVolleyReloadClip, kVolley + "1", kVolley + "2", kVolley + "3"}},
        {"carrier", [](const BattleShooters& m) { return m.carrier; }, [](const BattleShooters& m) { return m.shots.groundBeam; },
         {"BeamMount"}, AttackStates, {Names::kCarrierChargeClip}},
        // The first burst fires from muzzles 3 and 1 after the wind-up.
        {"alternating", [](const BattleShooters& m) { return m.alternating; },
         [](const BattleShooters& m) { return m.shots.shellVariants[0]; }, {"Muzzle3", "Muzzle1"}, AlternatingStates,
         {kAttack, Names::kShooterSecondClip, Names::kShooterWindUpClip}},
        {"paced", [](const BattleShooters& m) { return m.paced; }, [](const BattleShooters& m) { return m.shots.flippedShell; },
         {"Muzzle"}, AttackStates, {kAttack}},
        // The first of its cycle.
        {"cycling", [](const BattleShooters& m) { return m.cycling; }, [](const BattleShooters& m) { return m.shots.shell; },
         {"Muzzle"}, AttackStates, {kAttack}},
    };
    for (const ShooterCase& c : cases) {
        SCOPED_TRACE(c.kind);
        GameObject& shotPrefab = *c.shot(group->made);
        const ScriptRef<Game::EnemySpawner> spawner = Patrol(c.kind, *c.prefab(group->made));
        ASSERT_TRUE(spawner);
        ASSERT_EQ(spawner->liveEnemies->get_Count(), 1);
        const ScriptRef<EnemyBehavior> enemy = spawner->liveEnemies->get_Item(0);

        const StateList states = c.states(enemy);
        ASSERT_EQ(states.size(), c.clips.size());
        for (size_t i = 0; i < states.size(); ++i) {
            ASSERT_TRUE(states[i]) << c.clips[i];
            EXPECT_EQ(states[i]->get_name()->ToUtf8(), c.clips[i]);
        }
        // The enemy is no longer ticked: it stands still while the trigger starts its first attack.
        const ScriptRef<Game::AttackTrigger> trigger = enemy->GetComponent<Game::AttackTrigger>();
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(Out(shotPrefab).empty());
        const float deadline = world.Now() + trigger->interval + 3.0f;
        while (Out(shotPrefab).empty() && world.Now() < deadline) scene.RunFrame();
        const std::vector<ScriptRef<Transform>> shots = Out(shotPrefab);
        ASSERT_EQ(shots.size(), c.muzzles.size());
        for (const char* name : c.muzzles) {
            const ScriptRef<Transform> muzzle = enemy->get_transform()->Find(ScriptString::FromUtf8(name));
            ASSERT_TRUE(muzzle) << name;
            int atMuzzle = 0;
            for (const ScriptRef<Transform>& shot : shots) atMuzzle += (shot->get_position() - muzzle->get_position()).get_magnitude() < 1e-3f;
            EXPECT_EQ(atMuzzle, 1) << name;
        }
        spawner->liveEnemies->Clear();
        world.gamePool->DespawnAll();
    }
}

// The carrier's charge clip stops its attack when it ends: charging lasts as long as the clip,
// the beam collapses and goes out, and the next attack charges again with the beam back out; a
// death in the middle of that charge tells the game once that a charging carrier was destroyed.
// The game pool hands a shooter back for a later spawn: its trigger's start-up ran in its first
// life only, and the switch-off between lives had stopped its attacks, so it never attacked again.
TEST_F(BattleShootersDataTest, AShooterTheGamePoolHandsOutAgainAttacksInItsNextLife) {
    GameObject& prefab = *group->made.paced;
    GameObject& shotPrefab = *group->made.shots.flippedShell;
    ScriptRef<EnemyBehavior> first;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        const ScriptRef<Game::EnemySpawner> spawner = Patrol("paced", prefab);
        ASSERT_TRUE(spawner);
        ASSERT_EQ(spawner->liveEnemies->get_Count(), 1);
        const ScriptRef<EnemyBehavior> enemy = spawner->liveEnemies->get_Item(0);
        if (life == 0) first = enemy;
        else ASSERT_EQ(enemy.Get(), first.Get()) << "the pool made a new one";
        const float deadline = world.Now() + enemy->GetComponent<Game::AttackTrigger>()->interval + 3.0f;
        while (Out(shotPrefab).empty() && world.Now() < deadline) scene.RunFrame();
        EXPECT_FALSE(Out(shotPrefab).empty());
        spawner->liveEnemies->Clear();
        world.gamePool->DespawnAll();
        scene.RunFrame();
    }
}

TEST_F(BattleShootersDataTest, TheCarrierChargesOnlyWhileItsChargeClipPlays) {
    // The ground beam casts its ray at the planet each frame.
    physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();
    const ScriptRef<Game::EnemySpawner> spawner = Patrol("carrier", *group->made.carrier);
    ASSERT_TRUE(spawner);
    ASSERT_EQ(spawner->liveEnemies->get_Count(), 1);
    const ScriptRef<Game::EnemyBehavior_CarrierShooter> carrier = As<Game::EnemyBehavior_CarrierShooter>(spawner->liveEnemies->get_Item(0));
    ASSERT_TRUE(carrier->attackState);
    const float charge = carrier->attackState->get_length();
    const float interval = carrier->GetComponent<Game::AttackTrigger>()->interval;
    // The world has no animation step of its own: the model's clips, and their events, advance here.
    ::Animation& animation = *ScriptingObjectToObject<::Animation>(carrier->model->get_animation().Object());
    auto frame = [&] {
        scene.RunFrame();
        animation.UpdateAnimation(GetTimeManager().GetCurTime());
    };
    auto runUntilCharging = [&](bool charging) {
        const float deadline = world.Now() + interval + 1.0f;
        while (carrier->charging != charging && world.Now() < deadline) frame();
        return carrier->charging == charging;
    };

    ASSERT_TRUE(runUntilCharging(true));
    const float started = world.Now();
    ASSERT_TRUE(carrier->carriedObject);
    const ScriptRef<OrvexEngine::GameObject> beam = carrier->carriedObject->get_gameObject();
    EXPECT_TRUE(beam->get_activeSelf());
    ASSERT_TRUE(runUntilCharging(false));
    EXPECT_NEAR(world.Now() - started, charge, 0.1f);
    for (const float end = world.Now() + 1.0f; world.Now() < end;) frame();
    EXPECT_FALSE(beam->get_activeSelf()) << "the beam collapsed when the charge ended";

    ASSERT_TRUE(runUntilCharging(true));
    EXPECT_TRUE(beam->get_activeSelf());
    OrvexTest::CallCounter::calls = 0;
    const auto counter = New<OrvexTest::CallCounter>();
    const auto handler = BindDelegate<System::Action<>>(counter, "Count");
    Game::EnemyBehavior_CarrierShooter::add_CarrierDestroyed(handler);
    world.Shoot(carrier, carrier->health);
    Game::EnemyBehavior_CarrierShooter::remove_CarrierDestroyed(handler);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    spawner->liveEnemies->Clear();
    world.gamePool->DespawnAll();
}

// How a shot kind is set off, what it leaves behind, and what its contacts do.
enum class Launch { Shell, Bomb, Beam };
struct ShotCase {
    const char* kind;
    GameObject* (*prefab)(const BattleEnemyShots&);
    GameObject* (*blast)(const BattleEnemyShots&);
    Launch launch;
    // Seconds from touching the ground to the blast; negative when the ground does not blow it up.
    float groundBlast;
    bool hazard;
};

TEST_F(BattleShootersDataTest, EachShotFallsToTheGroundOrStaysAndBlowsUpWhereItsContactsSay) {
    // The ground beam casts its ray at the planet each frame.
    physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();
    const ShotCase cases[] = {
        {"shell", [](const BattleEnemyShots& s) { return s.shell; }, [](const BattleEnemyShots& s) { return s.shellBlast; },
         Launch::Shell, 0.0f, true},
        {"variant 1", [](const BattleEnemyShots& s) { return s.shellVariants[0]; },
         [](const BattleEnemyShots& s) { return s.shellBlast; }, Launch::Shell, 0.0f, true},
        {"variant 2", [](const BattleEnemyShots& s) { return s.shellVariants[1]; },
         [](const BattleEnemyShots& s) { return s.shellBlast; }, Launch::Shell, 0.0f, true},
        {"flipped", [](const BattleEnemyShots& s) { return s.flippedShell; }, [](const BattleEnemyShots& s) { return s.shellBlast; },
         Launch::Shell, 0.0f, true},
        // It sinks in for a second after a second's wait.
        {"sinking", [](const BattleEnemyShots& s) { return s.sinkingShell; }, [](const BattleEnemyShots& s) { return s.shellBlast; },
         Launch::Shell, 2.1f, true},
        // It burns on the ground at once and is no hazard to the vehicle.
        {"bomb", [](const BattleEnemyShots& s) { return s.bomb; }, [](const BattleEnemyShots& s) { return s.bombBurn; }, Launch::Bomb,
         0.0f, false},
        {"beam", [](const BattleEnemyShots& s) { return s.beam; }, [](const BattleEnemyShots& s) { return s.beamBlast; }, Launch::Beam,
         -1.0f, true},
        {"ground beam", [](const BattleEnemyShots& s) { return s.groundBeam; }, [](const BattleEnemyShots& s) { return s.beamBlast; },
         Launch::Beam, -1.0f, true},
    };
    const BattleEnemyShots& shots = group->made.shots;
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.kind);
        GameObject& blast = *c.blast(shots);
        auto launched = [&] {
            ScriptRef<Transform> shot =
                world.gamePool->Spawn(TransformOf(*c.prefab(shots)), Vector3(0, kLaunchHeight, 0), OrvexEngine::Quaternion::get_identity());
            scene.RunFrame();  // awake and started, as a shot is before its enemy's attack launches it
            if (c.launch == Launch::Bomb) shot->GetComponent<Game::EnemyShotB>()->Launch(true, 0.0f);
            else shot->GetComponent<Game::EnemyProjectile>()->Launch(0.0f);
            return shot;
        };

        const ScriptRef<Transform> falling = launched();
        for (int frame = 0; frame < 400 && falling->get_position().get_magnitude() > kGroundReach; ++frame) scene.RunFrame();
        if (c.launch == Launch::Beam) {
            EXPECT_NEAR(falling->get_position().get_magnitude(), kLaunchHeight, 1e-3f);
            EXPECT_TRUE(falling->GetComponent<Game::EnemyBeam>()->FirstState) << "the beam's opening clip is on it";
        } else {
            EXPECT_LE(falling->get_position().get_magnitude(), kGroundReach);
        }
        Touch(falling, Tagged(Names::kGroundTag));
        Wait(c.groundBlast + 0.1f);
        EXPECT_EQ(world.gamePool->IsSpawned(falling), c.groundBlast < 0 || c.launch == Launch::Bomb);
        EXPECT_EQ(Out(blast).size(), c.groundBlast < 0 ? 0u : 1u);
        Wait(3.0f);
        EXPECT_TRUE(Out(blast).empty()) << "the blast went back to the pool";
        world.gamePool->DespawnAll();

        counter->heard = 0;
        const ScriptRef<Transform> aimed = launched();
        Touch(aimed, Tagged(Names::kPlayerTag));
        EXPECT_EQ(counter->heard, c.hazard ? 1 : 0);
        EXPECT_EQ(world.gamePool->IsSpawned(aimed), !c.hazard);
        EXPECT_EQ(Out(blast).size(), c.hazard ? 1u : 0u);
        world.gamePool->DespawnAll();
    }
}

// A sinking shell turns solid as it sinks, and the pool hands that same object out again: the next
// cycling shooter's shot from it was no trigger, so it never touched the ground or the vehicle and
// fell on into the planet, never back in the pool.
TEST_F(BattleShootersDataTest, ASinkingShellSunkAndOutOfThePoolAgainIsATriggerAsItsPrefabIs) {
    physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();   // where the shell's body and collider live
    GameObject& prefab = *group->made.shots.sinkingShell;
    const ScriptRef<Game::EnemyProjectile> built =
        SceneBuild::Handle<OrvexEngine::GameObject>(prefab)->GetComponent<Game::EnemyProjectile>();
    ASSERT_TRUE(built);
    ASSERT_TRUE(built->get_collider()->get_isTrigger());
    const bool gravity = built->get_rigidbody()->get_useGravity();
    const auto launched = [&] {
        ScriptRef<Transform> shot =
            world.gamePool->Spawn(TransformOf(prefab), Vector3(0, kLaunchHeight, 0), OrvexEngine::Quaternion::get_identity());
        scene.RunFrame();
        shot->GetComponent<Game::EnemyProjectile>()->Launch(0.0f);
        return shot;
    };
    const ScriptRef<Transform> first = launched();
    Touch(first, Tagged(Names::kGroundTag));
    EXPECT_FALSE(first->GetComponent<OrvexEngine::Collider>()->get_isTrigger());   // solid while it sinks
    Wait(2.2f);
    ASSERT_FALSE(world.gamePool->IsSpawned(first));
    const ScriptRef<Transform> again = launched();
    ASSERT_EQ(again.Get(), first.Get());   // the pool's own object
    EXPECT_TRUE(again->GetComponent<OrvexEngine::Collider>()->get_isTrigger());
    EXPECT_EQ(again->GetComponent<OrvexEngine::Rigidbody>()->get_useGravity(), gravity);
    world.gamePool->DespawnAll();
}

}}  // namespace ::ORVEX_FILE_ID
