// The smooth orbit cameras: the angle wrap and clamp, the start-up look at the target, the glide
// to goals without the mouse, the pitch limits after smoothing and the nearest distance.
#include <gtest/gtest.h>

#include <limits>

#include "Managed/Game/FixedMinOrbitCamera.h"
#include "Managed/Game/SmoothOrbitCamera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

class OrbitCameraTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Orbit(Vector3 from, Vector3 targetAt) {
        ScriptRef<OrvexEngine::GameObject> aim = OrvexTest::StepPaths::Managed(scene.Make("Target"));
        aim->get_transform()->set_position(targetAt);
        GameObject& eye = scene.Make("Eye");
        ScriptRef<T> orbit = ScriptRef<T>::FromObject(scene.Add(eye, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
        orbit->get_transform()->set_position(from);
        orbit->target = aim;
        return orbit;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    OrvexTest::BehaviourScene scene;
};

TEST(OrbitCameraAngles, WrapOnceByATurnThenClamp) {
    const struct { float angle, expected; } cases[] = {{-370, -10}, {370, 10}, {-730, -20}, {100, 80}, {-50, -20}, {30, 30}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(OrbitCameraBase::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

TEST_F(OrbitCameraTest, StartUpLooksAtTheTargetAndTheCameraStaysThereWithoutInput) {
    ScriptRef<SmoothOrbitCamera> orbit = Orbit<SmoothOrbitCamera>(Vector3(0, 0, -6), Vector3(0, 0, 0));
    Frames(3);
    EXPECT_NEAR(orbit->distance, 6.0f, 1e-4f);
    EXPECT_NEAR(orbit->targetDistance, 6.0f, 1e-4f);
    EXPECT_NEAR(orbit->yaw, 0.0f, 1e-3f);
    OrvexTest::ExpectNear(orbit->get_transform()->get_position(), Vector3(0, 0, -6), 1e-3f);
    // The target moves: the camera follows it at its distance.
    orbit->target->get_transform()->set_position(Vector3(2, 0, 0));
    Frames(1);
    OrvexTest::ExpectNear(orbit->get_transform()->get_position(), Vector3(2, 0, -6), 1e-3f);
}

TEST_F(OrbitCameraTest, PitchIsClampedAfterSmoothingAndYawIsNeverWrapped) {
    ScriptRef<SmoothOrbitCamera> orbit = Orbit<SmoothOrbitCamera>(Vector3(0, 0, -6), Vector3(0, 0, 0));
    Frames(1);
    orbit->targetPitch = 100.0f;
    orbit->targetYaw = 400.0f;
    Frames(120);
    EXPECT_FLOAT_EQ(orbit->pitch, 80.0f);
    EXPECT_NEAR(orbit->yaw, 400.0f, 0.5f);
}

TEST_F(OrbitCameraTest, TheNearestDistanceStopsTheCameraAndPullsTheGoalUp) {
    ScriptRef<SmoothOrbitCamera> orbit = Orbit<SmoothOrbitCamera>(Vector3(0, 0, -6), Vector3(0, 0, 0));
    orbit->minDistance = 2.0f;
    Frames(1);
    orbit->targetDistance = -5.0f;
    Frames(120);
    EXPECT_FLOAT_EQ(orbit->distance, 2.0f);
    EXPECT_FLOAT_EQ(orbit->targetDistance, 2.0f);
    ScriptRef<FixedMinOrbitCamera> fixed = Orbit<FixedMinOrbitCamera>(Vector3(0, 0, -6), Vector3(0, 0, 0));
    Frames(1);
    fixed->targetDistance = 0.0f;
    Frames(120);
    EXPECT_FLOAT_EQ(fixed->distance, 1.0f);
}

// A transition of no length took its ease's quotient of 0 by 0, and kept the pivot no number; a
// negative one eased by nothing, so the camera never followed its target.
TEST_F(OrbitCameraTest, ATransitionOfNoLengthOrNumberStillFollowsTheTarget) {
    for (const float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        ScriptRef<SmoothOrbitCamera> orbit = Orbit<SmoothOrbitCamera>(Vector3(0, 0, -6), Vector3(0, 0, 0));
        orbit->transitionDuration = duration;
        Frames(2);
        orbit->target->get_transform()->set_position(Vector3(2, 0, 0));
        Frames(1);
        OrvexTest::ExpectNear(orbit->pivot, Vector3(2, 0, 0), 1e-4f);
        OrvexTest::ExpectNear(orbit->get_transform()->get_position(), Vector3(2, 0, -6), 1e-3f);
    }
}

}  // namespace ORVEX_FILE_ID
}  // namespace
