// The walk-and-turn blend from a rigid body's motion: the turn rate weighs the turn clips and sets
// the walk's pace, the speed weighs the walk; the bench drives its body and blends the same way.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/RigidbodyWalkAnimator.h"
#include "Managed/SecondaryScripts/WalkAnimationTestBench.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/Rigidbody.h"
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

}}  // namespace ::ORVEX_FILE_ID
