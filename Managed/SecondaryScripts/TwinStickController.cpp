/*
 * Drives a body, the camera and an aim cursor from two on-screen joysticks. setUp finds the
 * camera, records its offset from the body and clones the sticks; placeSticks moves the aim stick
 * to the other side and fixes the ground axes that the sticks steer along. drive then writes the
 * motor's move and face directions and pulls the camera after the body, and alignCursor reads that
 * face direction back to turn and scale the cursor. setUp must therefore come before the rest.
 */
#include "Managed/SecondaryScripts/TwinStickController.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Managed/SecondaryScripts/TouchJoystick.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// A clone of the stick prefab under its own name, and its joystick.
ScriptRef<OrvexEngine::GameObject> MakeStick(const ScriptRef<OrvexEngine::GameObject>& prefab, ScriptString* name) {
    ScriptRef<OrvexEngine::GameObject> stick = as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(prefab));
    stick->set_name(name);
    return stick;
}

// A tuning value raised by one key and lowered by another while held, at 0.5 a second, within 0..1.
float Tuned(float value, OrvexEngine::KeyCode up, OrvexEngine::KeyCode down) {
    // Scaled by frame time, a full sweep from 0 to 1 takes two seconds at any frame rate. With
    // both keys held the steps cancel out.
    const float step = 0.5f * OrvexEngine::Time::get_deltaTime();
    if (OrvexEngine::Input::GetKey(up)) value += step;
    if (OrvexEngine::Input::GetKey(down)) value -= step;
    return OrvexEngine::Mathf::Clamp01(value);
}

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void TwinStickController::ctor() {
    cameraSmoothTime = 0.01f;
    lookAheadDistance = 2;
}

void TwinStickController::setUp() {
    ORVEX_FRAME();
    driveMotor->moveDirection = Vector3::get_zero();
    driveMotor->faceDirection = Vector3::get_zero();
    viewCamera = OrvexEngine::Camera::get_main();
    cameraTransform = viewCamera->get_transform();
    if (!OrvexEngine::Object::op_Implicit(controlledBody)) controlledBody = get_transform();
    // The camera's placement at this moment becomes the fixed offset that drive keeps. It has to
    // follow the fallback above, which makes sure there is a body to measure from.
    initialCameraOffset = cameraTransform->get_position() - controlledBody->get_position();
    if (!stickPrefab) return;
    moveStick = ORVEX_FILE_ID::MakeStick(stickPrefab, "MoveStick"_s)->GetComponent<TouchJoystick>();
    aimStickObject = ORVEX_FILE_ID::MakeStick(stickPrefab, "AimStick"_s);
    aimStick = aimStickObject->GetComponent<TouchJoystick>();
}

void TwinStickController::placeSticks() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::GUITexture> texture = aimStickObject->GetComponent<OrvexEngine::GUITexture>();
    OrvexEngine::Rect inset = texture->get_pixelInset();
    // Mirrors the stick to the right edge: on a screen 800 wide, x 20 and width 100 give 680,
    // which leaves the same 20 pixels free. A second call would mirror it back. It must happen
    // before the joystick's own Start, which takes its resting rectangle from this inset.
    inset.x = float(OrvexEngine::Screen::get_width()) - inset.x - inset.width;
    texture->set_pixelInset(inset);
    // Only the camera's turn about the vertical is used, so the axes stay level however steeply it
    // looks down. They are fixed here and do not follow later camera turns.
    stickFrameRotation = Quaternion::Euler(0, cameraTransform->get_eulerAngles().y, 0);
    stickFrameForward = stickFrameRotation * Vector3::get_forward();
    stickFrameRight = stickFrameRotation * Vector3::get_right();
}

void TwinStickController::disableSticks() {
    // A stick is absent when no prefab was set, so each is tested by itself.
    if (OrvexEngine::Object::op_Implicit(moveStick)) moveStick->set_enabled(false);
    if (OrvexEngine::Object::op_Implicit(aimStick)) aimStick->set_enabled(false);
}

void TwinStickController::enableSticks() {
    if (OrvexEngine::Object::op_Implicit(moveStick)) moveStick->set_enabled(true);
    if (OrvexEngine::Object::op_Implicit(aimStick)) aimStick->set_enabled(true);
}

void TwinStickController::drive() {
    Vector3 move = stickFrameRight * moveStick->position.x + stickFrameForward * moveStick->position.y;
    // The squared length is enough for the test and spares a root. A push of (1, 1) has 2 and is
    // cut to about 0.71 on each axis, while (0.5, 0.5) has 0.5 and keeps its gentler strength.
    if (Vector3::Dot(move, move) > 1) move.Normalize();
    driveMotor->moveDirection = move;
    // The length is kept, because it sets how far the camera looks ahead: with a distance of 2, a
    // half-pushed aim stick shifts the target by 1.
    driveMotor->faceDirection = stickFrameRight * aimStick->position.x + stickFrameForward * aimStick->position.y;
    const Vector3 target = controlledBody->get_position() + initialCameraOffset + driveMotor->faceDirection * lookAheadDistance;
    // The velocity field carries the damping from one call to the next, so nothing else should
    // overwrite it. Infinity means no limit on the camera's speed.
    cameraTransform->set_position(Vector3::SmoothDamp(cameraTransform->get_position(), target, cameraFollowVelocity, cameraSmoothTime,
                                                      INFINITY, OrvexEngine::Time::get_deltaTime()));
}

void TwinStickController::alignCursor(Vector3 cursorPosition) {
    // Without a cursor the whole method is skipped, the system pointer and the tuning keys
    // included.
    if (!OrvexEngine::Object::op_Implicit(aimCursor)) return;
    aimCursor->set_position(cursorPosition);
    const Vector3 pointer = OrvexEngine::Input::get_mousePosition();
    const float width = float(OrvexEngine::Screen::get_width());
    const float height = float(OrvexEngine::Screen::get_height());
    // The system pointer is shown only outside the game's screen; inside, the aim cursor stands in
    // for it.
    OrvexEngine::Screen::set_showCursor(pointer.x < 0 || pointer.x > width || pointer.y < 0 || pointer.y > height);
    const Vector3 facing = driveMotor->faceDirection;
    // A zero vector has no direction to look along, so an idle aim stick keeps the cursor's
    // present rotation.
    const Quaternion world = facing == Vector3::get_zero() ? aimCursor->get_rotation() : Quaternion::LookRotation(facing);
    // The direction on screen from a point cursorHeight above this object to the pointer. The
    // projected point carries its depth in z, which is cleared below so that only the flat
    // direction remains.
    Vector3 onScreen =
        pointer - viewCamera->WorldToScreenPoint(get_transform()->get_position() + controlledBody->get_up() * cursorHeight);
    onScreen.z = 0;
    // The rotation is built in the camera's space, and the camera's own rotation then carries it
    // into the world.
    const Quaternion screen = cameraTransform->get_rotation() * Quaternion::LookRotation(onScreen, -Vector3::get_forward());
    // At 0 the cursor lies along the facing direction in the world, at 1 it is turned to the
    // screen.
    aimCursor->set_rotation(Quaternion::Slerp(world, screen, cursorCameraFacing));
    // The depth is measured along the view axis, and 10 units give a scale of 1. With
    // cursorDistanceScaling at 0 the scale grows with depth, so the cursor looks the same size at
    // any distance; at 1 it keeps its world size and shrinks with distance.
    const float depth = 0.1f * Vector3::Dot(cursorPosition - cameraTransform->get_position(), cameraTransform->get_forward());
    // A facing length up to 0.5 gives 0.7 and one of 4 or more gives 1; 2.25 lies halfway and
    // gives 0.85.
    const float shrink = OrvexEngine::Mathf::Lerp(0.7f, 1, OrvexEngine::Mathf::InverseLerp(0.5f, 4, facing.get_magnitude()));
    aimCursor->set_localScale(Vector3{1, 1, 1} * OrvexEngine::Mathf::Lerp(depth, 1, cursorDistanceScaling) * shrink);
    // Tuned after use, so a held key shows its effect from the next call.
    cursorCameraFacing = ORVEX_FILE_ID::Tuned(cursorCameraFacing, OrvexEngine::KeyCode::O, OrvexEngine::KeyCode::P);
    cursorDistanceScaling = ORVEX_FILE_ID::Tuned(cursorDistanceScaling, OrvexEngine::KeyCode::K, OrvexEngine::KeyCode::L);
}

Vector3 TwinStickController::rayPlaneHit(OrvexEngine::Plane plane, OrvexEngine::Ray ray) {
    float distance = 0;
    // Raycast hands back the distance through its second argument, and the point is taken that far
    // along the ray.
    plane.Raycast(ray, distance);
    return ray.GetPoint(distance);
}

Vector3 TwinStickController::screenPointOnPlane(Vector3 screenPoint, OrvexEngine::Plane plane, const ScriptRef<OrvexEngine::Camera>& camera) {
    return rayPlaneHit(plane, camera->ScreenPointToRay(screenPoint));
}

}  // namespace SecondaryGame

// The two plane helpers use no instance state and are registered as static, so they are called
// without a controller.
ORVEX_REGISTER(SecondaryGame::TwinStickController, SecondaryGame::kSecondaryScriptsImage, "", "TwinStickController") {
    c.field(ORVEX_FIELD(Public, driveMotor)).field(ORVEX_FIELD(Public, controlledBody)).field(ORVEX_FIELD(Public, stickPrefab))
     .field(ORVEX_FIELD(Public, viewCamera)).field(ORVEX_FIELD(Public, aimCursor)).field(ORVEX_FIELD(Public, moveStick))
     .field(ORVEX_FIELD(Public, aimStick)).field(ORVEX_FIELD(Public, cameraTransform)).field(ORVEX_FIELD(Public, aimStickObject))
     .field(ORVEX_FIELD(Public, cameraSmoothTime)).field(ORVEX_FIELD(Public, lookAheadDistance))
     .field(ORVEX_FIELD(Public, cursorHeight)).field(ORVEX_FIELD(Public, cursorCameraFacing))
     .field(ORVEX_FIELD(Public, cursorDistanceScaling)).field(ORVEX_FIELD(Public, cameraFollowVelocity))
     .field(ORVEX_FIELD(Public, initialCameraOffset)).field(ORVEX_FIELD(Public, stickFrameRotation))
     .field(ORVEX_FIELD(Public, stickFrameForward)).field(ORVEX_FIELD(Public, stickFrameRight))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, setUp)).method(ORVEX_METHOD(Public, placeSticks))
     .method(ORVEX_METHOD(Public, disableSticks)).method(ORVEX_METHOD(Public, enableSticks)).method(ORVEX_METHOD(Public, drive))
     .method(ORVEX_METHOD(Public, alignCursor), {"cursorPosition"})
     .method(ORVEX_STATIC_METHOD(Public, rayPlaneHit), {"plane", "ray"})
     .method(ORVEX_STATIC_METHOD(Public, screenPointOnPlane), {"screenPoint", "plane", "camera"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Update));
}
