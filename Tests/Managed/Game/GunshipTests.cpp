#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/CollisionRelay.h"
#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyBehavior_Gunship.h"
#include "Managed/Game/EnemyShield.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/ModelEventRelay.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/EnemyListener.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/RecordingFSM.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/StripMaterials.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Counts the shields that break.
class ShieldBreakCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ShieldBreakCounter);
public:
    int32_t heard;
    void OnShieldDestroyed() { ++heard; }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::ShieldBreakCounter, OrvexTest::kTestScriptsImage, "", "ShieldBreakCounter") {
    c.field(ORVEX_FIELD(Public, heard)).method(ORVEX_METHOD(Public, OnShieldDestroyed));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using OrvexTest::RecordingFSM;
using OrvexTest::StepPaths;

// A gunship over the battle world's planet with its shield of three pieces, its pods, muzzles and
// shot prefabs, a trigger and a recording state machine; a counter of broken shields listens.
class GunshipTest : public testing::Test {
protected:
    void SetUp() override {
        counter = New<OrvexTest::ShieldBreakCounter>();
        handler = BindDelegate<System::Action<>>(counter, "OnShieldDestroyed");
        EnemyShield::add_ShieldDestroyed(handler);
        RecordingFSM::Take();
    }
    void TearDown() override {
        EnemyShield::remove_ShieldDestroyed(handler);
        RecordingFSM::Take();
    }
    ScriptRef<Transform> Child(GameObject& owner, const char* name) { return StepPaths::Managed(scene.MakeChild(name, owner))->get_transform(); }
    ScriptRef<OrvexEngine::GameObject> Pod(GameObject& owner, const char* name) { return Child(owner, name)->get_gameObject(); }

    // `introduced`: its model carries the clip-signal relay and it comes as a kind not met yet.
    ScriptRef<EnemyBehavior_Gunship> MakeGunship(float startRadius = 100.0f, bool introduced = false) {
        GameObject& object = scene.Make("gunship", false);
        ScriptRef<EnemyBehavior_Gunship> ship = world.Add<EnemyBehavior_Gunship>(object);
        if (introduced) relay = world.Add<ModelEventRelay>(scene.MakeChild(Names::kVehicleModelChild, object));
        trigger = world.Add<ContactTrigger>(object);
        world.Add<RecordingFSM>(object);
        GameObject& shieldObject = scene.MakeChild(Names::kGunshipShieldChild, object);
        shield = world.Add<EnemyShield>(shieldObject);
        shield->crackMaterial = materials.Make();
        shield->hitEffectPrefab = StepPaths::Managed(scene.Make("spark"))->get_transform();
        for (const char* name : {"pieceA", "pieceB", "pieceC"}) {
            GameObject& piece = scene.MakeChild(name, shieldObject);
            ScriptRef<CollisionRelay> relay = world.Add<CollisionRelay>(piece);
            relay->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
        }
        ship->health = 5.0f;
        ship->curvePod = Pod(object, "curvePod");
        ship->straightPod = Pod(object, "straightPod");
        ship->sweepPod = Pod(object, "sweepPod");
        ship->curvePrefab = world.Add<EnemyShotB>(scene.Make("curving"))->get_transform();
        ship->straightPrefab = world.Add<EnemyShotA>(scene.Make("straight"))->get_transform();
        ship->sweepPrefab = world.Add<EnemyBeam>(scene.Make("sweepBeam"))->get_transform();
        ship->curveMuzzleA = Child(object, "curveA");
        ship->curveMuzzleB = Child(object, "curveB");
        ship->straightMuzzleA = Child(object, "straightA");
        ship->straightMuzzleB = Child(object, "straightB");
        ship->get_gameObject()->SetActive(true);
        scene.RunFrame();
        ship->Spawn(0, nullptr, 0.0f, startRadius, 1, 2, ScriptString::FromUtf8("spawner"), introduced);
        return ship;
    }
    // A collision of the shield piece with a new object of that tag, a player shot when `shot`.
    void Collide(const ScriptRef<CollisionRelay>& piece, const char* tag, bool shot) {
        GameObject& object = scene.Make("other");
        ScriptRef<OrvexEngine::GameObject> other = StepPaths::Managed(object);
        other->set_tag(ScriptString::FromUtf8(tag));
        if (shot) world.Add<AddoProjectile>(object);
        ScriptRef<OrvexEngine::Collision> collision = New<OrvexEngine::Collision>();
        collision->m_Collider = other->AddComponent<OrvexEngine::SphereCollider>();
        piece->get_gameObject()->SendMessage("OnCollisionEnter"_s, collision, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
    ScriptRef<CollisionRelay> Piece(int32_t index) { return shield->parts->Get(index); }
    float CrackY() { return shield->crackMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).y; }
    int32_t CurvingShots() {
        int32_t found = 0;
        for (int32_t i = 0; i < world.gamePool->get_Count(); ++i)
            if (world.gamePool->get_Item(i)->GetComponent<EnemyShotB>()) ++found;
        return found;
    }
    float OrbitAngle(const ScriptRef<EnemyBehavior_Gunship>& ship) { return ship->orientation.get_eulerAngles().z; }

    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
    OrvexTest::StripMaterials materials;
    ScriptRef<OrvexTest::ShieldBreakCounter> counter;
    ScriptRef<System::Action<>> handler;
    ScriptRef<ContactTrigger> trigger;
    ScriptRef<EnemyShield> shield;
    ScriptRef<ModelEventRelay> relay;
};

// Its landing clip's first signal introduces the kind once, as every other enemy's does, so the
// record of kinds met holds the gunship.
TEST_F(GunshipTest, TheModelsFirstClipSignalIntroducesTheKindOnce) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(100.0f, true);
    ScriptRef<OrvexTest::EnemyListener> listener = New<OrvexTest::EnemyListener>();
    OrvexTest::EnemyListener::Take();
    listener->Listen(ScriptRef<EnemyBehavior>(ship));
    relay->RaiseFirst();
    relay->RaiseFirst();
    listener->Stop();
    std::vector<std::string> heard = OrvexTest::EnemyListener::Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "intro cue"), 1);
}

TEST_F(GunshipTest, TheCrackOffsetFollowsTheHitsLeft) {
    struct Case { int32_t left; float offset; };
    for (const Case c : {Case{0, 1.0f}, Case{1, 0.75f}, Case{2, 0.5f}, Case{3, 0.25f}, Case{4, 0.0f}, Case{-1, 0.0f}})
        EXPECT_FLOAT_EQ(EnemyShield::CrackOffset(c.left), c.offset) << c.left;
}

TEST_F(GunshipTest, ThreePlayerHitsBreakTheShieldOnceAndAnyCollisionCostsAHit) {
    MakeGunship();
    ASSERT_TRUE(shield->parts);
    ASSERT_EQ(shield->parts->GetLength(), 3);
    shield->Restore();
    EXPECT_EQ(shield->hitsLeft, 3);
    EXPECT_FLOAT_EQ(CrackY(), 0.25f);

    Collide(Piece(0), "Untagged", false);   // not a shot: still a hit, but nothing is spawned
    EXPECT_EQ(shield->hitsLeft, 2);
    EXPECT_FLOAT_EQ(CrackY(), 0.5f);
    EXPECT_EQ(world.SpawnedNamed("spark"), 0);
    Collide(Piece(1), Names::kProjectileTag, true);
    EXPECT_EQ(world.SpawnedNamed("spark"), 1);
    EXPECT_EQ(counter->heard, 0);
    Collide(Piece(2), Names::kProjectileTag, true);
    EXPECT_EQ(shield->hitsLeft, 0);
    EXPECT_FLOAT_EQ(CrackY(), 1.0f);
    EXPECT_EQ(counter->heard, 1);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(Piece(i)->get_collider()->get_enabled());
    shield->EnableParts();
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(Piece(i)->get_collider()->get_enabled());
}

TEST_F(GunshipTest, AShieldEnabledAgainStillCountsEachHitOnce) {
    MakeGunship();
    shield->Reset();
    shield->set_enabled(false);
    shield->set_enabled(true);
    shield->set_enabled(false);
    shield->set_enabled(true);
    Collide(Piece(0), Names::kProjectileTag, true);
    EXPECT_EQ(shield->hitsLeft, 2);
}

// Two shots on two pieces in one physics step arrive one after the other, the second after the
// first broke the shield: it breaks nothing again and leaves the cracks showing the break.
TEST_F(GunshipTest, AHitArrivingAfterTheBreakInTheSameStepNeitherCountsNorBreaksItAgain) {
    MakeGunship();
    shield->Restore();
    Collide(Piece(0), Names::kProjectileTag, true);
    Collide(Piece(1), Names::kProjectileTag, true);
    Collide(Piece(2), Names::kProjectileTag, true);
    ASSERT_EQ(counter->heard, 1);
    Collide(Piece(0), Names::kProjectileTag, true);
    EXPECT_EQ(shield->hitsLeft, 0);
    EXPECT_FLOAT_EQ(CrackY(), 1.0f);
    EXPECT_EQ(counter->heard, 1);
    EXPECT_EQ(world.SpawnedNamed("spark"), 3);
    shield->Restore();
    shield->EnableParts();
    Collide(Piece(1), Names::kProjectileTag, true);
    EXPECT_EQ(shield->hitsLeft, 2);
}

TEST_F(GunshipTest, TheRadiusStepsTowardItsTargetFromEitherSideAndSnapsWithinReach) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(60.5f);
    EXPECT_TRUE(ship->StepRadiusToward(EnemyBehavior_Gunship::kWorkingRadius, 0.3f));   // 60.2 is within reach
    EXPECT_FLOAT_EQ(ship->radius, 60.0f);
    ship->radius = 55.0f;   // below the working height: it climbs to it
    int steps = 0;
    while (!ship->StepRadiusToward(EnemyBehavior_Gunship::kWorkingRadius, 0.3f) && steps < 100) ++steps;
    EXPECT_FLOAT_EQ(ship->radius, 60.0f);
    EXPECT_LT(steps, 20);
    ship->radius = 85.0f;   // above the sweep height: it sinks to it
    steps = 0;
    while (!ship->StepRadiusToward(EnemyBehavior_Gunship::kSweepRadius, 0.6f) && steps < 100) ++steps;
    EXPECT_FLOAT_EQ(ship->radius, 80.0f);
}

TEST_F(GunshipTest, TheArrivalRestoresTheShieldAndSinksToTheWorkingHeightAndASecondTriggerStartsNothing) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(70.0f);
    EXPECT_EQ(ship->shield, shield);
    EXPECT_FALSE(ship->curvePod->get_activeSelf());
    ship->get_gameObject()->SendMessage("OnSpawned"_s, nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(shield->hitsLeft, 3);
    world.Frames(300);   // 4 s, then 34 steps of 0.3
    EXPECT_FLOAT_EQ(ship->radius, 60.0f);

    ScriptRef<OrvexEngine::GameObject> shot = StepPaths::Managed(scene.Make("shot"));
    shot->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));
    trigger->OnTriggerEnter(shot->AddComponent<OrvexEngine::SphereCollider>());   // its trigger starts the loop
    ship->OnTriggered();
    EXPECT_EQ(RecordingFSM::Take(), (std::vector<int32_t>{5, 5}));
    EXPECT_TRUE(ship->triggered);
    world.Frames(60);   // 0.8 s with the pod out, then the pair
    EXPECT_TRUE(ship->curvePod->get_activeSelf());
    EXPECT_EQ(CurvingShots(), 2);
    world.Frames(70);
    EXPECT_FALSE(ship->curvePod->get_activeSelf());
    EXPECT_EQ(CurvingShots(), 2);
}

// The straight pod throws the fixed shells, the second mirrored against the first, not bombs.
TEST_F(GunshipTest, TheStraightVolleyLaunchesAMirroredPairOfShellsSpreadAboutItsRoll) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(60.0f);
    ship->straightPrefab->GetComponent<EnemyShotA>()->AngularSpeed0 = 10.0f;
    ship->triggered = true;
    ship->StartCoroutine(Name<Names::kGunshipStraightRoutine>());
    world.Frames(70);   // the pod out for 1.0 s, then the pair
    std::vector<ScriptRef<EnemyShotA>> shells;
    for (int32_t i = 0; i < world.gamePool->get_Count(); ++i)
        if (ScriptRef<EnemyShotA> shell = world.gamePool->get_Item(i)->GetComponent<EnemyShotA>()) shells.push_back(shell);
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_NEAR(shells[0]->Angle - shells[1]->Angle, 8.0f, 1e-3f);
    EXPECT_LT(shells[0]->AngularSpeed, 0.0f);
    EXPECT_GT(shells[1]->AngularSpeed, 0.0f);
    EXPECT_EQ(CurvingShots(), 0);
}

TEST_F(GunshipTest, TwoSweepsCarryTheBeamSeventyFiveDegreesEachTheOppositeWays) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(60.0f);
    ship->triggered = true;
    ship->StartCoroutine("SweepRoutine"_s);
    std::vector<float> sweeps;
    float last = OrbitAngle(ship);
    float moving = 0.0f;
    int still = 0;   // frames without a fixed step do not move it either
    bool carriedSeen = false;
    for (int frame = 0; frame < 2400 && sweeps.size() < 2; ++frame) {
        world.Frames(1);
        const float now = OrbitAngle(ship);
        const float step = EnemyBehavior::AngleDelta(last, now);
        last = now;
        if (ship->carrying) {
            carriedSeen = true;
            EXPECT_FLOAT_EQ(ship->radius, 80.0f);
        }
        if (step != 0.0f) {
            moving += step;
            still = 0;
        } else if (moving != 0.0f && ++still > 30) {
            sweeps.push_back(moving);
            moving = 0.0f;
        }
    }
    EXPECT_TRUE(carriedSeen);
    ASSERT_EQ(sweeps.size(), 2u);
    EXPECT_NEAR(std::fabs(sweeps[0]), 75.0f, 0.05f);
    EXPECT_NEAR(sweeps[0], -sweeps[1], 0.1f);
    EXPECT_FALSE(ship->carrying);
    EXPECT_EQ(world.SpawnedNamed("sweepBeam"), 0);
}

TEST_F(GunshipTest, AGunshipKilledInTheMiddleOfItsLoopStopsFiringAndStillLeavesPlay) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(60.0f);
    ship->OnTriggered();
    world.Frames(30);   // the curving pod is out
    EXPECT_TRUE(ship->curvePod->get_activeSelf());
    world.Shoot(ship, 5.0f);
    EXPECT_TRUE(ship->get_Dead());
    world.Frames(60);   // the death routine takes it out of play; the volley never comes
    EXPECT_TRUE(ship->get_Dying());
    EXPECT_EQ(CurvingShots(), 0);
}

// The pool hands the same gunship out again after its death: its new life arrives with its pods
// put away, waits for its trigger as the first did, and the trigger starts its loop again.
TEST_F(GunshipTest, AGunshipBackFromThePoolStartsItsLoopOnItsNextTrigger) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(60.0f);
    ship->OnTriggered();
    world.Frames(30);
    world.Shoot(ship, 5.0f);
    world.Frames(60);
    ASSERT_EQ(CurvingShots(), 0);

    ship->get_gameObject()->SetActive(false);   // despawned, then spawned again
    ship->get_gameObject()->SetActive(true);
    ship->get_gameObject()->SendMessage("OnSpawned"_s, nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    ship->Spawn(0, nullptr, 0.0f, 60.0f, 1, 2, ScriptString::FromUtf8("spawner"), false);
    EXPECT_FALSE(ship->triggered);
    EXPECT_FALSE(ship->curvePod->get_activeSelf());   // out when it died
    world.Frames(300);   // the arrival's wait
    ship->OnTriggered();
    world.Frames(60);
    EXPECT_TRUE(ship->curvePod->get_activeSelf());
    EXPECT_EQ(CurvingShots(), 2);
}

// The beam vanishes on its own timer part way through a sweep, its shaft with it, and goes back to
// the pool at the drop: the next sweep takes that same beam out again, which came without its shaft,
// so it showed nothing under the gunship and reached nothing.
TEST_F(GunshipTest, EachSweepCarriesItsBeamWithItsShaftOut) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(60.0f);
    GameObject& beamObject = scene.Make("shaftedBeam");
    const ScriptRef<EnemyBeam> prefab = world.Add<EnemyBeam>(beamObject);
    prefab->Payload = Child(beamObject, "shaft");
    ship->sweepPrefab = prefab->get_transform();
    ship->triggered = true;
    ship->StartCoroutine("SweepRoutine"_s);
    std::vector<ScriptRef<EnemyBeam>> carried;
    std::vector<bool> shaftOut;
    bool vanished = false, wasCarrying = false;
    for (int frame = 0; frame < 4000 && carried.size() < 2; ++frame) {
        world.Frames(1);
        const ScriptRef<EnemyBeam> beam = ship->carrying && IsLive(ship->carried) ? ship->carried : nullptr;
        if (beam && !wasCarrying) {
            carried.push_back(beam);
            shaftOut.push_back(IsLive(beam->Payload) && beam->Payload->get_gameObject()->get_activeSelf());
        }
        if (beam && !beam->get_gameObject()->get_activeSelf()) vanished = true;
        wasCarrying = ship->carrying;
    }
    EXPECT_TRUE(vanished);   // within the sweep
    ASSERT_EQ(carried.size(), 2u);
    EXPECT_EQ(carried[0].Get(), carried[1].Get());   // the pool's own beam, out again
    EXPECT_EQ(shaftOut, (std::vector<bool>{true, true}));
}

// Killed while it carried its beam round the planet: the beam, disarmed, goes with it; its next
// life starts carrying nothing, so that its first sweep takes a beam that is armed.
TEST_F(GunshipTest, AGunshipKilledInItsSweepComesBackFromThePoolCarryingNothing) {
    ScriptRef<EnemyBehavior_Gunship> ship = MakeGunship(60.0f);
    ship->triggered = true;
    ship->StartCoroutine("SweepRoutine"_s);
    for (int frame = 0; frame < 600 && !ship->carrying; ++frame) world.Frames(1);
    ASSERT_TRUE(ship->carrying);
    world.Shoot(ship, 5.0f);
    world.Frames(60);

    ship->get_gameObject()->SetActive(false);
    ship->get_gameObject()->SetActive(true);
    ship->get_gameObject()->SendMessage("OnSpawned"_s, nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(ship->carrying);
    EXPECT_FALSE(IsLive(ship->carried));
    EXPECT_EQ(world.SpawnedNamed("sweepBeam"), 0);
}

}}  // namespace ::ORVEX_FILE_ID
