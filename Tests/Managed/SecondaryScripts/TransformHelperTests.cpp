// The spinner, the XY follower and the rotation limiter over frames: 30 degrees a second about
// the own up axis, most of a jump covered within a second with z untouched, and the limiter's
// snaps to the nearer limit, to the minimum on a tie, and with a span of 0.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/AxisSpinner.h"
#include "Managed/SecondaryScripts/OffsetFollower.h"
#include "Managed/SecondaryScripts/RotationFollower.h"
#include "Managed/SecondaryScripts/RotationLimiter.h"
#include "Managed/SecondaryScripts/SmoothFollowXY.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tests/Managed/SecondaryScripts/ScriptedWorld.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::ScriptedWorld;

ScriptRef<OrvexEngine::Transform> TransformOf(GameObject& object) {
    return ScriptedWorld::Managed<OrvexEngine::Transform>(*object.GetTransformPtr());
}

// The expected turn comes from the engine clock, not from a frame count: half a second gives 0.5 *
// 30 = 15 degrees.
TEST(AxisSpinners, TurnThirtyDegreesASecondAboutTheirOwnUpAxis) {
    ScriptedWorld world;
    GameObject& object = world.Make("Spinner", Vector3f(0, 0, 0), nullptr);
    // Tilting the object separates its own up axis from the world's. A spin about world up would
    // swing this axis away from +z, and after 15 degrees up.z would already be down to about
    // 0.966.
    TransformOf(object)->set_eulerAngles(Vector3(90, 0, 0));   // its own up now lies along world +z
    world.Add<SecondaryGame::AxisSpinner>(object);
    world.RunFrame();
    const float start = OrvexEngine::Time::get_time();
    const OrvexEngine::Quaternion before = TransformOf(object)->get_rotation();
    world.RunFrame(30);
    const float turned = (OrvexEngine::Time::get_time() - start) * 30;
    const OrvexEngine::Quaternion after = TransformOf(object)->get_rotation();
    // The angle between two rotations gives the size of the turn but not its axis, which is why
    // the up axis is checked as well.
    EXPECT_NEAR(OrvexEngine::Quaternion::Angle(before, after), turned, 1e-2f);
    // About the local up axis: the up axis itself stays put.
    const Vector3 up = TransformOf(object)->get_up();
    EXPECT_NEAR(up.z, 1.0f, 1e-5f);
}

// The jump goes up in x and down in y, so both directions are covered, and 9.5 of 10 units must be
// made up within 60 frames. The target's z of 50 must not leak into the follower, which keeps its
// 7.
TEST(SmoothFollowersXY, CoverMostOfAJumpWithinASecondAndLeaveZAlone) {
    ScriptedWorld world;
    GameObject& target = world.Make("Target", Vector3f(0, 0, 0), nullptr);
    GameObject& follower = world.Make("Follower", Vector3f(0, 0, 7), nullptr);
    auto follow = world.Add<SecondaryGame::SmoothFollowXY>(follower);
    follow->target = TransformOf(target);
    world.RunFrame();
    // The target moves only after a first frame, so the follower has started before the jump.
    target.GetTransformPtr()->SetPosition(Vector3f(10, -10, 50));
    for (int i = 0; i < 60; ++i) world.RunFrame();
    const Vector3f at = follower.GetTransformPtr()->GetPosition();
    EXPECT_GT(at.x, 9.5f);
    EXPECT_LT(at.y, -9.5f);
    EXPECT_FLOAT_EQ(at.z, 7.0f);
    // The cached transform must be the follower's own, not the target's.
    EXPECT_EQ(follow->cachedTransform.Object(), TransformOf(follower).Object());
}

// While the target lives, one frame lets each follower start. The smooth one may already have
// moved, so its place is recorded, while the other two are compared with the values they were
// created with.
TEST(Followers, OfADestroyedTargetStayWhereTheyAre) {
    ScriptedWorld world;
    GameObject& target = world.Make("Target", Vector3f(1, 2, 3), nullptr);
    GameObject& smooth = world.Make("Smooth", Vector3f(0, 0, 7), nullptr);
    GameObject& offset = world.Make("Offset", Vector3f(4, 0, 0), nullptr);
    GameObject& turned = world.Make("Turned", Vector3f(0, 0, 0), nullptr);
    auto smoothFollow = world.Add<SecondaryGame::SmoothFollowXY>(smooth);
    smoothFollow->target = TransformOf(target);
    auto offsetFollow = world.Add<SecondaryGame::OffsetFollower>(offset);
    offsetFollow->target = TransformOf(target);
    auto rotationFollow = world.Add<SecondaryGame::RotationFollower>(turned);
    rotationFollow->rotationSource = TransformOf(target);
    world.RunFrame();
    const Vector3f smoothAt = smooth.GetTransformPtr()->GetPosition();
    // The target goes while the three followers still hold managed references to it. From here on
    // the native reference must not be used.
    DestroyObjectHighLevel(&target, true);
    // Each step threw on its missing target.
    smoothFollow->follow();
    // The steps are called directly and then once more by a whole frame, so both routes run with
    // the missing target.
    offsetFollow->Update();
    rotationFollow->LateUpdate();
    world.RunFrame();
    EXPECT_EQ(smooth.GetTransformPtr()->GetPosition(), smoothAt);
    EXPECT_EQ(offset.GetTransformPtr()->GetPosition(), Vector3f(4, 0, 0));
    EXPECT_EQ(turned.GetTransformPtr()->GetRotation(), Quaternionf());
}

class RotationLimiters : public testing::Test {
protected:
    // The limits are set before the frame that starts the limiter, which derives its span and axis
    // vector from them. The object's rotation at that moment is the zero of the limits, so a test
    // that wants another start must set it before calling this.
    ScriptRef<SecondaryGame::RotationLimiter> Limit(int axis, float minAngle, float maxAngle) {
        auto limiter = world.Add<SecondaryGame::RotationLimiter>(object);
        limiter->axis = axis;
        limiter->minAngle = minAngle;
        limiter->maxAngle = maxAngle;
        world.RunFrame();
        return limiter;
    }
    // Sets one local angle with the other two at 0, lets the limiter act for a frame and reads the
    // same angle back. The angles read lie between 0 and 360, so a result of -30 is reported as
    // 330.
    float AngleAfterTurningTo(float degrees, int axis = 1) {
        Vector3 euler(0, 0, 0);
        (axis == 0 ? euler.x : axis == 1 ? euler.y : euler.z) = degrees;
        TransformOf(object)->set_localEulerAngles(euler);
        world.RunFrame();
        const Vector3 now = TransformOf(object)->get_localEulerAngles();
        return axis == 0 ? now.x : axis == 1 ? now.y : now.z;
    }
    // The world has to be declared before the object, because members are initialised in order and
    // the object is made from it.
    ScriptedWorld world;
    GameObject& object = world.Make("Limited", Vector3f(0, 0, 0), nullptr);
};

// 50 is 20 degrees past the maximum and 80 from the minimum, so it becomes 30. -50 goes to -30,
// read as 330. -10 is inside the limits and stays, read as 350.
TEST_F(RotationLimiters, AnAngleOutsideTheLimitsSnapsToTheNearerOne) {
    auto limiter = Limit(1, -30, 30);
    EXPECT_FLOAT_EQ(limiter->span, 60.0f);
    EXPECT_EQ(limiter->axisVector, Vector3(0, 1, 0));
    EXPECT_NEAR(AngleAfterTurningTo(20), 20.0f, 1e-3f);
    EXPECT_NEAR(AngleAfterTurningTo(50), 30.0f, 1e-3f);
    EXPECT_NEAR(AngleAfterTurningTo(-50), 330.0f, 1e-3f);
    EXPECT_NEAR(AngleAfterTurningTo(-10), 350.0f, 1e-3f);
}

// From a start of 90 the limits 0 and 20 stand for 90 and 110. Turning to 150 is 60 from the start
// and falls back to 110; turning to 50 is below the start and returns to 90.
TEST_F(RotationLimiters, TheLimitsAreRelativeToTheStartRotation) {
    TransformOf(object)->set_localEulerAngles(Vector3(0, 0, 90));
    Limit(2, 0, 20);
    EXPECT_NEAR(AngleAfterTurningTo(150, 2), 110.0f, 1e-3f);
    EXPECT_NEAR(AngleAfterTurningTo(50, 2), 90.0f, 1e-3f);
}

// With both limits at 10, angles on either side, 40 and 5, end at 10.
TEST_F(RotationLimiters, ASpanOfZeroSnapsToTheLimitAndAnUnknownAxisLeavesTheRotation) {
    Limit(0, 10, 10);
    EXPECT_NEAR(AngleAfterTurningTo(40, 0), 10.0f, 1e-3f);
    EXPECT_NEAR(AngleAfterTurningTo(5, 0), 10.0f, 1e-3f);

    GameObject& other = world.Make("Unlimited", Vector3f(0, 0, 0), nullptr);
    auto limiter = world.Add<SecondaryGame::RotationLimiter>(other);
    // Axes 0 to 2 select x, y and z; 3 selects none and leaves the axis vector at zero. The 70
    // degrees set below therefore survive the frame, though they lie far outside the limits of -5
    // and 5.
    limiter->axis = 3;
    limiter->minAngle = -5;
    limiter->maxAngle = 5;
    world.RunFrame();
    EXPECT_EQ(limiter->axisVector, Vector3(0, 0, 0));
    TransformOf(other)->set_localEulerAngles(Vector3(0, 70, 0));
    world.RunFrame();
    EXPECT_NEAR(TransformOf(other)->get_localEulerAngles().y, 70.0f, 1e-3f);
}

}}  // namespace ::ORVEX_FILE_ID
