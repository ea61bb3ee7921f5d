// The rigid-body motors: the signed angle about an axis, a flyer whose target is its own position,
// the walker's start and stop hysteresis, and the direct motor leaving gravity alone.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/HoverChaseMotor.h"
#include "Managed/SecondaryScripts/WalkerMotor.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using SecondaryGame::SteeringMotor;

constexpr float kDegrees = 3.14159265f / 180.0f;

Vector3 Heading(float degrees) { return Vector3{std::sin(degrees * kDegrees), 0, std::cos(degrees * kDegrees)}; }

template <class T> ScriptRef<T> AddMotor(OrvexTest::PhysicsScene& scene, GameObject& body) {
    return ScriptRef<T>::FromObject(scene.AddScript(body, T::StaticClass()).GetInstance());
}

TEST(SteeringMotors, TheAngleAboutAnAxisIsSignedByTheTurnAndAVectorAlongTheAxisCountsAsNinety) {
    const Vector3 up{0, 1, 0};
    struct Case { Vector3 from, to; float degrees; };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90},
        {{0, 0, 1}, {-1, 0, 0}, -90},
        {{0, 0, 1}, {0, 5, 1}, 0},       // the part along the axis does not count
        {{0, 1, 0}, {1, 0, 0}, 90},      // nothing left across the axis
        {{0, 0, 1}, Heading(-30), -30},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SteeringMotor::angleAroundAxis(c.from, c.to, up), c.degrees, 1e-3f) << c.degrees;
}

TEST(SteeringMotors, AFlyerWhoseTargetIsItsOwnPositionPushesBackAtHalfStrengthAndTurnsTwoAndAHalfTimesAsHard) {
    OrvexTest::PhysicsScene scene;
    GameObject& flyer = scene.Make("flyer", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    static_cast<Rigidbody*>(flyer.QueryComponentDerived(kClassRigidbody))->SetUseGravity(false);
    auto motor = AddMotor<SecondaryGame::HoverChaseMotor>(scene, flyer);
    motor->weaveAmplitude = 0;
    motor->moveTarget = Vector3{0, 5, 0};
    motor->travelDirection = Heading(10);
    motor->steer();
    auto body = motor->get_rigidbody();
    EXPECT_NEAR(body->get_angularVelocity().y, 10 * 0.2f * 2.5f, 1e-3f);
    scene.Step();
    // The reversed correction pushes against the direction of travel.
    EXPECT_LT(Vector3::Dot(body->get_velocity(), Heading(10)), 0.0f);
    // Travel eased to nothing stops the spin at once.
    motor->travelDirection = Vector3{0, 0, 0};
    motor->moveTarget = motor->get_transform()->get_position();
    motor->steer();
    EXPECT_EQ(body->get_angularVelocity().y, 0.0f);
}

TEST(SteeringMotors, AWalkerStartsOnlyWithinFiveDegreesAndStopsOnlyPastTwentyFive) {
    OrvexTest::PhysicsScene scene;
    GameObject& walker = scene.Make("walker", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    static_cast<Rigidbody*>(walker.QueryComponentDerived(kClassRigidbody))->SetUseGravity(false);
    auto motor = AddMotor<SecondaryGame::WalkerMotor>(scene, walker);
    struct Step { float degrees; bool walking; };
    const Step steps[] = {{5.1f, false}, {4.9f, true}, {24.9f, true}, {25.1f, false}, {10.0f, false}};
    for (const Step& step : steps) {
        walker.GetTransformPtr()->SetRotation(Quaternionf());
        motor->moveDirection = Heading(step.degrees);
        motor->steer();
        EXPECT_EQ(motor->walking, step.walking) << step.degrees;
    }
    // No direction at all counts as 90 degrees off: the walker stops.
    motor->walking = true;
    motor->moveDirection = Vector3{0, 0, 0};
    motor->steer();
    EXPECT_FALSE(motor->walking);
}

TEST(SteeringMotors, TheDirectMotorLeavesGravityAloneAndSpinsByItsFacingError) {
    OrvexTest::PhysicsScene scene;
    GameObject& mover = scene.Make("mover", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    auto motor = AddMotor<SecondaryGame::DirectMotor>(scene, mover);
    motor->moveDirection = Vector3{0, 1, 0};   // straight up: only gravity decides the height
    motor->faceDirection = Heading(20);
    motor->steer();
    EXPECT_NEAR(motor->get_rigidbody()->get_angularVelocity().y, 20 * 0.3f, 1e-3f);
    scene.Step(10);
    EXPECT_LT(motor->get_rigidbody()->get_velocity().y, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
