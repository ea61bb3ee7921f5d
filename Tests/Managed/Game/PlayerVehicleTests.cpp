// The player's vehicle in a scene: its gait by throttle, the aim that ignores the drive controls'
// strip and survives rounding, the grace after a hit that cost a life, stuns and slow-downs, and
// the throttle ramp that drives it round the planet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/Hazard.h"
#include "Managed/Game/InputEventsHolder.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Answers each life lost with the lives it still has, counting the calls.
class LifeCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LifeCounter);
public:
    int32_t lives;
    int32_t calls;
    // Returns the count after the loss: from 1 it answers 0, which tells the vehicle that its last
    // life is gone.
    int32_t OnLifeLost() { ++calls; return --lives; }
};

// Counts the vehicle's hurts and deaths.
class VehicleFateCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(VehicleFateCounter);
public:
    int32_t hurts;
    int32_t deaths;
    void OnHurt() { ++hurts; }
    void OnDied() { ++deaths; }
};

}  // namespace OrvexTest

// The tests bind handlers by name, so a method used as a handler has to be listed in its class's
// registration.
ORVEX_REGISTER(OrvexTest::LifeCounter, OrvexTest::kTestScriptsImage, "", "LifeCounter") {
    c.field(ORVEX_FIELD(Public, lives)).field(ORVEX_FIELD(Public, calls)).method(ORVEX_METHOD(Public, OnLifeLost));
}

ORVEX_REGISTER(OrvexTest::VehicleFateCounter, OrvexTest::kTestScriptsImage, "", "VehicleFateCounter") {
    c.field(ORVEX_FIELD(Public, hurts)).field(ORVEX_FIELD(Public, deaths))
     .method(ORVEX_METHOD(Public, OnHurt)).method(ORVEX_METHOD(Public, OnDied));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::LifeCounter;

class PlayerVehicleTest : public OrvexTest::GameWorldTest {
protected:
    // The prefabs must be there before the configuration is made, as its load looks them up.
    // AddPrefabs is virtual so that a derived fixture can supply its own at just that point. The
    // frame at the end lets the new objects start.
    void SetUp() override {
        GameWorldTest::SetUp();
        AddPrefabs();
        MakeConfig();
        AppManager::Instance();
        scene.RunFrame();
    }
    void TearDown() override {
        // The event is static, so a handler left on it would still be called in later tests. The
        // delegate is bound anew from the same object and method name to match the one that was
        // added.
        if (counter) PlayerVehicle::remove_LifeLost(BindDelegate<PlayerVehicle::LifeLostHandler>(counter, "OnLifeLost"));
        // A mounted weapon belongs to the registry, which outlives the scene: the vehicle goes first.
        for (const ScriptRef<OrvexEngine::GameObject>& made : vehicles)
            if (Game::IsLive(made)) OrvexEngine::Object::DestroyImmediate(made);
        // Static as well: it would hand the next test a vehicle from a scene that is gone.
        PlayerVehicle::Current = nullptr;
        GameWorldTest::TearDown();
    }
    // The resources the configuration's load finds.
    virtual void AddPrefabs() {}
    // A vehicle whose rig stands on the planet's surface at `height`, started.
    ScriptRef<PlayerVehicle> MakeVehicle(float height = 10.0f) {
        GameObject& object = scene.Make("vehicle");
        // The vehicle's own renderer, on which the material test looks for the mounted weapon's
        // material.
        Handle(object)->AddComponent<OrvexEngine::MeshRenderer>();
        GameObject& rigObject = scene.MakeChild("rig", object);
        GameObject& pivotObject = scene.MakeChild("pivot", rigObject);
        auto vehicle = ScriptRef<PlayerVehicle>::FromObject(scene.Add(object, PlayerVehicle::StaticClass()).GetInstance());
        // Rig and pivot are assigned after the component is added but before the first frame, so
        // they are in place when the vehicle starts. The planet's centre is the origin, which
        // makes `height` the radius on which the rig travels.
        vehicle->rig = Handle(rigObject)->get_transform();
        vehicle->rig->set_position(Vector3{0.0f, height, 0.0f});
        vehicle->aimPivot = Handle(pivotObject)->get_transform();
        // Remembered so that TearDown can destroy the vehicle ahead of the scene.
        vehicles.push_back(Handle(object));
        scene.RunFrame();
        return vehicle;
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // Makes the counter answer for lost lives; tests that skip this work with the lives in
    // ProgressManager. Call it once per test, because TearDown removes just the latest counter.
    void CountLives(int32_t lives) {
        counter = New<LifeCounter>();
        counter->lives = lives;
        PlayerVehicle::add_LifeLost(BindDelegate<PlayerVehicle::LifeLostHandler>(counter, "OnLifeLost"));
    }
    // Frames until the game clock has gone on by `seconds`.
    void Wait(float seconds) {
        // Measured on the game clock, which has to advance with the frames or the loop would not
        // end. The wait can run over by up to a frame, so the tests keep a margin around the
        // durations they check.
        const float end = OrvexEngine::Time::get_time() + seconds;
        while (OrvexEngine::Time::get_time() < end) scene.RunFrame();
    }

    // Null until CountLives is called, which is how TearDown knows whether there is a handler to
    // remove.
    ScriptRef<LifeCounter> counter;
    std::vector<ScriptRef<OrvexEngine::GameObject>> vehicles;
};

// Both of the configuration's weapons, gun and laser, equipped in that order.
class ArmedVehicleTest : public PlayerVehicleTest {
protected:
    void AddPrefabs() override {
        AddWeaponPrefab("weapons/gun0", "gun prefab");
        AddWeaponPrefab("weapons/laser0", "laser prefab");
    }
    // Adds the weapon to the player's equipped list and returns the behaviour on the registry's
    // own instance of it. The vehicle mounts that same instance, so tests can compare by pointer.
    // Call it before MakeVehicle, whose first frame does the mounting.
    static ScriptRef<WeaponBehaviour> Equip(const char* id) {
        ScriptRef<WeaponDataVO> record = GameDataRegistry::Instance()->get_Items()->get_Item(ScriptString::FromUtf8(id));
        ProgressManager::Instance()->AddEquipped(record);
        return script_cast<WeaponBehaviour>(GameDataRegistry::Instance()->GetInstance(ScriptString::FromUtf8(id))->GetComponent<WeaponBehaviour>());
    }
};

TEST_F(ArmedVehicleTest, TheFirstEquippedWeaponIsMountedAndTheOthersWaitTurnByTurn) {
    // Makes room for both weapons before they are equipped.
    ProgressManager::Instance()->SetSlotCount(3);
    ScriptRef<WeaponBehaviour> gun = Equip("gun");
    ScriptRef<WeaponBehaviour> laser = Equip("laser");
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    ASSERT_EQ(vehicle->currentWeapon.Get(), gun.Get());
    EXPECT_EQ(gun->get_transform()->get_parent().Get(), vehicle->aimPivot.Get());
    EXPECT_EQ(laser->get_transform()->get_parent().Get(), vehicle->aimPivot.Get());
    EXPECT_TRUE(gun->Equipped);
    // A waiting weapon already hangs on the pivot but is inactive.
    EXPECT_FALSE(laser->get_gameObject()->get_activeSelf());
    vehicle->NextWeapon();
    EXPECT_EQ(vehicle->currentWeapon.Get(), laser.Get());
    EXPECT_FALSE(gun->Equipped);
    EXPECT_TRUE(laser->Equipped);
    // The index wraps at both ends: with two weapons this step goes from 1 back to 0, and
    // PreviousWeapon then goes from 0 to 1.
    vehicle->NextWeapon();
    EXPECT_EQ(vehicle->currentWeapon.Get(), gun.Get());
    vehicle->PreviousWeapon();
    EXPECT_EQ(vehicle->currentWeapon.Get(), laser.Get());
    EXPECT_EQ(vehicle->weaponIndex, 1);
}

// The display's slots count from 0: the game flow hands the chosen slot to the vehicle, whose
// mounted weapon follows it, and stops listening once it is gone.
TEST_F(ArmedVehicleTest, TheSlotChosenOnTheDisplayBecomesTheMountedWeaponThroughTheGameFlow) {
    ProgressManager::Instance()->SetSlotCount(3);
    ScriptRef<WeaponBehaviour> gun = Equip("gun");
    ScriptRef<WeaponBehaviour> laser = Equip("laser");
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    GameObject& flowObject = scene.Make("flow");
    scene.Add(flowObject, GameFlowController::StaticClass());
    // The event is null while nobody listens, so this shows that the game flow has subscribed and
    // that Invoke has a target.
    ASSERT_TRUE(UI_Gameplay_ItemSelector::ItemChosen);
    // Slot 1 is the second weapon equipped, the laser.
    UI_Gameplay_ItemSelector::ItemChosen->Invoke(1);
    EXPECT_EQ(vehicle->currentWeapon.Get(), laser.Get());
    EXPECT_TRUE(laser->Equipped);
    EXPECT_TRUE(laser->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(gun->Equipped);
    EXPECT_FALSE(gun->get_gameObject()->get_activeSelf());
    UI_Gameplay_ItemSelector::ItemChosen->Invoke(0);
    EXPECT_EQ(vehicle->currentWeapon.Get(), gun.Get());
    EXPECT_TRUE(gun->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(laser->get_gameObject()->get_activeSelf());
    // Deactivating the flow's object must take its handler off the event. It was the sole
    // listener, so the event is null again.
    Handle(flowObject)->SetActive(false);
    EXPECT_FALSE(UI_Gameplay_ItemSelector::ItemChosen);
}

TEST_F(ArmedVehicleTest, WithOneWeaponSwitchingDoesNothing) {
    ScriptRef<WeaponBehaviour> gun = Equip("gun");
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    ASSERT_EQ(vehicle->currentWeapon.Get(), gun.Get());
    vehicle->NextWeapon();
    vehicle->PreviousWeapon();
    EXPECT_EQ(vehicle->currentWeapon.Get(), gun.Get());
    EXPECT_EQ(vehicle->weaponIndex, 0);
    // With one weapon the next one is the current one. A switch that mounted it and then unmounted
    // the old one would leave it unequipped, which the pointer and the index alone would not show.
    EXPECT_TRUE(gun->Equipped);
}

// A scene's unload destroys its objects in any order: a vehicle disabled after its weapon went
// forgets the weapon and raises nothing.
TEST_F(ArmedVehicleTest, AVehicleDisabledAfterItsWeaponWasDestroyedForgetsIt) {
    ScriptRef<WeaponBehaviour> gun = Equip("gun");
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    ASSERT_EQ(vehicle->currentWeapon.Get(), gun.Get());
    // Destroys the weapon behind the vehicle's back, leaving currentWeapon pointing at an object
    // that is gone.
    OrvexEngine::Object::DestroyImmediate(gun->get_gameObject());
    // Capture starts after the destruction, so the log holds just what disabling the vehicle
    // causes. Other messages are allowed; only an exception fails the test.
    OrvexTest::LogCapture log;
    vehicle->get_gameObject()->SetActive(false);
    for (const OrvexTest::LoggedMessage& message : log.Get())
        EXPECT_EQ(message.message.find("Exception"), std::string::npos) << message.message;
    EXPECT_FALSE(vehicle->currentWeapon);
}

TEST_F(ArmedVehicleTest, TheVehicleWearsTheMaterialOfTheWeaponItMounts) {
    ScriptRef<WeaponBehaviour> gun = Equip("gun");
    // The weapon needs its renderer and material before the vehicle is made, since the material is
    // taken over on mounting.
    ScriptRef<OrvexEngine::Renderer> gunLook = gun->get_gameObject()->AddComponent<OrvexEngine::MeshRenderer>();
    const ScriptRef<OrvexEngine::Material> paint =
        New<OrvexEngine::Material>(ScriptString::FromUtf8("Shader \"Test/Paint\" {\nSubShader { Pass { } }\n}\n"));
    gunLook->set_sharedMaterial(paint);
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    ASSERT_EQ(vehicle->currentWeapon.Get(), gun.Get());
    const ScriptRef<OrvexEngine::Material> worn = vehicle->get_renderer()->get_sharedMaterial();
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn, gunLook->get_sharedMaterial());   // the active weapon's own copy
    // The worn material is a copy, so it is matched to the original paint through the shader they
    // share.
    EXPECT_EQ(worn->get_shader(), paint->get_shader());
    // Taken while the paint is still alive, because the paint is destroyed before its shader in
    // the loop below.
    const ScriptRef<OrvexEngine::Shader> shader = paint->get_shader();
    for (const ScriptRef<OrvexEngine::Object>& made : {ScriptRef<OrvexEngine::Object>(worn), ScriptRef<OrvexEngine::Object>(paint),
                                                       ScriptRef<OrvexEngine::Object>(shader)})
        if (IsLive(made)) OrvexEngine::Object::DestroyImmediate(made);
}

TEST_F(PlayerVehicleTest, TheThrottleChoosesTheGaitAtEitherSign) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    EXPECT_EQ(vehicle->gait, 0);   // started standing
    // The last three cases sit at the limits: 0.39 is still gait 1 and 0.4 is already 2, while
    // 0.88 is already 3. The negative cases show that the size of the throttle decides, not its
    // sign.
    struct Case { float throttle; int32_t gait; } cases[] = {
        {0.3f, 1}, {0.5f, 2}, {0.9f, 3}, {-0.3f, 1}, {-0.5f, 2}, {-0.9f, 3}, {0.39f, 1}, {0.4f, 2}, {0.88f, 3}};
    for (const Case& c : cases) {
        vehicle->throttle = c.throttle;
        vehicle->UpdateDrive(c.throttle);
        EXPECT_EQ(vehicle->gait, c.gait) << c.throttle;
    }
}

TEST_F(PlayerVehicleTest, AimTurnsThePivotTowardTheHitAndSurvivesRoundingAndTheCentre) {
    // The angle lies at the pivot, between the direction out from the centre and the direction to
    // the hit. In the second case these are (0, 10) and (10, 0), which gives 90 degrees. In the
    // third they are (0, 10.1) and (0, -17.4), which gives 180.
    struct Case { Vector3 hit, pivot; bool aims; float angle; } cases[] = {
        // Straight out from the pivot: no turn from the upright mount.
        {{0.0f, 20.0f, 0.0f}, {0.0f, 10.0f, 0.0f}, true, 0.0f},
        // A right angle at the pivot.
        {{10.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}, true, 90.0f},
        // Straight back through the centre: the cosine rounds past -1 without the clamp.
        {{0.0f, -7.3f, 0.0f}, {0.0f, 10.1f, 0.0f}, true, 180.0f},
        // On the pivot, or with the pivot at the centre: no angle to take.
        {{0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}, false, 0.0f},
        {{3.0f, 4.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false, 0.0f},
    };
    for (const Case& c : cases) {
        // No valid result is -1, so a call that reported success without writing the angle would
        // fail the comparison.
        float angle = -1.0f;
        EXPECT_EQ(PlayerVehicle::AimAngle(c.hit, c.pivot, angle), c.aims) << c.hit.y;
        if (!c.aims) continue;
        // The arc cosine of a value even slightly below -1 is not a number.
        EXPECT_FALSE(std::isnan(angle)) << c.hit.y;
        EXPECT_NEAR(angle, c.angle, 0.01f) << c.hit.y;
    }
}

TEST_F(PlayerVehicleTest, APointerOnTheDriveStripNeverAims) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    // The test puts its own input manager in place to control the pointer. It is a local object,
    // so the previous one must be put back before the test returns; the checks in between are
    // EXPECTs, which do not leave the function early.
    InputManager* previous = GetInputManagerPtr();
    InputManager input(kMemManager);
    input.Reset();
    SetManagerPtrInContext(kInputManagerIndex, &input);
    for (float y : {0.0f, 100.0f, 213.9f}) {
        input.mousePosition[0] = 10.0f;
        input.mousePosition[1] = y;
        // The event's position and the input manager's agree, so the result does not depend on
        // which of them is read.
        EXPECT_FALSE(vehicle->OnAimTouch(OrvexEngine::Vector2{10.0f, y}));
        EXPECT_FALSE(vehicle->aimHit) << y;
        // A w of exactly 1 is the identity rotation: the pivot has not been turned at all.
        EXPECT_EQ(vehicle->aimPivot->get_localRotation().w, 1.0f) << y;
    }
    SetManagerPtrInContext(kInputManagerIndex, previous);
}

TEST_F(PlayerVehicleTest, AHazardWithinTheGraceAfterALostLifeCostsNothing) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    CountLives(3);
    ScriptRef<Hazard> hazard = New<Hazard>();
    vehicle->OnHazardHit(hazard);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_TRUE(vehicle->isInvulnerable);
    // Still within the grace at 1.9 seconds. The further 0.3 makes 2.2, by which time it must be
    // over.
    Wait(1.9f);
    vehicle->OnHazardHit(hazard);
    EXPECT_EQ(counter->calls, 1);
    Wait(0.3f);
    EXPECT_FALSE(vehicle->isInvulnerable);
    vehicle->OnHazardHit(hazard);
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(PlayerVehicleTest, TheLastLifeLeavesTheVehicleOpenAndAHazardEventReachesIt) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    CountLives(1);
    ScriptRef<Hazard> hazard = New<Hazard>();
    // Goes through the hazard's own event instead of calling the vehicle, so it also proves that
    // the started vehicle is subscribed.
    hazard->Announce();
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->lives, 0);
    // The handler answered 0, and with no life left there is no grace to give.
    EXPECT_FALSE(vehicle->isInvulnerable);
}

TEST_F(PlayerVehicleTest, AHitPaysASavedLifeAndTheLastOneKillsTheVehicle) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    progress->lives = 2;
    // No counter is bound here, so the life comes out of ProgressManager. The vehicle must also
    // accept a hit without a hazard object.
    vehicle->OnHazardHit(nullptr);
    EXPECT_EQ(progress->get_Lives(), 1);
    // Ends the grace by hand; otherwise the second hit would cost nothing.
    vehicle->ClearInvulnerability();
    vehicle->OnHazardHit(nullptr);
    EXPECT_EQ(progress->get_Lives(), 0);
    EXPECT_FALSE(vehicle->isInvulnerable);
}

// Shots keep landing on the wreck while the failure waits to show: the last life was not lost
// again, so it was not a second death either, nor a fresh explosion over the first.
TEST_F(PlayerVehicleTest, HitsOnTheWreckAfterTheLastLifeNeitherHurtNorKillItAgain) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    auto fate = New<OrvexTest::VehicleFateCounter>();
    // Hurt and Died are static events, so both handlers are taken off again at the end of the
    // test.
    PlayerVehicle::add_Hurt(BindDelegate<System::Action<>>(fate, "OnHurt"));
    PlayerVehicle::add_Died(BindDelegate<System::Action<>>(fate, "OnDied"));
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    progress->lives = 1;
    vehicle->OnHazardHit(nullptr);
    EXPECT_EQ(fate->deaths, 1);
    ScriptRef<Hazard> hazard = New<Hazard>();
    // Each round hits the wreck once directly and once through the hazard's event, four hits in
    // all.
    for (int32_t hit = 0; hit < 2; ++hit) {
        vehicle->OnHazardHit(nullptr);
        hazard->Announce();
    }
    // The single hurt is the fatal hit itself, which raises both events.
    EXPECT_EQ(fate->hurts, 1);
    EXPECT_EQ(fate->deaths, 1);
    EXPECT_EQ(progress->get_Lives(), 0);
    // The grace is not what held the later hits off, since the wreck never had one.
    EXPECT_FALSE(vehicle->isInvulnerable);
    PlayerVehicle::remove_Hurt(BindDelegate<System::Action<>>(fate, "OnHurt"));
    PlayerVehicle::remove_Died(BindDelegate<System::Action<>>(fate, "OnDied"));
}

// A shell still in flight when the last wave was won landed on the vehicle under the complete
// panel: it took a life, so the panel's tally counted one life fewer and the all-lives star was
// lost, and the last life played the death over the win.
TEST_F(PlayerVehicleTest, AHitAfterTheLevelIsWonCostsNoLife) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    GameObject& battleObject = scene.Make("battle");
    auto battle = ScriptRef<BattleController>::FromObject(scene.Add(battleObject, BattleController::StaticClass()).GetInstance());
    scene.RunFrame();
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    // Three lives cover an ordinary loss, and one covers the hit that would have been a death.
    for (int32_t lives : {3, 1}) {
        progress->lives = lives;
        // Puts the battle back in play for the second pass, which follows a win.
        battle->battleStopped = false;
        vehicle->ClearInvulnerability();
        vehicle->OnHazardHit(nullptr);
        // The same hit does cost a life before the win, so the unchanged count afterwards is owed
        // to the win.
        EXPECT_EQ(progress->get_Lives(), lives - 1) << "before the win";
        // Without this the grace from the first hit would protect the vehicle, and the check after
        // the win would prove nothing.
        vehicle->ClearInvulnerability();
        progress->lives = lives;
        battle->OnLevelWon();
        vehicle->OnHazardHit(nullptr);
        EXPECT_EQ(progress->get_Lives(), lives);
    }
    // The instance is static and would otherwise outlast this test's scene.
    BattleController::instance = nullptr;
}

TEST_F(PlayerVehicleTest, AStunBlocksAimAndStopsTheDriveForThreeSecondsAndASecondSlowIsIgnored) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    // Gives the stun a running drive to stop.
    vehicle->SetDrive(1.0f, 0);
    vehicle->Stun();
    EXPECT_FALSE(vehicle->controlsReady);
    EXPECT_TRUE(vehicle->aimBlocked);
    EXPECT_FALSE(vehicle->isDriving);
    Wait(3.1f);
    EXPECT_TRUE(vehicle->controlsReady);
    EXPECT_FALSE(vehicle->aimBlocked);

    vehicle->Slow();
    // Kept to show that the second Slow does not restart the time.
    const float slowedAt = vehicle->slowTime;
    EXPECT_FLOAT_EQ(vehicle->speedFactor, 0.5f);
    Wait(1.0f);
    vehicle->Slow();
    EXPECT_EQ(vehicle->slowTime, slowedAt);
    // This is 3.2 seconds after the first Slow but 2.2 after the second, so a restarted slow-down
    // would have had a second less in which to end.
    Wait(2.2f);
    // A slowTime of -1 stands for no slow-down running.
    EXPECT_EQ(vehicle->slowTime, -1.0f);
    EXPECT_FLOAT_EQ(vehicle->speedFactor, 1.0f);
}

TEST_F(PlayerVehicleTest, ADriveRampsTheThrottleAndTurnsTheRigRoundTheCentreBothWays) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    vehicle->SetDrive(0.8f, 0);
    // Long enough for the throttle to leave 0 but too short to reach its target, which shows a
    // ramp and not a jump.
    Wait(0.1f);
    EXPECT_GT(vehicle->throttle, 0.0f);
    EXPECT_LT(vehicle->throttle, 0.8f);
    Wait(1.0f);
    // The ramp stops at the target and does not overshoot.
    EXPECT_FLOAT_EQ(vehicle->throttle, 0.8f);
    const Vector3 forward = vehicle->rig->get_position();
    EXPECT_GT(forward.x, 0.0f);   // about the back axis, forward is clockwise seen from the front
    // The rig began at height 10 and turns about the origin, so its distance from the centre must
    // stay 10.
    EXPECT_NEAR(forward.get_magnitude(), 10.0f, 1e-3f);

    vehicle->SetDrive(0.8f, PlayerVehicle::kReverse);
    // The throttle has to go from 0.8 through 0 to -0.8, and the rig carries on forward until the
    // sign changes. The long wait leaves time to come back past the earlier position.
    Wait(3.0f);
    EXPECT_FLOAT_EQ(vehicle->throttle, -0.8f);
    EXPECT_LT(vehicle->rig->get_position().x, forward.x);
    vehicle->StopDrive();
    // Read straight after StopDrive: a throttle that merely ramped down would carry the rig on
    // from here and fail the last check.
    const Vector3 stopped = vehicle->rig->get_position();
    Wait(0.5f);
    EXPECT_EQ(vehicle->throttle, 0.0f);
    EXPECT_NEAR(vehicle->rig->get_position().x, stopped.x, 1e-4f);
}

TEST_F(PlayerVehicleTest, TheSceneInputStartsTheLiveVehicleAtFullDriveForward) {
    // Made before the input object, so that there is a live vehicle to drive when the input
    // starts.
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    scene.Add(scene.Make("input"), InputEventsHolder::StaticClass());
    scene.RunFrame();
    EXPECT_TRUE(vehicle->isDriving);
    EXPECT_FLOAT_EQ(vehicle->driveTarget, 1.0f);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(vehicle->throttle, 1.0f);
    // Full throttle lies above the 0.88 at which the fastest gait is already chosen.
    EXPECT_EQ(vehicle->gait, 3);
}

}}  // namespace ::ORVEX_FILE_ID
