// The touch cameras on the gesture library's events: the orbit camera's drags, the pause after a
// two-finger pan, the pitch limits, pinch zoom and panning, and the handlers gone when disabled;
// the pinch-zoom camera along its view and through its lens.
#include <gtest/gtest.h>

#include "Managed/Game/PinchZoomCamera.h"
#include "Managed/Game/TouchOrbitCamera.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::TouchGestures;

// The cameras are driven by invoking the gesture library's static events, and most results are
// read straight from the ideal values, without waiting for a frame.
class TouchCameraTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& object) {
        return ScriptRef<T>::FromObject(scene.Add(object, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // An orbit camera round a target at the origin, with smoothing off so that the camera takes
    // its ideal values at once.
    ScriptRef<TouchOrbitCamera> Orbit() {
        ScriptRef<OrvexEngine::GameObject> aim = OrvexTest::StepPaths::Managed(scene.Make("Target"));
        ScriptRef<TouchOrbitCamera> orbit = Add<TouchOrbitCamera>(scene.Make("Eye"));
        orbit->target = aim->get_transform();
        orbit->smoothMotion = false;
        orbit->smoothPanning = false;
        Frames(30);   // past the first quarter second, which the pan time of 0 holds back
        return orbit;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    // The event is empty while nobody listens, as with a disabled camera, and then the drag does
    // nothing.
    static void Drag(Vector2 delta) {
        if (TouchGestures::DragMove) TouchGestures::DragMove->Invoke(Vector2(0, 0), delta);
    }
    // Declared before the scene, so it is destroyed after it and still catches what the scene logs
    // while it goes.
    OrvexTest::LogCapture quiet;   // every drag writes its line
    OrvexTest::BehaviourScene scene;
};

TEST_F(TouchCameraTest, TheIdealPitchWrapsOnceAndClampsToItsLimits) {
    ScriptRef<TouchOrbitCamera> orbit = Orbit();
    // The limits are -20 and 80. 400 wraps to 40; -400 wraps to -40 and is held at -20; 100 needs
    // no wrap and is held at 80; 30 passes unchanged.
    const struct { float set, stored; } cases[] = {{400, 40}, {-400, -20}, {100, 80}, {30, 30}};
    for (const auto& c : cases) {
        orbit->set_IdealPitch(c.set);
        EXPECT_FLOAT_EQ(orbit->get_IdealPitch(), c.stored) << c.set;
    }
    // With the clamp off the angle is not wrapped either, so 400 stays 400.
    orbit->clampPitchAngle = false;
    orbit->set_IdealPitch(400);
    EXPECT_FLOAT_EQ(orbit->get_IdealPitch(), 400);
    orbit->set_IdealDistance(50);
    // The distance has an upper limit of 20.
    EXPECT_FLOAT_EQ(orbit->get_IdealDistance(), 20);
}

TEST_F(TouchCameraTest, ADragOrbitsUnlessItComesWithinAQuarterSecondOfATwoFingerPan) {
    ScriptRef<TouchOrbitCamera> orbit = Orbit();
    orbit->allowPanning = true;
    Drag(Vector2(10, 0));
    EXPECT_FLOAT_EQ(orbit->get_IdealYaw(), 16.0f);   // 10 x 80 x 0.02
    // A pan of no length moves nothing but still starts the pause.
    TouchGestures::TwoFingerDragMove->Invoke(Vector2(0, 0), Vector2(0, 0));
    Frames(12);   // 0.2 s
    Drag(Vector2(10, 0));
    EXPECT_FLOAT_EQ(orbit->get_IdealYaw(), 16.0f);
    Frames(3);    // 0.25 s
    Drag(Vector2(10, 0));
    // Exactly a quarter second counts as past the pause: 15 frames of 1/60 s. The accepted drag
    // adds another 16 to the yaw.
    EXPECT_FLOAT_EQ(orbit->get_IdealYaw(), 32.0f);
}

TEST_F(TouchCameraTest, WithoutSmoothingTheCameraSitsAtItsIdealDistanceFromTheTargetAndPan) {
    ScriptRef<TouchOrbitCamera> orbit = Orbit();
    orbit->allowPanning = true;
    TouchGestures::PinchMove->Invoke(Vector2(), Vector2(), 2.0f);   // 10 - 2 x 2
    EXPECT_FLOAT_EQ(orbit->get_IdealDistance(), 6.0f);
    TouchGestures::TwoFingerDragMove->Invoke(Vector2(), Vector2(50, 0));   // -0.02 x 50 along the right axis
    // Called directly, so the position is up to date without running a frame.
    orbit->ApplyOrbit();
    OrvexTest::ExpectNear(orbit->get_PanOffset(), Vector3(-1, 0, 0));
    // The pan of -1 along x plus the distance of 6 back along z, with yaw and pitch at zero.
    OrvexTest::ExpectNear(orbit->get_transform()->get_position(), Vector3(-1, 0, -6), 1e-4f);
}

TEST_F(TouchCameraTest, ADisabledCameraTakesNoGestures) {
    ScriptRef<TouchOrbitCamera> orbit = Orbit();
    orbit->set_enabled(false);
    // An event tests as false once its last handler is gone, and this camera was the one listener.
    EXPECT_FALSE(TouchGestures::DragMove);
    EXPECT_FALSE(TouchGestures::PinchMove);
    EXPECT_FALSE(TouchGestures::TwoFingerDragMove);
    orbit->set_enabled(true);
    Drag(Vector2(10, 0));
    // One drag gives 16 after re-enabling; handlers attached twice would have given 32.
    EXPECT_FLOAT_EQ(orbit->get_IdealYaw(), 16.0f);
}

TEST_F(TouchCameraTest, APinchZoomMovesAlongTheViewOrNarrowsTheLensAndClamps) {
    GameObject& eye = scene.Make("Zoom");
    ScriptRef<OrvexEngine::Camera> lens = OrvexTest::StepPaths::Managed(eye)->AddComponent<OrvexEngine::Camera>();
    ScriptRef<PinchZoomCamera> zoom = Add<PinchZoomCamera>(eye);
    scene.RunFrame();
    TouchGestures::PinchMove->Invoke(Vector2(), Vector2(), 100.0f);
    EXPECT_FLOAT_EQ(zoom->get_ZoomAmount(), 50.0f);
    // The camera started at the origin looking along z, so a zoom of 50 puts it at z = 50.
    OrvexTest::ExpectNear(zoom->get_transform()->get_position(), Vector3(0, 0, 50));
    zoom->zoomMethod = PinchZoomCamera::ZoomMethod::FieldOfView;
    // For an orthographic lens the field-of-view method changes the orthographic size.
    lens->set_orthographic(true);
    zoom->set_DefaultOrthographicSize(5.0f);
    zoom->set_ZoomAmount(10.0f);
    // A zoom of 10 is more than the default size of 5, and the size stops at 0.1 so that it never
    // reaches zero.
    EXPECT_FLOAT_EQ(lens->get_orthographicSize(), 0.1f);
    zoom->set_enabled(false);
    EXPECT_FALSE(TouchGestures::PinchMove);
}

}  // namespace ORVEX_FILE_ID
}  // namespace
