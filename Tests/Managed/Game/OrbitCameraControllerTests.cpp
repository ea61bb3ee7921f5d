/*
 * Checks an orbit camera controller by raising the gesture library's drag and pinch events
 * directly, with no touches. The fixture starts a controller on a pivot, and the tests then read
 * either the wanted pan and distance, which change as an event arrives, or the camera's transform,
 * which follows when a frame runs. Input is off at the start, so a test must enable it before its
 * gestures count. The angle clamp is a static function and is tested without a scene.
 */
#include <gtest/gtest.h>

#include "Managed/Game/OrbitCameraController.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::OrbitCameraController;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::TouchGestures;

// A controller on an unrotated camera object keeping a pivot at (1, 2, 3) in view; started.
class OrbitCameraControllerTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& pivot = scene.Make("pivot");
        pivot.GetTransformPtr()->SetPosition(Vector3f(1, 2, 3));
        GameObject& eye = scene.Make("eye");
        camera = ScriptRef<OrbitCameraController>::FromObject(
            scene.Add(eye, Orvex::Script::ScriptClassOf<OrbitCameraController>::Get()).GetInstance());
        // The pivot has to be set before the first frame, as that frame runs the start-up that
        // places the camera.
        camera->Pivot = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(pivot.GetTransformPtr()));
        scene.RunFrame();
        eyeTransform = eye.GetTransformPtr();
    }
    static void Drag(Vector2 delta) { RaiseEvent(TouchGestures::DragMove, Vector2{0, 0}, delta); }
    static void Pinch(float amount) { RaiseEvent(TouchGestures::PinchMove, Vector2{0, 0}, Vector2{0, 0}, amount); }

    OrvexTest::BehaviourScene scene;
    ScriptRef<OrbitCameraController> camera;
    Transform* eyeTransform = nullptr;
};

TEST_F(OrbitCameraControllerTest, StartPlacesTheCameraBehindThePivotWithInputOffUntilEnabled) {
    EXPECT_EQ(camera->get_Distance(), 10.0f);
    EXPECT_EQ(camera->get_WantedDistance(), 10.0f);
    EXPECT_FALSE(camera->DragEnabled);
    EXPECT_FALSE(camera->PinchEnabled);
    const Vector3f position = eyeTransform->GetPosition();
    EXPECT_NEAR(position.x, 1.0f, 1e-5f);
    // The camera is unrotated and looks along +z, so it stands its distance of 10 behind the
    // pivot: 3 - 10 = -7.
    EXPECT_NEAR(position.z, 3.0f - 10.0f, 1e-4f);
    Drag({10, 0});
    Pinch(1);
    EXPECT_EQ(camera->get_WantedPan(), (Vector3{0, 0, 0}));
    EXPECT_EQ(camera->get_WantedDistance(), 10.0f);
}

TEST_F(OrbitCameraControllerTest, DragsPanAgainstTheViewAxesAndPinchesZoomWithinTheLimits) {
    camera->EnableInput(true);
    // A drag pans by 0.02 per unit, against the finger: 10 gives -0.2 and 5 gives -0.1.
    Drag({10, 5});
    Vector3 pan = camera->get_WantedPan();
    EXPECT_NEAR(pan.x, -0.2f, 1e-6f);
    EXPECT_NEAR(pan.y, -0.1f, 1e-6f);
    camera->InvertDrag = true;
    Drag({10, 5});
    // Pans add up: the inverted drag brings +0.2 on top of the -0.2 from before.
    EXPECT_NEAR(camera->get_WantedPan().x, 0.0f, 1e-6f);
    // A pinch unit takes 2 off the distance: 10 - 2 * 2 = 6. The next two would reach 206 and
    // -180, and stop at the limits of 20 and 1.
    Pinch(2);
    EXPECT_EQ(camera->get_WantedDistance(), 6.0f);
    Pinch(-100);
    EXPECT_EQ(camera->get_WantedDistance(), 20.0f);
    Pinch(100);
    EXPECT_EQ(camera->get_WantedDistance(), 1.0f);

    // Without smoothing a single frame takes the camera to its goals, so exact places can be
    // checked: y = 2 + 1 from the pan, z = 3 - 1 from the distance.
    camera->Smooth = false;
    camera->SmoothPan = false;
    camera->set_WantedPan({0, 1, 0});
    scene.RunFrame();
    EXPECT_EQ(camera->get_Distance(), 1.0f);
    EXPECT_NEAR(eyeTransform->GetPosition().y, 3.0f, 1e-5f);
    EXPECT_NEAR(eyeTransform->GetPosition().z, 2.0f, 1e-5f);

    camera->set_enabled(false);   // disabling unsubscribes
    Drag({100, 0});
    EXPECT_EQ(camera->get_WantedPan(), (Vector3{0, 1, 0}));
}

TEST(OrbitCameraController, AnglesAreFoldedOnceIntoAFullTurnThenClamped) {
    struct Case { float angle, expected; };
    // 725 shows the single fold: 725 - 360 = 365, which is clamped to 80. A second fold would give
    // 5. -370 folds to -10 and needs no clamp.
    for (Case c : {Case{-370, -10}, {400, 40}, {100, 80}, {-30, -20}, {725, 80}})
        EXPECT_EQ(OrbitCameraController::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

}}  // namespace ::ORVEX_FILE_ID
