// A level's player side without a screen: the vehicle drives round the planet and an enemy shell
// costs it a life, a fire tap sends a pooled shot that kills an enemy, the coin it leaves homes on
// the vehicle and is banked, and the level's coin objective completes and pays its reward.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/CoinPickupObjective.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlainProjectile.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/ShotWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

constexpr float kPlanetTop = 30.0f;

class HeadlessLevelTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();
        LevelManager::Instance();
        scene.RunFrame();
        LevelManager::set_Coins(0);
        battle.emplace(scene);
        shots.emplace(scene);
    }
    void TearDown() override {
        PlayerVehicle::Current = nullptr;
        shots.reset();
        battle.reset();
        GameWorldTest::TearDown();
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // The level's one objective: a coin picked up, paying 50.
    static ScriptRef<CoinPickupObjective> StartCoinObjective() {
        ScriptRef<PlanetDataVO> planet = New<PlanetDataVO>();
        planet->id = ScriptString::FromUtf8("level");
        ScriptRef<ObjectiveDef> def = New<ObjectiveDef>();
        def->kind = ScriptString::FromUtf8("CoinPickup");
        def->id = ScriptString::FromUtf8("firstCoin");
        def->parameter = ScriptString::FromUtf8("1");
        def->reward = 50;
        planet->objectives->Add(def);
        ObjectiveManager::Instance()->RegisterDefinitions(planet);
        ObjectiveManager::Instance()->InitObjectives(planet->id, 3);
        return script_cast<CoinPickupObjective>(ObjectiveManager::LevelObjectives->get_Item(0));
    }
    ScriptRef<PlayerVehicle> MakeVehicle() {
        GameObject& object = scene.Make("vehicle");
        GameObject& rigObject = scene.MakeChild("rig", object);
        GameObject& pivotObject = scene.MakeChild("pivot", rigObject);
        auto vehicle = ScriptRef<PlayerVehicle>::FromObject(scene.Add(object, PlayerVehicle::StaticClass()).GetInstance());
        vehicle->rig = Handle(rigObject)->get_transform();
        vehicle->rig->set_position(Vector3{0.0f, kPlanetTop, 0.0f});
        vehicle->aimPivot = Handle(pivotObject)->get_transform();
        scene.RunFrame();
        return vehicle;
    }
    // A coin left at `at`, rising slowly and without drift, as the pickups pool resets it.
    ScriptRef<CoinPickup> DropCoin(Vector3 at) {
        GameObject& object = scene.Make("coin");
        Handle(object)->AddComponent<OrvexEngine::SphereCollider>();
        auto coin = ScriptRef<CoinPickup>::FromObject(scene.Add(object, CoinPickup::StaticClass()).GetInstance());
        coin->get_transform()->set_position(at);
        coin->AngularSpeedRange = {0.0f, 0.0f};
        coin->RiseSpeedRange = {0.5f, 0.5f};
        coin->OnSpawned();
        return coin;
    }
    void Wait(float seconds) {
        const float end = OrvexEngine::Time::get_time() + seconds;
        while (OrvexEngine::Time::get_time() < end) scene.RunFrame();
    }

    std::optional<OrvexTest::BattleWorld> battle;
    std::optional<OrvexTest::ShotWorld> shots;
};

TEST_F(HeadlessLevelTest, TheVehicleDrivesAndIsHitAShotKillsAnEnemyAndItsCoinIsBankedWithTheObjectivesReward) {
    ScriptRef<CoinPickupObjective> objective = StartCoinObjective();
    ASSERT_TRUE(objective);

    // The vehicle drives a stretch round the planet and stops.
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    vehicle->SetDrive(0.8f, 0);
    Wait(1.5f);
    const Vector3 driving = vehicle->rig->get_position();
    Wait(1.0f);
    vehicle->StopDrive();
    const Vector3 parked = vehicle->rig->get_position();
    EXPECT_GT(driving.x, 0.0f);
    EXPECT_GT(parked.x, driving.x);
    EXPECT_NEAR(parked.get_magnitude(), kPlanetTop, 1e-3f);
    Wait(0.5f);
    EXPECT_NEAR(vehicle->rig->get_position().x, parked.x, 1e-4f);

    // An enemy shell falling on the vehicle costs a life and blows up.
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    const int32_t lives = progress->get_Lives();
    ScriptRef<EnemyShotA> shellPrefab = battle->Add<EnemyShotA>(scene.Make("Shell"));
    ScriptRef<EnemyShotA> shell = battle->gamePool->Spawn(shellPrefab->get_transform(), Vector3{parked.x, parked.y + 2.0f, 0.0f},
                                                          OrvexEngine::Quaternion::get_identity())->GetComponent<EnemyShotA>();
    shell->Launch(true, 0.0f);
    scene.RunFrame();
    vehicle->get_gameObject()->set_tag(ScriptString::FromUtf8(Names::kPlayerTag));
    ScriptRef<OrvexEngine::Collider> hull = vehicle->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
    shell->get_gameObject()->SendMessage(ScriptString::FromUtf8("OnTriggerEnter"), hull, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(progress->get_Lives(), lives - 1);
    EXPECT_TRUE(shell->Exploded);

    // A fire tap sends a pooled shot; its contact kills the enemy it reaches.
    ScriptRef<PlainProjectile> bolt = shots->Prefab<PlainProjectile>("Bolt");
    EXPECT_EQ(bolt->Damage, 1.0f);   // the shot's own initialiser ran when the engine added it
    ScriptRef<WeaponBehaviour> gun = shots->Weapon<WeaponBehaviour>("Gun", bolt, 3);
    shots->Equip(gun);
    shots->Frames(10);
    RaiseEvent(HUDController::FireAreaTapped);
    ASSERT_EQ(shots->pool->get_Count(), 1);
    const ScriptRef<OrvexEngine::Transform> shot = shots->pool->get_Item(0);
    ScriptRef<EnemyBehavior> enemy = battle->EnemyPrefab("Drone");
    enemy->get_transform()->set_position(Vector3{parked.x * 1.1f, parked.y * 1.1f, 0.0f});
    shot->get_gameObject()->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));
    ScriptRef<OrvexEngine::Collider> contact = shot->GetComponent<OrvexEngine::Collider>();
    if (!contact) contact = shot->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
    enemy->OnHitBy(contact);
    EXPECT_LE(enemy->health, 0.0f);
    EXPECT_TRUE(enemy->IsOutOfPlay());
    gun->Unequip();

    // The coin it leaves rises beside the vehicle, homes on it and is banked; the objective pays.
    ScriptRef<CoinPickup> coin = DropCoin(enemy->get_transform()->get_position());
    Wait(1.0f);
    EXPECT_FALSE(IsLive(coin));
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_TRUE(SaveStateManager::GetFlag(objective->SaveKey()));
    EXPECT_EQ(LevelManager::get_Coins(), 1 + 50);
}

}}  // namespace ::ORVEX_FILE_ID
