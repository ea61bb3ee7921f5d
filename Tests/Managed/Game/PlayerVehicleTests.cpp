// The player's vehicle in a scene: its gait by throttle, the aim that ignores the drive controls'
// strip and survives rounding, the grace after a hit that cost a life, stuns and slow-downs, and
// the throttle ramp that drives it round the planet.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/InputManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/Hazard.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Answers each life lost with the lives it still has, counting the calls.
class LifeCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LifeCounter);
public:
    int32_t lives;
    int32_t calls;
    int32_t OnLifeLost() { ++calls; return --lives; }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::LifeCounter, OrvexTest::kTestScriptsImage, "", "LifeCounter") {
    c.field(ORVEX_FIELD(Public, lives)).field(ORVEX_FIELD(Public, calls)).method(ORVEX_METHOD(Public, OnLifeLost));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::LifeCounter;

class PlayerVehicleTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();
        scene.RunFrame();
    }
    void TearDown() override {
        if (counter) PlayerVehicle::remove_LifeLost(BindDelegate<PlayerVehicle::LifeLostHandler>(counter, "OnLifeLost"));
        PlayerVehicle::Current = nullptr;
        GameWorldTest::TearDown();
    }
    // A vehicle whose rig stands on the planet's surface at `height`, started.
    ScriptRef<PlayerVehicle> MakeVehicle(float height = 10.0f) {
        GameObject& object = scene.Make("vehicle");
        GameObject& rigObject = scene.MakeChild("rig", object);
        GameObject& pivotObject = scene.MakeChild("pivot", rigObject);
        auto vehicle = ScriptRef<PlayerVehicle>::FromObject(scene.Add(object, PlayerVehicle::StaticClass()).GetInstance());
        vehicle->rig = Handle(rigObject)->get_transform();
        vehicle->rig->set_position(Vector3{0.0f, height, 0.0f});
        vehicle->aimPivot = Handle(pivotObject)->get_transform();
        scene.RunFrame();
        return vehicle;
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    void CountLives(int32_t lives) {
        counter = New<LifeCounter>();
        counter->lives = lives;
        PlayerVehicle::add_LifeLost(BindDelegate<PlayerVehicle::LifeLostHandler>(counter, "OnLifeLost"));
    }
    // Frames until the game clock has gone on by `seconds`.
    void Wait(float seconds) {
        const float end = OrvexEngine::Time::get_time() + seconds;
        while (OrvexEngine::Time::get_time() < end) scene.RunFrame();
    }

    ScriptRef<LifeCounter> counter;
};

TEST_F(PlayerVehicleTest, TheThrottleChoosesTheGaitAtEitherSign) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    EXPECT_EQ(vehicle->gait, 0);   // started standing
    struct Case { float throttle; int32_t gait; } cases[] = {
        {0.3f, 1}, {0.5f, 2}, {0.9f, 3}, {-0.3f, 1}, {-0.5f, 2}, {-0.9f, 3}, {0.39f, 1}, {0.4f, 2}, {0.88f, 3}};
    for (const Case& c : cases) {
        vehicle->throttle = c.throttle;
        vehicle->UpdateDrive(c.throttle);
        EXPECT_EQ(vehicle->gait, c.gait) << c.throttle;
    }
}

TEST_F(PlayerVehicleTest, AimTurnsThePivotTowardTheHitAndSurvivesRoundingAndTheCentre) {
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
        float angle = -1.0f;
        EXPECT_EQ(PlayerVehicle::AimAngle(c.hit, c.pivot, angle), c.aims) << c.hit.y;
        if (!c.aims) continue;
        EXPECT_FALSE(std::isnan(angle)) << c.hit.y;
        EXPECT_NEAR(angle, c.angle, 0.01f) << c.hit.y;
    }
}

TEST_F(PlayerVehicleTest, APointerOnTheDriveStripNeverAims) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    InputManager* previous = GetInputManagerPtr();
    InputManager input(kMemManager);
    input.Reset();
    SetManagerPtrInContext(kInputManagerIndex, &input);
    for (float y : {0.0f, 100.0f, 213.9f}) {
        input.mousePosition[0] = 10.0f;
        input.mousePosition[1] = y;
        EXPECT_FALSE(vehicle->OnAimTouch(OrvexEngine::Vector2{10.0f, y}));
        EXPECT_FALSE(vehicle->aimHit) << y;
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
    hazard->Announce();
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->lives, 0);
    EXPECT_FALSE(vehicle->isInvulnerable);
}

TEST_F(PlayerVehicleTest, AHitPaysASavedLifeAndTheLastOneKillsTheVehicle) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    progress->lives = 2;
    vehicle->OnHazardHit(nullptr);
    EXPECT_EQ(progress->get_Lives(), 1);
    vehicle->ClearInvulnerability();
    vehicle->OnHazardHit(nullptr);
    EXPECT_EQ(progress->get_Lives(), 0);
    EXPECT_FALSE(vehicle->isInvulnerable);
}

TEST_F(PlayerVehicleTest, AStunBlocksAimAndStopsTheDriveForThreeSecondsAndASecondSlowIsIgnored) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    vehicle->SetDrive(1.0f, 0);
    vehicle->Stun();
    EXPECT_FALSE(vehicle->controlsReady);
    EXPECT_TRUE(vehicle->aimBlocked);
    EXPECT_FALSE(vehicle->isDriving);
    Wait(3.1f);
    EXPECT_TRUE(vehicle->controlsReady);
    EXPECT_FALSE(vehicle->aimBlocked);

    vehicle->Slow();
    const float slowedAt = vehicle->slowTime;
    EXPECT_FLOAT_EQ(vehicle->speedFactor, 0.5f);
    Wait(1.0f);
    vehicle->Slow();
    EXPECT_EQ(vehicle->slowTime, slowedAt);
    Wait(2.2f);
    EXPECT_EQ(vehicle->slowTime, -1.0f);
    EXPECT_FLOAT_EQ(vehicle->speedFactor, 1.0f);
}

TEST_F(PlayerVehicleTest, ADriveRampsTheThrottleAndTurnsTheRigRoundTheCentreBothWays) {
    ScriptRef<PlayerVehicle> vehicle = MakeVehicle();
    vehicle->SetDrive(0.8f, 0);
    Wait(0.1f);
    EXPECT_GT(vehicle->throttle, 0.0f);
    EXPECT_LT(vehicle->throttle, 0.8f);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(vehicle->throttle, 0.8f);
    const Vector3 forward = vehicle->rig->get_position();
    EXPECT_GT(forward.x, 0.0f);   // about the back axis, forward is clockwise seen from the front
    EXPECT_NEAR(forward.get_magnitude(), 10.0f, 1e-3f);

    vehicle->SetDrive(0.8f, PlayerVehicle::kReverse);
    Wait(3.0f);
    EXPECT_FLOAT_EQ(vehicle->throttle, -0.8f);
    EXPECT_LT(vehicle->rig->get_position().x, forward.x);
    vehicle->StopDrive();
    const Vector3 stopped = vehicle->rig->get_position();
    Wait(0.5f);
    EXPECT_EQ(vehicle->throttle, 0.0f);
    EXPECT_NEAR(vehicle->rig->get_position().x, stopped.x, 1e-4f);
}

}}  // namespace ::ORVEX_FILE_ID
