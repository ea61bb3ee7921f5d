// The walk-and-turn blend from a rigid body's motion: the turn rate weighs the turn clips and sets
// the walk's pace, the speed weighs the walk; the bench drives its body and blends the same way.
#include <gtest/gtest.h>

#include "Classes/InputEvent.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/RigidbodyWalkAnimator.h"
#include "Managed/SecondaryScripts/WalkAnimationTestBench.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Managed/SecondaryScripts/BareSliderPanel.h"
#include "Tests/Managed/SecondaryScripts/LegacyClipSet.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using namespace SecondaryGame;

constexpr float kRadiansPerDegree = 0.0174532924f;
// The walk cycle against the turn cycle: 1.2 s to 0.8 s.
constexpr float kWalkLength = 1.2f, kTurnLength = 0.8f;

template <class Driver> class WalkBlend : public testing::Test {
protected:
    void SetUp() override {
        static_cast<Rigidbody*>(walker.QueryComponentDerived(kClassRigidbody))->SetUseGravity(false);
        driver = ScriptRef<Driver>::FromObject(scene.AddScript(walker, Driver::StaticClass()).GetInstance());
        driver->body = driver->get_rigidbody();
        driver->idleClip = clips.Add("idle", 1);
        driver->walkClip = clips.Add("walk", kWalkLength);
        driver->turnLeftClip = clips.Add("turnLeft", kTurnLength);
        driver->turnRightClip = clips.Add("turnRight", kTurnLength);
        driver->setUpClips();
    }
    float Weight(const char* name) { return clips.State(name).GetWeight(); }

    OrvexTest::PhysicsScene scene;
    GameObject& walker = scene.Make("walker", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    OrvexTest::LegacyClipSet clips{walker};
    ScriptRef<Driver> driver;
};

using RigidbodyWalk = WalkBlend<RigidbodyWalkAnimator>;
using WalkBench = WalkBlend<WalkAnimationTestBench>;

TEST_F(RigidbodyWalk, TheStartUpPutsIdleUnderAFullWalkOverSilentTurns) {
    EXPECT_EQ(clips.State("idle").GetLayer(), 0);
    EXPECT_EQ(Weight("idle"), 1.0f);
    for (const char* name : {"walk", "turnLeft", "turnRight"}) {
        EXPECT_EQ(clips.State(name).GetLayer(), 1) << name;
        EXPECT_TRUE(clips.State(name).GetEnabled()) << name;
    }
    EXPECT_EQ(Weight("walk"), 1.0f);
    EXPECT_EQ(Weight("turnLeft"), 0.0f);
}

TEST_F(RigidbodyWalk, TurningFiftyDegreesASecondRightWhileStandingHalfWeighsTheRightTurn) {
    driver->stepActions = New<ActionList>();
    auto body = driver->get_rigidbody();
    body->set_angularVelocity(Vector3{0, 50 * kRadiansPerDegree, 0});
    clips.State("walk").SetTime(0.3f);
    driver->blend();
    EXPECT_NEAR(Weight("turnRight"), 0.5f, 1e-3f);
    EXPECT_EQ(Weight("turnLeft"), 0.0f);
    EXPECT_EQ(Weight("walk"), 0.0f);
    // The walk's pace is halfway to 1.33 times the length ratio, and the turns run in its phase.
    EXPECT_NEAR(clips.State("walk").GetSpeed(), (1 + kWalkLength / kTurnLength * 1.33f) / 2, 1e-3f);
    EXPECT_FLOAT_EQ(clips.State("turnRight").GetTime(), 0.3f);
    EXPECT_FLOAT_EQ(clips.State("turnLeft").GetTime(), 0.3f);
    body->set_angularVelocity(Vector3{0, -150 * kRadiansPerDegree, 0});
    driver->blend();
    EXPECT_EQ(Weight("turnLeft"), 1.0f);
    EXPECT_EQ(Weight("turnRight"), 0.0f);
}

TEST_F(RigidbodyWalk, FromTwoAndAHalfUnitsASecondTheWalkIsFull) {
    driver->stepActions = New<ActionList>();
    auto body = driver->get_rigidbody();
    for (auto [speed, weight] : {std::pair{1.25f, 0.5f}, std::pair{2.5f, 1.0f}, std::pair{4.0f, 1.0f}}) {
        body->set_velocity(Vector3{0, 0, speed});
        driver->blend();
        EXPECT_NEAR(Weight("walk"), weight, 1e-4f) << speed;
    }
}

TEST_F(WalkBench, HalfTurnInputSpinsTheBodyFiftyDegreesASecondAndHalfWeighsTheRightTurn) {
    driver->turn = 0.5f;
    driver->phaseOffset = 0.2f;
    clips.State("walk").SetTime(0.3f);
    driver->driveAndBlend();
    EXPECT_NEAR(Weight("turnRight"), 0.5f, 1e-3f);
    EXPECT_EQ(Weight("walk"), 0.0f);
    EXPECT_NEAR(clips.State("walk").GetSpeed(), (1 + kWalkLength / kTurnLength) / 2, 1e-3f);
    EXPECT_NEAR(clips.State("turnLeft").GetTime(), 0.5f, 1e-5f);
}

TEST_F(RigidbodyWalk, AStopBetweenStepsSendsNoneAndTheFirstStepAfterWaitsForTheNextWrap) {
    driver->stepActions = New<ActionList>();
    auto body = driver->get_rigidbody();
    // A fifth of a second a frame, so the tenth between steps never holds one back.
    auto nextFrame = [this] {
        for (int i = 0; i < 12; ++i) GetDeviceClock().AdvanceRefresh();
        scene.time.Update();
    };
    nextFrame();
    // The step phase is repeat(normalised time x 2 + 0.1, 1).
    struct Frame { float normalizedTime, speed; bool stepped; };
    const Frame frames[] = {
        {0.35f, 2.5f, false},   // phase 0.8
        {0.50f, 2.5f, true},    // wraps to 0.1
        {0.65f, 2.5f, false},   // 0.4, then the body stops
        {0.75f, 0, false},
        {1.00f, 0, false},      // the clip wraps while the body stands
        {1.25f, 2.5f, false},   // moving again at 0.6, above the phase kept from the stop
        {1.35f, 2.5f, false},
        {1.50f, 2.5f, true},    // the next wrap
    };
    for (const Frame& frame : frames) {
        nextFrame();
        clips.State("walk").SetTime(frame.normalizedTime * kWalkLength);
        body->set_velocity(Vector3{0, 0, frame.speed});
        driver->stepActions->done = false;
        driver->blend();
        EXPECT_EQ(driver->stepActions->done, frame.stepped) << frame.normalizedTime;
    }
}

// The bench's sliders dragged through the GUI event dispatch; the turn slider is the second.
class WalkBenchSliders : public WalkBench {
protected:
    void DragTurnTo(float value) { panel.Drag(1, -1, 1, driver->turn, value); }
    OrvexTest::BareSliderPanel panel{[this] { driver->drawControls(); }};
};

TEST_F(WalkBenchSliders, TurningToPointEightAtHalfSpeedLowersTheSpeedToPointTwo) {
    driver->speed = 0.5f;
    panel.gui.Call(kInputEventLayout, {0, 0});
    panel.gui.Call(kInputEventRepaint, {0, 0});
    EXPECT_EQ(driver->speed, 0.5f) << "drawing alone changes nothing";
    EXPECT_EQ(driver->turn, 0.0f);
    DragTurnTo(0.8f);
    EXPECT_NEAR(driver->turn, 0.8f, 1e-4f);
    EXPECT_NEAR(driver->speed, 0.2f, 1e-4f);
    // Dragged back to within 0.1 of the middle, the turn snaps to 0 and the speed keeps its 0.2.
    DragTurnTo(0.05f);
    EXPECT_EQ(driver->turn, 0.0f);
    EXPECT_NEAR(driver->speed, 0.2f, 1e-4f);
}

TEST_F(WalkBenchSliders, RaisingTheSpeedShortensALeftTurnAndKeepsItLeft) {
    driver->speed = 0.2f;
    driver->turn = -0.5f;
    panel.Drag(0, 0, 1, 0.2f, 0.8f);
    EXPECT_NEAR(driver->speed, 0.8f, 1e-4f);
    EXPECT_NEAR(driver->turn, -0.2f, 1e-4f);
}

}}  // namespace ::ORVEX_FILE_ID
