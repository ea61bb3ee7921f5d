// The twin-stick controller's drive: the movement stick limited to full speed on the diagonal, the
// facing stick passed as it is, both at rest giving no direction.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/TouchJoystick.h"
#include "Managed/SecondaryScripts/TwinStickController.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;
using OrvexEngine::Vector3;

// Adds a script of type T to the object and returns its managed instance, so a test can set fields
// on it directly.
template <class T> ScriptRef<T> Attach(OrvexTest::BehaviourScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
}

// The controller is wired by hand and drive() is called directly. The sticks and the controller
// sit on inactive objects and no frame runs, so the stick positions and frame vectors are exactly
// those set here.
TEST(TwinStick, ADiagonalStickMovesAtFullSpeedAndFacesAtItsOwnLength) {
    OrvexTest::BehaviourScene scene;
    GameObject& player = scene.Make("player");
    GameObject& camera = scene.Make("camera");
    GameObject& sticks = scene.Make("sticks", false);
    GameObject& controllerObject = scene.Make("controller", false);
    auto controller = Attach<TwinStickController>(scene, controllerObject);
    controller->driveMotor = Attach<DirectMotor>(scene, player);
    controller->moveStick = Attach<TouchJoystick>(scene, sticks);
    controller->aimStick = Attach<TouchJoystick>(scene, sticks);
    controller->controlledBody = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(player.GetTransformPtr()));
    controller->cameraTransform = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(camera.GetTransformPtr()));
    // With this frame a stick's x runs along world x and its y along world z. A position of (1, 1)
    // becomes (1, 0, 1), whose length is about 1.414.
    controller->stickFrameForward = Vector3{0, 0, 1};
    controller->stickFrameRight = Vector3{1, 0, 0};
    controller->moveStick->position = OrvexEngine::Vector2{1, 1};
    controller->aimStick->position = OrvexEngine::Vector2{1, 1};
    controller->drive();
    // The movement direction is cut back to length 1, about 0.707 on each axis, so a diagonal is
    // no faster than a straight push. The facing direction keeps its 1.414.
    EXPECT_NEAR(controller->driveMotor->moveDirection.get_magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(controller->driveMotor->faceDirection.get_magnitude(), std::sqrt(2.0f), 1e-5f);
    // The motor still holds the directions of the first call, so this second drive() also shows
    // that sticks at rest overwrite them with zero. The comparison is exact because no rounding is
    // expected from zero input.
    controller->moveStick->position = OrvexEngine::Vector2{0, 0};
    controller->aimStick->position = OrvexEngine::Vector2{0, 0};
    controller->drive();
    EXPECT_EQ(controller->driveMotor->moveDirection.get_magnitude(), 0.0f);
    EXPECT_EQ(controller->driveMotor->faceDirection.get_magnitude(), 0.0f);
    // The ray helper: straight down onto the ground plane.
    const Vector3 hit = TwinStickController::rayPlaneHit(OrvexEngine::Plane(Vector3{0, 1, 0}, Vector3{0, 0, 0}),
                                                         OrvexEngine::Ray{Vector3{2, 5, 3}, Vector3{0, -1, 0}});
    // The ray starts at (2, 5, 3) and points down, so it meets the plane y = 0 after 5 units, at
    // (2, 0, 3); x is unchanged because the ray has no sideways part.
    EXPECT_NEAR(hit.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit.x, 2.0f, 1e-5f);
}

}}  // namespace ::ORVEX_FILE_ID
