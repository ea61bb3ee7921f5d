// The base weapon: its fire interval, its charges coming back, its first-shot and charge events,
// its input subscriptions while equipped, and its pool where a scene has none or shares one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LaunchedProjectile.h"
#include "Managed/Game/PlainProjectile.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Tests/Managed/Game/ShotWorld.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::ShotListener;
using Lines = std::vector<std::string>;

// Each test starts with an equipped Gun of three charges that fires on a tap, already past its
// first interval. Input reaches weapons through static HUD events, so every equipped weapon hears
// a tap; tests with a second weapon take care which of them is listening.
class WeaponTest : public testing::Test {
protected:
    void SetUp() override {
        weapon = world.Weapon<WeaponBehaviour>("Gun", world.Prefab<PlainProjectile>("Bolt"), 3);
        world.Equip(weapon);
        world.Frames(10);   // past the first interval
        // Take returns the lines gathered so far and empties the list, so anything announced
        // during set-up cannot appear in a test's expectations.
        ShotListener::Take();
    }
    // The input events are static, so a weapon left equipped would still be subscribed when the
    // next test taps.
    void TearDown() override { weapon->Unequip(); }
    static void Tap() { RaiseEvent(HUDController::FireAreaTapped); }
    // The vehicle's weapon mount, aimed `aim` degrees off its rig.
    ScriptRef<OrvexEngine::Transform> AimedMount(GameObject& vehicle, float aim) {
        ScriptRef<OrvexEngine::Transform> mount = OrvexTest::StepPaths::Managed(scene.MakeChild("mount", vehicle))->get_transform();
        mount->set_localRotation(OrvexEngine::Quaternion::Euler(0, 0, aim));
        return mount;
    }
    // Counts the shots currently in the shared pool, whichever weapon fired them.
    int32_t ShotsOut() { return world.pool->get_Count(); }

    OrvexTest::BehaviourScene scene;
    OrvexTest::ShotWorld world{scene};
    ScriptRef<WeaponBehaviour> weapon;
};

// At 60 frames a second five frames make 0.083 s and six make 0.1 s. The taps at zero and five
// frames are refused and the one at six fires, which places the interval between those two.
TEST_F(WeaponTest, AnInputWithinTheIntervalOfAShotFiresNothingAndSpendsNoCharge) {
    Tap();
    EXPECT_EQ(ShotListener::Take(), (Lines{"charge Gun", "first Weapon"}));
    EXPECT_EQ(ShotsOut(), 1);
    EXPECT_EQ(weapon->Charges, 2);
    Tap();
    world.Frames(5);   // 0.083 s
    Tap();
    EXPECT_TRUE(ShotListener::Take().empty());
    EXPECT_EQ(weapon->Charges, 2);
    world.Frames(1);
    Tap();
    // The second shot reports its charge but not a first shot.
    EXPECT_EQ(ShotListener::Take(), (Lines{"charge Gun"}));
    EXPECT_EQ(ShotsOut(), 2);
}

// Empties the charges straight after a shot and records the count after each of ten frames, so the
// list shows both the wait and the refill.
TEST_F(WeaponTest, ChargesComeBackOnePerFrameOnceTheIntervalHasPassed) {
    Tap();
    const float lastShot = weapon->LastFireTime;
    weapon->Charges = 0;
    std::vector<int32_t> seen;
    for (int frame = 0; frame < 10; ++frame) {
        world.Frames(1);
        if (frame == 2) Tap();   // no charge: no shot
        seen.push_back(weapon->Charges);
    }
    EXPECT_EQ(ShotsOut(), 1);
    // Nothing within the interval (six frames), then one a frame up to the capacity.
    const std::vector<int32_t> within(seen.begin(), seen.begin() + 5);
    EXPECT_EQ(within, (std::vector<int32_t>(5, 0)));
    const auto first = std::find(seen.begin(), seen.end(), 1);
    // This also guards the iterators below: if no 1 was found the distance is 10 and the test
    // stops here, while at most 6 leaves first + 3 within the ten recorded values.
    ASSERT_LE(std::distance(seen.begin(), first), 6);
    EXPECT_EQ(std::vector<int32_t>(first, first + 3), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(seen.back(), 3);
    // Neither the refused tap nor the returning charges may move the time of the last shot,
    // otherwise an empty weapon would put off its own refill.
    EXPECT_EQ(weapon->LastFireTime, lastShot);
}

TEST_F(WeaponTest, TheFirstShotIsAnnouncedOncePerStartEvenWhenLaterShotsFail) {
    Tap();
    world.Frames(7);
    Tap();
    // With no charges the third tap does nothing, so the log holds two charge lines and one
    // first-shot line.
    weapon->Charges = 0;
    Tap();
    EXPECT_EQ(ShotListener::Take(), (Lines{"charge Gun", "first Weapon", "charge Gun"}));
    // StartUp begins a new run for the weapon, after which its next shot is announced as a first
    // one again.
    weapon->StartUp();
    world.Frames(7);
    Tap();
    EXPECT_EQ(ShotListener::Take(), (Lines{"charge Gun", "first Weapon"}));
}

TEST_F(WeaponTest, EquippingTwiceSubscribesOnceAndAnUnequippedWeaponHearsNothing) {
    // The fixture has equipped the weapon once already, so these are the second and third calls
    // without an Unequip between them.
    weapon->Equip();
    weapon->Equip();
    Tap();
    EXPECT_EQ(ShotsOut(), 1);
    EXPECT_EQ(weapon->Charges, 2);
    weapon->Unequip();
    EXPECT_FALSE(weapon->get_gameObject()->get_activeSelf());
    world.Frames(7);
    Tap();
    EXPECT_EQ(ShotsOut(), 1);
    weapon->Equip();
    // One frame is enough here, since the last shot is already more than an interval back.
    world.Frames(1);
    Tap();
    EXPECT_EQ(ShotsOut(), 2);
}

TEST_F(WeaponTest, AWeaponEquippedBeforeItFirstWakesStopsHearingWhenUnequipped) {
    // The fixture's weapon is silenced first, so a shot from the tap below could only come from
    // the fresh one.
    weapon->Unequip();
    ScriptRef<WeaponBehaviour> fresh = world.Weapon<WeaponBehaviour>("Fresh", world.Prefab<PlainProjectile>("Dart"), 2);
    fresh->Equip();
    EXPECT_TRUE(fresh->Subscribed);
    world.Frames(7);
    fresh->Unequip();
    EXPECT_FALSE(fresh->Subscribed);
    Tap();
    EXPECT_EQ(ShotsOut(), 0);
}

TEST_F(WeaponTest, APointShotOfALaunchedProjectileIsLaunchedAtThePoint) {
    ScriptRef<WeaponBehaviour> launcher = world.Weapon<WeaponBehaviour>("Launcher", world.Prefab<LaunchedProjectile>("Shell"), 2);
    world.Equip(launcher);
    world.Frames(7);
    // The shot is asked for directly and no tap is raised. The fixture's Gun, which is still
    // equipped, therefore fires nothing, and item 0 of the pool is the launcher's shell.
    launcher->FireAtPoint(Vector3(4, 5, 0));
    ScriptRef<LaunchedProjectile> shell = world.pool->get_Item(0)->GetComponent<LaunchedProjectile>();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->TargetPoint, Vector3(4, 5, 0));
    EXPECT_TRUE(shell->IsActive());
    EXPECT_TRUE(launcher->Triggered);
    launcher->Unequip();
}

// A shot leaves turned as the vehicle's weapon mount is, the rig's turn and the aim on top of it, so
// that it flies where the player aimed; a vehicle without a mount fires along its rig.
TEST_F(WeaponTest, AShotLeavesAlongTheVehiclesMountAndWithoutOneAlongTheRig) {
    GameObject& object = scene.Make("vehicle", false);
    ScriptRef<PlayerVehicle> vehicle = world.Add<PlayerVehicle>(object);
    vehicle->rig = vehicle->get_transform();
    vehicle->rig->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 30));
    PlayerVehicle::Current = vehicle;
    // With the rig turned 30 degrees, an aim of -20 gives 30 - 20 = 10 and an aim of 0 gives 30.
    // Without a mount the rig's 30 is used alone.
    const struct { bool mounted; float aim; float shotAngle; } cases[] = {{true, -20, 10}, {true, 0, 30}, {false, 0, 30}};
    for (const auto& c : cases) {
        vehicle->aimPivot = c.mounted ? AimedMount(object, c.aim) : nullptr;
        // Ten frames take the weapon past its interval, so each case gets a shot of its own; the
        // newest one is the last in the pool.
        world.Frames(10);
        Tap();
        ASSERT_GT(ShotsOut(), 0);
        const float angle = world.pool->get_Item(ShotsOut() - 1)->get_rotation().get_eulerAngles().z;
        EXPECT_NEAR(angle, c.shotAngle, 0.01f) << c.mounted << " " << c.aim;
    }
    // Current is static and would otherwise still name this test's vehicle in later tests.
    PlayerVehicle::Current = nullptr;
}

TEST_F(WeaponTest, HoldingFireShootsEveryIntervalUntilReleased) {
    // The fire modes are changed while the weapon is unequipped, so that Equip subscribes with the
    // new ones. A hundred charges keep the supply from limiting the number of shots.
    weapon->Unequip();
    weapon->TapFire = false;
    weapon->HoldFire = true;
    weapon->MaxCharges = 100;
    weapon->Charges = 100;
    weapon->Equip();
    RaiseEvent(HUDController::FireAreaDown);
    world.Frames(30);   // half a second: a shot every seventh frame
    RaiseEvent(HUDController::FireAreaUp);
    const int32_t held = ShotsOut();
    // A shot every seventh frame falls on frames 1, 8, 15, 22 and 29 if the first comes at once,
    // or 7, 14, 21 and 28 if it waits an interval, hence five or four.
    EXPECT_GE(held, 4);
    EXPECT_LE(held, 5);
    world.Frames(30);
    EXPECT_EQ(ShotsOut(), held);
}

TEST_F(WeaponTest, AWeaponWithoutAPrefabNeverFires) {
    ScriptRef<WeaponBehaviour> empty = world.Weapon<WeaponBehaviour>("Empty", nullptr, 2);
    world.Equip(empty);
    world.Frames(7);
    // Only the weapon without a prefab is left listening, so the tap tests that one alone.
    weapon->Unequip();
    Tap();
    EXPECT_FALSE(empty->PoolReady);
    EXPECT_EQ(ShotsOut(), 0);
    empty->Unequip();
}

// A display slot hides its weapon's preview with the look that holds it and shows it again with it.
TEST_F(WeaponTest, AWeaponHiddenWithItsParentIsUnequippedAndShowsAgainWithIt) {
    ScriptRef<OrvexEngine::GameObject> holder = OrvexTest::StepPaths::Managed(scene.Make("holder"));
    // The weapon is hidden through its parent, without a call of Unequip, and must still drop out
    // of the equipped state by itself.
    weapon->get_transform()->set_parent(holder->get_transform());
    holder->SetActive(false);
    EXPECT_FALSE(weapon->Equipped);
    holder->SetActive(true);
    EXPECT_TRUE(weapon->get_gameObject()->get_activeInHierarchy());
    Tap();
    EXPECT_EQ(ShotsOut(), 0);   // shown, not equipped
    world.Equip(weapon);
    Tap();
    EXPECT_EQ(ShotsOut(), 1);
}

// The store and the display's slots show weapons as models, in scenes with no projectile pool.
TEST_F(WeaponTest, AWeaponWokenWithoutTheProjectilePoolIsQuietUntilEquippedWhereItCannotFire) {
    weapon->Unequip();
    // The pool goes before the model is made and woken, so the model never finds one. From here on
    // ShotsOut cannot be used, as it reads that pool.
    OrvexEngine::Object::DestroyImmediate(world.pool->get_gameObject());
    ScriptRef<WeaponBehaviour> model = world.Weapon<WeaponBehaviour>("Model", world.Prefab<PlainProjectile>("Dart"), 2);
    OrvexTest::LogCapture log;
    model->get_gameObject()->SetActive(true);
    world.Frames(1);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_FALSE(model->PoolReady);
    EXPECT_EQ(model->Charges, 2);
    model->Equip();
    world.Frames(7);
    Tap();
    // Equipping, seven frames and a tap together give one message: the missing pool is reported
    // once, not on each frame or each attempt to fire.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    EXPECT_NE(log.Get()[0].message.find("Model is equipped where no spawn pool is named \"Projectiles\""), std::string::npos)
        << log.Get()[0].message;
    EXPECT_EQ(ShotListener::Take(), (Lines{"charge Model"}));   // a charge spent on no shot
    model->Unequip();
}

TEST_F(WeaponTest, TwoInstancesOfAWeaponShareTheirShotsPrefabPoolQuietly) {
    // The twin takes the very prefab the fixture's Gun fires, so both ask for a pool of the same
    // prefab.
    ScriptRef<WeaponBehaviour> twin = world.Weapon<WeaponBehaviour>("Twin", script_cast<AddoProjectile>(weapon->ProjectilePrefab), 3);
    OrvexTest::LogCapture log;
    twin->get_gameObject()->SetActive(true);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_TRUE(twin->PoolReady);
    // The second weapon finds the prefab's pool already there and uses it; a second pool or a
    // warning about a duplicate would fail here.
    EXPECT_EQ(world.pool->prefabPools->get_Count(), 1);
    weapon->Unequip();
    twin->Equip();
    world.Frames(7);
    Tap();
    EXPECT_EQ(ShotsOut(), 1);
    twin->Unequip();
}

}}  // namespace ::ORVEX_FILE_ID
