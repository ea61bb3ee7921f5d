// Collectable coins: the rise to a height above the planet, the vehicle near the end of the rise
// taking the coin into the coin balance, the far coin shrinking away, and touches once a target is
// chosen.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

// The planet has no world settings here: its radius is the default 30, so a coin rises to 34.
constexpr float kTargetHeight = 34.0f;

class CoinPickupTest : public OrvexTest::GameWorldTest {
protected:
    // The config is made before AppManager is asked for, and the ground tag is registered before a
    // test puts it on an object. The balance is zeroed last, after a frame has run, so each test
    // counts from nothing.
    void SetUp() override {
        GameWorldTest::SetUp();
        ResetTagsAndLayers();
        RegisterTag(kFirstUserTag, Names::kGroundTag);
        MakeConfig();
        AppManager::Instance();
        LevelManager::Instance();
        scene.RunFrame();
        LevelManager::set_Coins(0);
    }
    // PlayerVehicle::Current is static and would otherwise carry a vehicle of this scene into the
    // next test.
    void TearDown() override {
        PlayerVehicle::Current = nullptr;
        ResetTagsAndLayers();
        GameWorldTest::TearDown();
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // A coin dropped at `at`, rising at `riseSpeed` without drifting, reset as the pool spawns it.
    ScriptRef<CoinPickup> DropCoin(Vector3 at, float riseSpeed) {
        GameObject& object = scene.Make("coin");
        // Added before the script, since the tests read the coin's collider to see whether it can
        // still be touched.
        Handle(object)->AddComponent<OrvexEngine::SphereCollider>();
        auto coin = ScriptRef<CoinPickup>::FromObject(scene.Add(object, CoinPickup::StaticClass()).GetInstance());
        coin->get_transform()->set_position(at);
        // Ranges with equal ends leave a single possible value: 30 of radius plus 4 gives the
        // height of 34, with no sideways turn.
        coin->HeightAboveRange = {4.0f, 4.0f};
        coin->AngularSpeedRange = {0.0f, 0.0f};
        coin->RiseSpeedRange = {riseSpeed, riseSpeed};
        // Called by hand because no pool spawns this coin, and last, so that the reset finds the
        // position and the ranges already set.
        coin->OnSpawned();
        return coin;
    }
    // A vehicle whose rig stands at `at`.
    ScriptRef<PlayerVehicle> PlaceVehicle(Vector3 at) {
        GameObject& object = scene.Make("vehicle");
        GameObject& rigObject = scene.MakeChild("rig", object);
        auto vehicle = ScriptRef<PlayerVehicle>::FromObject(scene.Add(object, PlayerVehicle::StaticClass()).GetInstance());
        // The rig is what a coin homes in on, so its position, not the vehicle's, decides how near
        // the vehicle is.
        vehicle->rig = Handle(rigObject)->get_transform();
        vehicle->rig->set_position(at);
        return vehicle;
    }
    // Runs whole frames until the game clock has moved on, so it may overshoot by up to a frame.
    // It must not be used at time scale zero, where the clock stands still and the loop would not
    // end.
    void Wait(float seconds) {
        const float end = OrvexEngine::Time::get_time() + seconds;
        while (OrvexEngine::Time::get_time() < end) scene.RunFrame();
    }
};

// The vehicle stands on the far side of the planet, so nothing takes the coin. The difference to
// the target height is signed: 30 - 34 = -4 is already below the tolerance, so the first frame
// ends the rise and sets the height to 34.
TEST_F(CoinPickupTest, ACoinBelowItsHeightArrivesAtOnceAndAFarOneShrinksAfterFiveSeconds) {
    PlaceVehicle(Vector3{0.0f, -30.0f, 0.0f});
    ScriptRef<CoinPickup> coin = DropCoin(Vector3{0.0f, 30.0f, 0.0f}, 0.5f);
    const Vector3 scale = coin->get_transform()->get_localScale();
    scene.RunFrame();
    EXPECT_EQ(coin->State, CoinPickup::kWaiting);
    EXPECT_FLOAT_EQ(coin->Height, kTargetHeight);
    EXPECT_NEAR(coin->get_transform()->get_position().y, kTargetHeight, 1e-4f);
    // Still short of five seconds of waiting; the further second below brings it to about 5.8,
    // inside the shrinking.
    Wait(4.8f);
    EXPECT_EQ(coin->get_transform()->get_localScale().x, scale.x);
    EXPECT_TRUE(coin->get_collider()->get_enabled());
    Wait(1.0f);
    // The collider goes off once shrinking starts, so a vanishing coin can't be touched. Shrinking
    // has no state of its own: the coin stays in kWaiting.
    EXPECT_FALSE(coin->get_collider()->get_enabled());
    EXPECT_LT(coin->get_transform()->get_localScale().x, scale.x);
    EXPECT_EQ(coin->State, CoinPickup::kWaiting);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
}

TEST_F(CoinPickupTest, ACoinAboveItsHeightRisesOnFallsBackAndArrivesWithinTheTolerance) {
    PlaceVehicle(Vector3{0.0f, -30.0f, 0.0f});
    ScriptRef<CoinPickup> coin = DropCoin(Vector3{0.0f, 36.0f, 0.0f}, 0.1f);
    float highest = 0.0f;
    int frames = 0;
    // The cap of 600 frames keeps a coin that never arrives from hanging the test; the state check
    // after the loop then fails.
    while (coin->State == CoinPickup::kRising && frames++ < 600) {
        scene.RunFrame();
        highest = std::max(highest, coin->Height);
        // Checked again after the frame, because the frame that arrives sets the height to exactly
        // 34 and leaves kRising.
        if (coin->State == CoinPickup::kRising) {
            EXPECT_GE(coin->Height - kTargetHeight, coin->ArrivalTolerance);
        }
    }
    EXPECT_GT(highest, 36.0f);
    EXPECT_EQ(coin->State, CoinPickup::kWaiting);
    EXPECT_FLOAT_EQ(coin->Height, kTargetHeight);
}

TEST_F(CoinPickupTest, AVehicleNearTheEndOfTheRiseTakesTheCoinIntoTheBalance) {
    ScriptRef<PlayerVehicle> vehicle = PlaceVehicle(Vector3{0.0f, 30.0f, 0.0f});
    ScriptRef<CoinPickup> coin = DropCoin(Vector3{2.0f, 30.0f, 0.0f}, 0.5f);
    // An amount other than the one coin paid when it is left alone shows that the coin's own value
    // is what gets added.
    coin->Amount = 25;
    scene.RunFrame();
    EXPECT_EQ(coin->State, CoinPickup::kHoming);
    EXPECT_EQ(coin->Target.Get(), vehicle->rig.Get());
    // A touch by another collector once the target is chosen changes nothing.
    GameObject& other = scene.Make("other");
    // This is the tag that takes a waiting coin, so only the homing state keeps the target from
    // changing.
    Handle(other)->set_tag(CoinPickup::PickupTag);
    coin->OnTriggerContact(Handle(other)->get_transform());
    EXPECT_EQ(coin->Target.Get(), vehicle->rig.Get());
    Wait(0.5f);
    EXPECT_EQ(LevelManager::get_Coins(), 25);
    EXPECT_FALSE(Game::IsLive(coin));
}

// While the game is paused its coins hold still, and none is counted until play goes on.
TEST_F(CoinPickupTest, AHomingCoinHoldsStillWhileTheGameIsPausedAndIsCountedOncePlayGoesOn) {
    PlaceVehicle(Vector3{0.0f, 30.0f, 0.0f});
    ScriptRef<CoinPickup> coin = DropCoin(Vector3{2.0f, 30.0f, 0.0f}, 0.5f);
    coin->Amount = 25;
    scene.RunFrame();
    ASSERT_EQ(coin->State, CoinPickup::kHoming);
    const Vector3 held = coin->get_transform()->get_position();
    OrvexEngine::Time::set_timeScale(0.0f);
    // Counted in frames, since Wait relies on the clock that is stopped here.
    for (int frame = 0; frame < 60; ++frame) scene.RunFrame();
    // Compared exactly: even a tiny step per frame would fail.
    EXPECT_EQ(coin->get_transform()->get_position(), held);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    OrvexEngine::Time::set_timeScale(1.0f);
    Wait(0.5f);
    EXPECT_EQ(LevelManager::get_Coins(), 25);
}

// No vehicle is placed, so the coin ends its rise in kWaiting and only a touch can take it.
TEST_F(CoinPickupTest, ATouchByTheCollectorsTagTakesAWaitingCoinAndOtherTagsDoNot) {
    ScriptRef<CoinPickup> coin = DropCoin(Vector3{0.0f, 30.0f, 0.0f}, 0.5f);
    scene.RunFrame();
    ASSERT_EQ(coin->State, CoinPickup::kWaiting);
    GameObject& ground = scene.Make("ground");
    Handle(ground)->set_tag(ScriptString::FromUtf8(Names::kGroundTag));
    // Calls the contact handler directly, so no physics step is needed.
    coin->OnTriggerContact(Handle(ground)->get_transform());
    EXPECT_EQ(coin->State, CoinPickup::kWaiting);
    GameObject& player = scene.Make("player");
    Handle(player)->set_tag(CoinPickup::PickupTag);
    coin->OnTriggerContact(Handle(player)->get_transform());
    EXPECT_EQ(coin->State, CoinPickup::kHoming);
    // A touch makes the touching object's own transform the target, where a nearby vehicle gives
    // its rig.
    EXPECT_EQ(coin->Target.Get(), Handle(player)->get_transform().Get());
    Wait(1.5f);
    EXPECT_EQ(LevelManager::get_Coins(), 1);
    EXPECT_FALSE(Game::IsLive(coin));
}

}}  // namespace ::ORVEX_FILE_ID
