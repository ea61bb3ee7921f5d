// The camera rig and its modes: the response curves and their limits, the dolly zoom's angle, the
// ground the rig keeps the camera above, the fly mode's keys, the later of two on one axis
// winning, and the wall ahead it stops short of.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Managed/Game/CameraMode.h"
#include "Managed/Game/CameraRig.h"
#include "Managed/Game/FlyCameraMode.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::KeyCode;
using OrvexEngine::Vector3;

class CameraRigModeTest : public OrvexTest::InputManagerFixture {
protected:
    void SetUp() override {
        InputManagerFixture::SetUp();
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);   // the rig locks the cursor
        RunFrames(2);
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // A main camera looking along +z from the origin, with a rig on it.
    GameObject& RiggedCamera() {
        GameObject& eye = scene.Make("Main Camera");
        AddComponentByName(eye, "Camera", nullptr);
        eye.SetTag(kMainCameraTag);
        return eye;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame();
            m_Input->ClearFrameInput();
        }
    }
    OrvexTest::LogCapture log;
    // For a test that casts rays: made before the scene's colliders, gone after them.
    std::unique_ptr<OrvexTest::ScopedPhysicsManager> physics;
    OrvexTest::BehaviourScene scene;
};

TEST_F(CameraRigModeTest, TheDefaultCurvesAreFlatAtTheirEndsAndAZeroLimitPassesNothing) {
    ScriptRef<CameraMode> mode = Add<CameraMode>(scene.Make("Mode"));
    const struct { float in, out; } cases[] = {{0.25f, 0.15625f}, {0.5f, 0.5f}, {-0.25f, -0.15625f}, {2.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        float x = c.in, y = c.in;
        mode->ApplyInputCurves(x, y);
        EXPECT_NEAR(x, c.out, 1e-5f) << c.in;
        EXPECT_NEAR(y, c.out, 1e-5f) << c.in;
    }
    mode->inputLimit = Vector3(0, 2, 0);
    float x = 0.5f, y = 1.0f;
    mode->ApplyInputCurves(x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(y, 1.0f, 1e-5f);   // half of the doubled limit
}

TEST_F(CameraRigModeTest, ADollyZoomOfWidthOneAtDistanceOneSees53Degrees) {
    ScriptRef<CameraMode> mode = Add<CameraMode>(scene.Make("Mode"));
    mode->dollyZoom = true;
    mode->position = Vector3(0, 0, -1);   // one unit from the base mode's focus at the origin
    mode->targetFieldOfView = 90.0f;
    mode->UpdateZoom();
    EXPECT_NEAR(mode->fieldOfView, 53.13f, 0.01f);
    EXPECT_FLOAT_EQ(mode->targetFieldOfView, 65.0f);   // clamped to the limits
}

TEST_F(CameraRigModeTest, TheRigFollowsItsFirstModeAboveTheGroundAndTheFlyModesLaterKeyWins) {
    GameObject& eye = RiggedCamera();
    ScriptRef<CameraRig> rig = Add<CameraRig>(eye);
    ScriptRef<FlyCameraMode> fly = Add<FlyCameraMode>(eye);
    fly->targetFieldOfView = 40.0f;
    RunFrames(1);
    ASSERT_TRUE(rig->activeMode);
    EXPECT_EQ(rig->activeMode.Object(), fly.Object());
    EXPECT_FLOAT_EQ(fly->fieldOfView, 40.0f);
    m_Input->SetKeyState(static_cast<int>(KeyCode::W), true);
    m_Input->SetKeyState(static_cast<int>(KeyCode::S), true);
    RunFrames(30);
    EXPECT_LT(fly->targetPosition.z, -0.4f);   // backward, half a second at one unit per second
    EXPECT_LT(fly->position.z, 0.0f);
    OrvexTest::ExpectNear(rig->rigPosition, fly->position);
    // A mode below the ground keeps its height; the camera is placed just above it.
    m_Input->SetKeyState(static_cast<int>(KeyCode::W), false);
    m_Input->SetKeyState(static_cast<int>(KeyCode::S), false);
    fly->targetPosition = fly->position = Vector3(0, -5, 0);
    fly->positionVelocity = Vector3(0, 0, 0);
    RunFrames(1);
    EXPECT_NEAR(rig->rigPosition.y, -5.0f, 1e-4f);
    EXPECT_NEAR(eye.GetTransformPtr()->GetPosition().y, 0.1f, 1e-5f);
}

TEST_F(CameraRigModeTest, AWallAheadPutsTheFlyCameraJustBehindItsViewPointAndRestartsItsSmoothing) {
    physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();
    GameObject& eye = RiggedCamera();
    ScriptRef<FlyCameraMode> fly = Add<FlyCameraMode>(eye);
    fly->position = fly->targetPosition = Vector3(0, 0, 2);
    fly->positionVelocity = Vector3(1, 0, 0);
    // Without a marker no ray is cast: the camera may pass through the wall.
    GameObject& wall = scene.Make("Wall");
    wall.GetTransformPtr()->SetPosition(Vector3f(0, 0, 0.8f));   // a unit box: its face 0.3 ahead
    AddComponentByName(wall, "BoxCollider", nullptr);
    OrvexTest::ExpectNear(fly->KeepAboveSurfaces(fly->position, fly->position), Vector3(0, 0, 0));
    OrvexTest::ExpectNear(fly->position, Vector3(0, 0, 2));
    // A nearer wall on the layer that ray casts ignore does not count.
    GameObject& ignored = scene.Make("Ignored");
    ignored.GetTransformPtr()->SetPosition(Vector3f(0, 0, 0.6f));
    ignored.SetLayer(2);
    AddComponentByName(ignored, "BoxCollider", nullptr);
    GameObject& marker = scene.Make("Marker");
    fly->focusMarker = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&marker));
    fly->markerSmoothTime = 0.0001f;
    const Vector3 placed = fly->KeepAboveSurfaces(fly->position, fly->position);
    OrvexTest::ExpectNear(placed, Vector3(0, 0, -0.1f));
    OrvexTest::ExpectNear(fly->position, Vector3(0, 0, -0.1f));
    OrvexTest::ExpectNear(fly->targetPosition, Vector3(0, 0, -0.1f));
    OrvexTest::ExpectNear(fly->positionVelocity, Vector3(0, 0, 0));
    OrvexTest::ExpectNear(fly->markerTarget, Vector3(0, 0, 0.3f));
    // A wall farther than 0.4 only places the marker.
    wall.GetTransformPtr()->SetPosition(Vector3f(0, 0, 1.5f));
    ignored.GetTransformPtr()->SetPosition(Vector3f(0, 0, 1.2f));
    fly->position = Vector3(0, 0, 2);
    OrvexTest::ExpectNear(fly->KeepAboveSurfaces(fly->position, fly->position), Vector3(0, 0, 0));
    OrvexTest::ExpectNear(fly->position, Vector3(0, 0, 2));
    OrvexTest::ExpectNear(fly->markerTarget, Vector3(0, 0, 1.0f));
}

}  // namespace ORVEX_FILE_ID
}  // namespace
