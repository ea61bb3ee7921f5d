// The weapon kinds: the spread's fan, the remote bomb's taps and chain, the capture weapon's
// charged release, the gatling's heat and the weapon switcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/BoomsicleExplosionProjectile.h"
#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/CaptureWeapon.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GatlingWeapon.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/HomingProjectile.h"
#include "Managed/Game/HomingWeapon.h"
#include "Managed/Game/PlainProjectile.h"
#include "Managed/Game/RemoteBombWeapon.h"
#include "Managed/Game/SpreadWeapon.h"
#include "Managed/Game/WeaponSwitcher.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/ShotWorld.h"
#include "Tests/Managed/Game/StepPaths.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::ShotListener;
using Lines = std::vector<std::string>;

class WeaponKindTest : public testing::Test {
protected:
    // The projectiles of class T the pool has out.
    template <class T> std::vector<ScriptRef<T>> Out() {
        std::vector<ScriptRef<T>> out;
        for (int32_t i = 0; i < world.pool->get_Count(); ++i)
            if (ScriptRef<T> shot = world.pool->get_Item(i)->GetComponentInChildren<T>()) out.push_back(shot);
        return out;
    }
    static void Tap() { RaiseEvent(HUDController::FireAreaTapped); }
    // What the fire area hands a weapon for a touch begun on an enemy.
    OrvexEngine::RaycastHit EnemyTouched() {
        ScriptRef<OrvexEngine::GameObject> touched = OrvexTest::StepPaths::Managed(scene.Make("touched"));
        touched->set_tag(ScriptString::FromUtf8(Names::kEnemyTag));
        OrvexEngine::RaycastHit hit{};
        hit.m_Collider = touched->AddComponent<OrvexEngine::SphereCollider>();
        return hit;
    }

    OrvexTest::BehaviourScene scene;
    OrvexTest::ShotWorld world{scene};
};

// The capacity is the prefab's; one under 0 holds the charges at it rather than crossing the clamp.
// A count added past the integer's ends lands at the nearer bound, never wrapping to the other.
TEST_F(WeaponKindTest, ChargesStayWithinTheCapacityEvenWhenItIsUnderZero) {
    struct Case { int32_t charges; int32_t capacity; int32_t added; int32_t left; };
    constexpr int32_t kMost = INT32_MAX, kLeast = INT32_MIN;
    const Case cases[] = {{2, 3, 5, 3},         {0, 3, -1, 0},          {1, 0, 1, 0},          {0, -1, 1, -1},
                          {0, -1, -1, 0},       {3, 5, kMost, 5},       {5, 5, kMost, 5},      {-1, -1, kLeast, 0},
                          {kMost, kMost, 1, kMost}};
    for (const Case& c : cases) {
        ScriptRef<SpreadWeapon> weapon = New<SpreadWeapon>();
        weapon->Charges = c.charges;
        weapon->MaxCharges = c.capacity;
        weapon->AddCharges(c.added);
        EXPECT_EQ(weapon->Charges, c.left) << c.charges << " + " << c.added << " of " << c.capacity;
    }
}

TEST_F(WeaponKindTest, ASpreadFanSharesOneShotNumberAndSpendsNoCharge) {
    ScriptRef<SpreadWeapon> spread = world.Weapon<SpreadWeapon>("Fan", world.Prefab<PlainProjectile>("Pellet"), 2);
    for (int32_t angle : {-10, 0, 10}) spread->SpreadAngles1->Add(angle);
    spread->SpreadAngles2->Add(5);
    world.Equip(spread);
    world.Frames(7);
    ShotListener::Take();
    Tap();
    Tap();   // within the interval
    const std::vector<ScriptRef<PlainProjectile>> pellets = Out<PlainProjectile>();
    ASSERT_EQ(pellets.size(), 3u);
    std::set<int32_t> numbers;
    std::vector<float> turns;
    for (const ScriptRef<PlainProjectile>& pellet : pellets) {
        numbers.insert(pellet->ShotId);
        const float z = pellet->get_transform()->get_eulerAngles().z;
        turns.push_back(std::round(z > 180.0f ? z - 360.0f : z));
    }
    EXPECT_EQ(numbers.size(), 1u);
    EXPECT_EQ(turns, (std::vector<float>{-10, 0, 10}));
    EXPECT_EQ(spread->Charges, 2);
    EXPECT_EQ(ShotListener::Take(), (Lines{"first Spread", "charge Fan"}));
    EXPECT_EQ(ToUtf8(spread->WeaponId), Names::kSpreadWeaponId);
    spread->Unequip();
}

// The fire area's touch offers a touched enemy to the weapon before its press: taken, it fired one
// pellet turned by the last fan's last angle, spent a charge and left the press's fan refused.
TEST_F(WeaponKindTest, APressBegunOnAnEnemyFiresTheWholeSpreadFan) {
    ScriptRef<SpreadWeapon> spread = world.Weapon<SpreadWeapon>("Fan", world.Prefab<PlainProjectile>("Pellet"), 2);
    for (int32_t angle : {-10, 0, 10}) spread->SpreadAngles1->Add(angle);
    spread->HoldFire = true;
    world.Equip(spread);
    world.Frames(7);
    RaiseEvent(HUDController::FireAreaDown);
    ASSERT_EQ(Out<PlainProjectile>().size(), 3u);
    for (const ScriptRef<PlainProjectile>& pellet : Out<PlainProjectile>()) pellet->Despawn();
    world.Frames(7);
    EXPECT_FALSE(spread->OnTouchHit(Vector3(0, 10, 0), EnemyTouched()));
    EXPECT_TRUE(Out<PlainProjectile>().empty());
    RaiseEvent(HUDController::FireAreaDown);
    std::vector<float> turns;
    for (const ScriptRef<PlainProjectile>& pellet : Out<PlainProjectile>()) {
        const float z = pellet->get_transform()->get_eulerAngles().z;
        turns.push_back(std::round(z > 180.0f ? z - 360.0f : z));
    }
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (std::vector<float>{-10, 0, 10}));
    EXPECT_EQ(spread->Charges, 2);
    spread->Unequip();
}

class RemoteBombTest : public WeaponKindTest {
protected:
    void SetUp() override {
        ScriptRef<BoomsicleExplosionProjectile> blast = world.Prefab<BoomsicleExplosionProjectile>("Blast");
        blast->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>()->set_radius(2.0f);
        // Five charges: the pool keeps seven explosions ready, enough for the longest chain.
        bomb = world.Weapon<RemoteBombWeapon>("Bomber", world.Prefab<PlainProjectile>("Bomb"), 5);
        bomb->ExplosionPrefab = blast;
        world.Equip(bomb);
        world.Frames(20);   // past the first debounce
        ShotListener::Take();
    }
    void TearDown() override { bomb->Unequip(); }

    ScriptRef<RemoteBombWeapon> bomb;
};

TEST_F(RemoteBombTest, TapsWithinTheDebounceCountOnceAndTheSecondTapDetonates) {
    Tap();
    ASSERT_TRUE(bomb->LiveBomb);
    const ScriptRef<AddoProjectile> laid = bomb->LiveBomb;
    world.Frames(6);   // 0.1 s
    Tap();
    EXPECT_EQ(bomb->LiveBomb, laid);
    EXPECT_TRUE(Out<BoomsicleExplosionProjectile>().empty());
    world.Frames(13);
    Tap();
    EXPECT_FALSE(bomb->LiveBomb);
    const std::vector<ScriptRef<BoomsicleExplosionProjectile>> blasts = Out<BoomsicleExplosionProjectile>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->ShotId, laid->ShotId);
    EXPECT_TRUE(blasts[0]->IsActive());
    EXPECT_TRUE(world.InPool(laid->get_transform()));
    EXPECT_EQ(bomb->Charges, 5);
    EXPECT_EQ(ShotListener::Take(), (Lines{"charge Bomber", "first RemoteBomb", "launched " + std::to_string(laid->ShotId),
                                           "launched " + std::to_string(laid->ShotId), "finished " + std::to_string(laid->ShotId)}));
}

// The fire area's touch offers a touched enemy to every weapon: the bomb takes none, so no second,
// untracked bomb flies and the same touch's tap still lays the one bomb.
TEST_F(RemoteBombTest, ATouchOnAnEnemyFiresNoUntrackedBombAndItsTapStillLaysTheBomb) {
    EXPECT_FALSE(bomb->OnTouchHit(Vector3(0, 10, 0), EnemyTouched()));
    EXPECT_TRUE(Out<PlainProjectile>().empty());
    Tap();
    ASSERT_TRUE(bomb->LiveBomb);
    EXPECT_EQ(Out<PlainProjectile>().size(), 1u);
}

TEST_F(RemoteBombTest, TheChainGrowsByOneExplosionPerDamagedEnemyUpToItsLevelsHitValue) {
    struct Case { int32_t level; int32_t explosions; };
    for (const Case& c : {Case{0, 1}, Case{1, 3}, Case{2, 5}}) {
        bomb->Level = c.level;
        world.Frames(7);   // past the fire interval
        bomb->LastTapTime = -1.0f;
        Tap();
        bomb->LastTapTime = -1.0f;
        Tap();
        ASSERT_EQ(Out<BoomsicleExplosionProjectile>().size(), 1u);
        // Every explosion of the chain damages the next enemy it reaches.
        for (int32_t reached = 0; reached < 8; ++reached) {
            const std::vector<ScriptRef<BoomsicleExplosionProjectile>> blasts = Out<BoomsicleExplosionProjectile>();
            ScriptRef<BoomsicleExplosionProjectile> newest;
            for (const auto& blast : blasts)
                if (!newest || blast->HitValue > newest->HitValue) newest = blast;
            newest->GetDamage(world.Enemy("victim", 5.0f, Vector3(1, 0, 0)));
        }
        const std::vector<ScriptRef<BoomsicleExplosionProjectile>> blasts = Out<BoomsicleExplosionProjectile>();
        EXPECT_EQ(static_cast<int32_t>(blasts.size()), c.explosions) << "level " << c.level;
        for (const auto& blast : blasts) blast->Despawn();
        ShotListener::Take();
    }
}

class CaptureWeaponTest : public WeaponKindTest {
protected:
    void SetUp() override {
        ScriptRef<CaptureProjectile> prefab = world.Prefab<CaptureProjectile>("Orb");
        prefab->BaseDamage = 10.0f;
        capture = world.Weapon<CaptureWeapon>("Catcher", prefab, 1);
        capture->TapFire = false;
        capture->HoldFire = true;
        world.Equip(capture);
        world.Frames(7);
    }
    void TearDown() override { capture->Unequip(); }

    ScriptRef<CaptureWeapon> capture;
};

// The fire area's touch offers a touched enemy to the weapon before its press: a shot made for it
// sat ungrown on the muzzle, took the press as a repress and left at no damage on the release.
TEST_F(CaptureWeaponTest, APressBegunOnAnEnemyChargesTheShotAsAnyPressDoes) {
    EXPECT_FALSE(capture->OnTouchHit(Vector3(0, 10, 0), EnemyTouched()));
    EXPECT_FALSE(capture->HeldShot);
    RaiseEvent(HUDController::FireAreaDown);
    ASSERT_TRUE(capture->HeldShot);
    EXPECT_FALSE(capture->RepressPending);
    const ScriptRef<CaptureProjectile> shot = script_cast<CaptureProjectile>(capture->HeldShot);
    world.Frames(90);
    RaiseEvent(HUDController::FireAreaUp);
    EXPECT_FLOAT_EQ(capture->ChargeScale, 1.0f);
    EXPECT_NEAR(shot->Damage, 10.0f, 0.2f);
    EXPECT_TRUE(shot->IsActive());
}

TEST_F(CaptureWeaponTest, AnEarlyReleaseScalesTheDamageByHowFarTheShotGrew) {
    struct Case { int frames; float share; };
    for (const Case& c : {Case{30, 0.65f}, Case{90, 1.0f}}) {
        RaiseEvent(HUDController::FireAreaDown);
        ASSERT_TRUE(capture->HeldShot);
        const ScriptRef<CaptureProjectile> shot = script_cast<CaptureProjectile>(capture->HeldShot);
        EXPECT_FLOAT_EQ(shot->CaptureChance, 0.15f);
        EXPECT_FALSE(shot->IsActive());
        world.Frames(c.frames);
        RaiseEvent(HUDController::FireAreaUp);
        EXPECT_NEAR(capture->ChargeScale, c.share, 0.02f);
        EXPECT_NEAR(shot->Damage, 10.0f * c.share, 0.2f);
        EXPECT_TRUE(shot->IsActive());
        // A press while the shot flies waits for its end, then charges the next.
        RaiseEvent(HUDController::FireAreaDown);
        EXPECT_TRUE(capture->RepressPending);
        shot->Despawn();
        ASSERT_TRUE(capture->HeldShot);
        EXPECT_NE(capture->HeldShot, shot);
        RaiseEvent(HUDController::FireAreaUp);
        capture->HeldShot->Despawn();
        world.Frames(7);
    }
}

// A switch to another weapon while the shot grows takes the shot back with the charge: left on
// the muzzle, never launched, it showed there for good once the weapon came back.
TEST_F(CaptureWeaponTest, AShotStillGrowingWhenTheWeaponIsPutAwayGoesBackToThePool) {
    RaiseEvent(HUDController::FireAreaDown);
    ASSERT_TRUE(capture->HeldShot);
    EXPECT_EQ(world.pool->get_Count(), 1);
    world.Frames(30);
    capture->Unequip();
    EXPECT_FALSE(capture->HeldShot);
    EXPECT_EQ(world.pool->get_Count(), 0);
    world.Equip(capture);
    world.Frames(7);
    EXPECT_EQ(world.pool->get_Count(), 0);
    RaiseEvent(HUDController::FireAreaDown);
    ASSERT_TRUE(capture->HeldShot);
    EXPECT_EQ(world.pool->get_Count(), 1);
    world.Frames(30);
    RaiseEvent(HUDController::FireAreaUp);
    // One launched flies on when the weapon is put away, and ends as any shot does.
    const ScriptRef<AddoProjectile> flying = capture->HeldShot;
    capture->Unequip();
    ASSERT_EQ(world.pool->get_Count(), 1);
    EXPECT_TRUE(flying->IsActive());
    flying->Despawn();
    EXPECT_EQ(world.pool->get_Count(), 0);
}

TEST_F(WeaponKindTest, TheGatlingStaysFiringWhileHeldAtOneAndAHalfIntervalsEarlyAndAtTheIntervalAfterTwoSeconds) {
    ScriptRef<GatlingWeapon> gatling = world.Weapon<GatlingWeapon>("Gatling", world.Prefab<PlainProjectile>("Round"), 400);
    gatling->TapFire = false;
    gatling->HoldFire = true;
    world.Equip(gatling);
    world.Frames(7);
    EXPECT_EQ(ToUtf8(gatling->WeaponId), Names::kGatlingWeaponId);
    const float pressed = world.Now();
    OrvexTest::LogCapture log;
    RaiseEvent(HUDController::FireAreaDown);
    // Held: firing and triggered until the release, so a second press while held does nothing.
    EXPECT_TRUE(gatling->Firing);
    EXPECT_TRUE(gatling->Triggered);
    EXPECT_FALSE(OrvexTest::Logged(log, "Gatling spins down"));
    std::vector<float> shots;
    float last = gatling->LastFireTime;
    for (int frame = 0; frame < 180; ++frame) {
        world.Frames(1);
        if (gatling->LastFireTime != last) shots.push_back(last = gatling->LastFireTime);
        if (frame == 90) RaiseEvent(HUDController::FireAreaDown);
    }
    EXPECT_TRUE(gatling->Firing);
    EXPECT_EQ(OrvexTest::CountLogged(log, "Gatling spins up"), 1);
    RaiseEvent(HUDController::FireAreaUp);
    const float frame = 1.0f / 60.0f + 1e-4f;
    int early = 0;
    int late = 0;
    for (size_t i = 1; i < shots.size(); ++i) {
        const float gap = shots[i] - shots[i - 1];
        const float held = shots[i - 1] - pressed;
        if (held < 1.2f) {
            EXPECT_GE(gap, 0.15f - 1e-4f) << "at " << held;
            EXPECT_LE(gap, 0.15f + frame) << "at " << held;
            ++early;
        } else if (held > 2.0f) {
            EXPECT_GE(gap, 0.1f - 1e-4f) << "at " << held;
            EXPECT_LE(gap, 0.1f + frame) << "at " << held;
            ++late;
        }
    }
    EXPECT_GE(early, 3);
    EXPECT_GE(late, 5);
    world.Frames(40);   // spun down: no more shots
    EXPECT_EQ(gatling->LastFireTime, last);
    EXPECT_FALSE(gatling->Firing);
    gatling->Unequip();
}

// The fire area's touch offers a touched enemy to the weapon before its press: taken, a bullet
// left the still barrel along the last burst's sway, which the touch had not yet turned.
TEST_F(WeaponKindTest, APressBegunOnAnEnemyFiresTheGatlingOnlyOnceItHasSpunUp) {
    ScriptRef<GatlingWeapon> gatling = world.Weapon<GatlingWeapon>("Gatling", world.Prefab<PlainProjectile>("Round"), 400);
    gatling->TapFire = false;
    gatling->HoldFire = true;
    world.Equip(gatling);
    world.Frames(7);
    EXPECT_FALSE(gatling->OnTouchHit(Vector3(0, 10, 0), EnemyTouched()));
    EXPECT_TRUE(Out<PlainProjectile>().empty());
    RaiseEvent(HUDController::FireAreaDown);
    world.Frames(25);   // within the half second of spin-up
    EXPECT_TRUE(Out<PlainProjectile>().empty());
    world.Frames(15);
    EXPECT_FALSE(Out<PlainProjectile>().empty());
    RaiseEvent(HUDController::FireAreaUp);
    gatling->Unequip();
}

// A switch to another weapon while the fire area is held takes the release with it: the gatling
// chosen again spins up on the next press, not a press later.
TEST_F(WeaponKindTest, TheGatlingSwitchedAwayWhileHeldFiresOnTheFirstPressOnceChosenAgain) {
    ScriptRef<GatlingWeapon> gatling = world.Weapon<GatlingWeapon>("Gatling", world.Prefab<PlainProjectile>("Round"), 400);
    gatling->TapFire = false;
    gatling->HoldFire = true;
    world.Equip(gatling);
    world.Frames(7);
    RaiseEvent(HUDController::FireAreaDown);
    world.Frames(60);
    ASSERT_TRUE(gatling->Firing);
    gatling->get_gameObject()->SetActive(false);   // the vehicle's switch
    gatling->Unequip();
    RaiseEvent(HUDController::FireAreaUp);          // the release reaches the weapon now chosen
    EXPECT_FALSE(gatling->Firing);
    EXPECT_FALSE(gatling->Triggered);
    world.Equip(gatling);
    world.Frames(1);
    const float before = gatling->LastFireTime;
    OrvexTest::LogCapture log;
    RaiseEvent(HUDController::FireAreaDown);
    world.Frames(60);
    EXPECT_TRUE(OrvexTest::Logged(log, "Gatling spins up"));
    EXPECT_TRUE(gatling->Firing);
    EXPECT_GT(gatling->LastFireTime, before);
    RaiseEvent(HUDController::FireAreaUp);
    gatling->Unequip();
}

TEST_F(WeaponKindTest, AHomingReleaseSkipsTargetsThatAreGoneAndEmptiesItsList) {
    ScriptRef<OrvexEngine::Transform> anchor = OrvexTest::StepPaths::Managed(scene.Make(Names::kHomingShotsObject))->get_transform();
    ScriptRef<HomingWeapon> homing = world.Weapon<HomingWeapon>("Seeker", world.Prefab<HomingProjectile>("Dart"), 3);
    world.Equip(homing);
    ScriptRef<EnemyBehavior> kept = world.Enemy("kept", 1.0f, Vector3(5, 0, 0));
    ScriptRef<EnemyBehavior> gone = world.Enemy("gone", 1.0f, Vector3(0, 5, 0));
    homing->Targets->Add(kept->get_transform());
    homing->Targets->Add(gone->get_transform());
    OrvexEngine::Object::Destroy(gone->get_gameObject());
    world.Frames(1);
    homing->ReleaseTargets();
    EXPECT_EQ(homing->Targets->get_Count(), 0);
    // The one shot flies under the homing shots' object, aimed at the target that is left.
    ASSERT_EQ(anchor->get_childCount(), 1);
    ScriptRef<HomingProjectile> dart = anchor->GetChild(0)->GetComponent<HomingProjectile>();
    ASSERT_TRUE(dart);
    EXPECT_EQ(dart->Target, kept->get_transform());
    homing->Unequip();
}

TEST_F(WeaponKindTest, ATouchMarksOnlyEnemiesAsHomingTargetsAndSpendsACharge) {
    ScriptRef<HomingWeapon> homing = world.Weapon<HomingWeapon>("Seeker", world.Prefab<HomingProjectile>("Dart"), 3);
    world.Equip(homing);
    world.Frames(7);
    struct Case { const char* tag; bool marked; };
    for (const Case& c : {Case{Names::kEnemyTag, true}, Case{"Untagged", false}, Case{Names::kScriptedEnemyTag, true}}) {
        ScriptRef<OrvexEngine::GameObject> touched = OrvexTest::StepPaths::Managed(scene.Make("touched"));
        touched->set_tag(ScriptString::FromUtf8(c.tag));
        OrvexEngine::RaycastHit hit{};
        hit.m_Collider = touched->AddComponent<OrvexEngine::SphereCollider>();
        const int32_t before = homing->Charges;
        EXPECT_EQ(homing->OnTouchHit(Vector3(), hit), c.marked) << c.tag;
        EXPECT_EQ(homing->Charges, before - (c.marked ? 1 : 0)) << c.tag;
        world.Frames(7);
        homing->Charges = before - (c.marked ? 1 : 0);
    }
    EXPECT_EQ(homing->Targets->get_Count(), 2);
    homing->Unequip();
}

TEST_F(WeaponKindTest, TheSwitcherEquipsTheSelectedWeaponInPlaceOfTheCurrent) {
    ScriptRef<WeaponBehaviour> first = world.Weapon<WeaponBehaviour>("First", world.Prefab<PlainProjectile>("Bolt"), 1);
    ScriptRef<WeaponBehaviour> second = world.Weapon<WeaponBehaviour>("Second", world.Prefab<PlainProjectile>("Bolt2"), 1);
    ScriptRef<WeaponSwitcher> switcher = world.Add<WeaponSwitcher>(scene.Make("Switcher"));
    switcher->Selected = first;
    world.Frames(1);
    EXPECT_TRUE(first->Equipped);
    switcher->Selected = second;
    world.Frames(1);
    EXPECT_FALSE(first->Equipped);
    EXPECT_FALSE(first->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(second->Equipped);
    EXPECT_EQ(switcher->Current, second);
    second->Unequip();
}

}}  // namespace ::ORVEX_FILE_ID
