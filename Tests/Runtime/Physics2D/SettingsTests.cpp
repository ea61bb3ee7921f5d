// The 2-D settings and materials: the tuning block they fill, their clamps, the layer matrix
// and what loading them does to the world.
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/PhysicsMaterial2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Physics2DScene;

TEST(Physics2DSettings, ResetFillsTheTuningBlockInRadiansWithConsistentSquares) {
    Physics2DScene scene;
    scene.settings.Reset();
    const p2SolverTuning& tuning = p2GetSolverTuning();
    // The settings hold degrees and the block radians: 360 degrees give 6.2831855, whose square is
    // 39.47842, and 8 degrees give 0.13962634. The translation limit is held as a square too, 100
    // * 100.
    EXPECT_FLOAT_EQ(tuning.maxRotation, 6.2831855f);
    EXPECT_FLOAT_EQ(tuning.maxRotationSquared, 39.47842f);
    EXPECT_FLOAT_EQ(tuning.maxAngularCorrection, 0.13962634f);
    EXPECT_FLOAT_EQ(tuning.maxTranslationSquared, 10000.0f);
    EXPECT_FLOAT_EQ(tuning.angularSleepTolerance, 2.0f * 0.017453292f);
    scene.settings.SetMaxRotationSpeed(90.0f);
    scene.settings.UpdateTuning();
    // 90 degrees give about 1.5708 and a square of about 2.4674. A square left over from the
    // defaults would still be 39.47842.
    EXPECT_FLOAT_EQ(tuning.maxRotationSquared, tuning.maxRotation * tuning.maxRotation);
    ASSERT_EQ(scene.settings.GetLayerRowCount(), 32u);
    EXPECT_EQ(scene.settings.GetLayerCollisionMask(31), 0xFFFFFFFFu);
}

// One value lies below the range and one above it. Zero is raised to 0.0001 degrees and 5e7 is
// lowered to 1,000,000 degrees, and both are then compared in radians.
TEST(Physics2DSettings, TheConsistencyCheckKeepsEverySolverSettingAboveZero) {
    Physics2DScene scene;
    scene.settings.SetMaxRotationSpeed(0.0f);
    scene.settings.SetMaxAngularCorrection(5e7f);
    scene.settings.CheckConsistency();
    scene.settings.UpdateTuning();
    EXPECT_FLOAT_EQ(p2GetSolverTuning().maxRotation, 0.0001f * 0.017453292f);
    EXPECT_FLOAT_EQ(p2GetSolverTuning().maxAngularCorrection, 1000000.0f * 0.017453292f);
    scene.settings.Reset();
}

TEST(Physics2DSettings, LayersOutsideTheMatrixAreReportedAndCountAsColliding) {
    Physics2DScene scene;
    // The first pair has its second layer just past the top, the other its first layer just below
    // zero, so both arguments and both ends are covered.
    for (const auto& [a, b] : {std::pair{3, 32}, std::pair{-1, 0}}) {
        // A new capture for each pair, so that exactly one message is expected every time.
        OrvexTest::LogCapture log;
        EXPECT_FALSE(scene.settings.GetIgnoreLayerCollision(a, b));
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "Failed GetIgnoreLayerCollision : layer numbers must be between 0 and 31");
    }
    // Clears bit 7 of row 3 alone. The mask setter doesn't mirror the change into row 7, so the
    // answer depends on the order of the two layers.
    scene.settings.SetLayerCollisionMask(3, ~(1u << 7));
    EXPECT_TRUE(scene.settings.GetIgnoreLayerCollision(3, 7));
    EXPECT_FALSE(scene.settings.GetIgnoreLayerCollision(7, 3));
}

TEST(PhysicsMaterial2D, TheConsistencyCheckClampsFrictionAndBounciness) {
    struct Case {
        float friction, bounciness, expectedFriction, expectedBounciness;
    };
    // Friction is kept within 0 to 100000 and bounciness within 0 to 1. The last case lies inside
    // both ranges and has to come through unchanged.
    for (const Case& c : {Case{-1, 3, 0, 1}, Case{200000, -0.5f, 100000, 0}, Case{0.7f, 0.25f, 0.7f, 0.25f}}) {
        PhysicsMaterial2D material(kMemPhysics);
        material.SetFriction(c.friction);
        material.SetBounciness(c.bounciness);
        material.CheckConsistency();
        EXPECT_FLOAT_EQ(material.GetFriction(), c.expectedFriction);
        EXPECT_FLOAT_EQ(material.GetBounciness(), c.expectedBounciness);
    }
}

TEST(Physics2DSettings, LoadingANonZeroGravityWakesTheBodiesThatFeelIt) {
    Physics2DScene scene;
    GameObject& falling = scene.Make("falling", Vector3f(0, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    GameObject& floating = scene.Make("floating", Vector3f(5, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    Rigidbody2D& fallingBody = scene.Get<Rigidbody2D>(falling, kClassRigidbody2D);
    Rigidbody2D& floatingBody = scene.Get<Rigidbody2D>(floating, kClassRigidbody2D);
    floatingBody.SetGravityScale(0.0f);
    // Both bodies are put to sleep by hand and no step is run, so a body found awake below was
    // woken by loading the settings.
    for (Rigidbody2D* body : {&fallingBody, &floatingBody}) body->GetBody()->SetAwake(false);
    // Loading zero gravity comes first, to show that a load by itself wakes nothing. The second
    // load differs only in its gravity.
    scene.settings.SetGravity(Vector2f(0, 0));
    scene.settings.FinishLoad(kAwakeFromRead);
    EXPECT_FALSE(fallingBody.GetBody()->IsAwake());
    scene.settings.SetGravity(Vector2f(0, -3));
    scene.settings.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(GetPhysics2DWorld()->GetGravity().y, -3.0f);
    EXPECT_TRUE(fallingBody.GetBody()->IsAwake());
    // With a gravity scale of zero this body feels no gravity, so the load leaves it asleep.
    EXPECT_FALSE(floatingBody.GetBody()->IsAwake());
}

// A gravity read far beyond the tuning range: times a body's gravity scale it overflowed to
// infinity, and the body and the one it rested on were put back at the origin at every step.
TEST(Physics2DSettings, AGravityBeyondTheTuningRangeIsClampedAndNoBodyIsReset) {
    Physics2DScene scene;
    GameObject& ground = scene.Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
    scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D).SetSize(Vector2f(20, 1));
    // Both bodies start away from zero on both axes, so one put back at the origin shows in the
    // position checks below.
    GameObject& lower = scene.Make("lower", Vector3f(3, 0.5f, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
    GameObject& upper = scene.Make("upper", Vector3f(3, 1.5f, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
    // Unclamped, 1e38 times this scale would be 1e44, past the largest float of about 3.4e38. With
    // gravity clamped to 1e6 the product is 1e12, which fits.
    scene.Get<Rigidbody2D>(upper, kClassRigidbody2D).SetGravityScale(1000000.0f);
    scene.settings.SetGravity(Vector2f(-3e38f, 1e38f));
    // Has to come before FinishLoad, which passes the gravity on to the world.
    scene.settings.CheckConsistency();
    EXPECT_EQ(scene.settings.GetGravity().x, -1000000.0f);
    EXPECT_EQ(scene.settings.GetGravity().y, 1000000.0f);
    scene.settings.FinishLoad(kAwakeFromRead);
    scene.Step(3);
    for (GameObject* object : {&lower, &upper}) {
        const p2Body& body = *scene.Get<Rigidbody2D>(*object, kClassRigidbody2D).GetBody();
        EXPECT_NE(body.GetPosition().x, 0.0f) << object->GetName();
        EXPECT_NE(body.GetPosition().y, 0.0f) << object->GetName();
        EXPECT_TRUE(std::isfinite(body.GetLinearVelocity().x)) << object->GetName();
    }
    scene.settings.Reset();
}

}}  // namespace ::ORVEX_FILE_ID
