/*
 * Gesture handlers change only goal values; ApplyOrbit then moves the current distance, yaw, pitch
 * and pan offset toward them and places the object. OnEnable and OnDisable attach and detach the
 * handlers, and Start takes the first yaw and pitch from the object's own rotation. Panning also
 * stamps a time that OnDrag checks, so that the end of a pan does not turn the camera.
 */
#include "Managed/Game/TouchOrbitCamera.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/OrbitCameraBase.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Mathf;
using OrvexEngine::Object;
using Plugins::TouchGestures;

void TouchOrbitCamera::ctor() {
    initialDistance = 10.0f;
    minDistance = 1.0f;
    maxDistance = 20.0f;
    yawSensitivity = 80.0f;
    pitchSensitivity = 80.0f;
    clampPitchAngle = true;
    minPitch = -20.0f;
    maxPitch = 80.0f;
    allowPinchZoom = true;
    pinchZoomSensitivity = 2.0f;
    smoothMotion = true;
    smoothZoomSpeed = 3.0f;
    smoothOrbitSpeed = 4.0f;
    panningSensitivity = 1.0f;
    smoothPanning = true;
    smoothPanningSpeed = 8.0f;
    distance = 10.0f;
}

// A goal outside the range is pulled to the nearer end: with the default limits 25 becomes 20 and
// 0.5 becomes 1.
void TouchOrbitCamera::set_IdealDistance(float value) { idealDistance = Mathf::Clamp(value, minDistance, maxDistance); }

// The limits apply only while clampPitchAngle is on, and only when a goal is set; changing them
// later does not touch the stored goal.
void TouchOrbitCamera::set_IdealPitch(float value) { idealPitch = clampPitchAngle ? ClampAngle(value, minPitch, maxPitch) : value; }

float TouchOrbitCamera::ClampAngle(float angle, float min, float max) { return OrbitCameraBase::ClampAngle(angle, min, max); }

void TouchOrbitCamera::OnEnable() {
    const ScriptRef<TouchOrbitCamera> self(this);
    TouchGestures::add_DragMove(BindDelegate<TouchGestures::TwoPositionsHandler>(self, "OnDrag"));
    TouchGestures::add_PinchMove(BindDelegate<TouchGestures::TwoPositionsValueHandler>(self, "OnPinch"));
    TouchGestures::add_TwoFingerDragMove(BindDelegate<TouchGestures::TwoPositionsHandler>(self, "OnTwoFingerDrag"));
}

// Each removal must name the same object and handler as the matching add in OnEnable, or the
// handler stays attached while the component is disabled.
void TouchOrbitCamera::OnDisable() {
    const ScriptRef<TouchOrbitCamera> self(this);
    TouchGestures::remove_DragMove(BindDelegate<TouchGestures::TwoPositionsHandler>(self, "OnDrag"));
    TouchGestures::remove_PinchMove(BindDelegate<TouchGestures::TwoPositionsValueHandler>(self, "OnPinch"));
    TouchGestures::remove_TwoFingerDragMove(BindDelegate<TouchGestures::TwoPositionsHandler>(self, "OnTwoFingerDrag"));
}

void TouchOrbitCamera::Start() {
    // Without a separate plane the pan follows the camera's own right and up axes, so it moves
    // across the view.
    if (!Object::op_Implicit(panningPlane)) panningPlane = get_transform();
    const Vector3 angles = get_transform()->get_eulerAngles();
    set_IdealDistance(initialDistance);
    // The current distance skips the clamp that its goal gets, so with smoothing an initial 30
    // eases in to the default limit of 20.
    distance = initialDistance;
    set_IdealYaw(angles.y);
    yaw = angles.y;
    set_IdealPitch(angles.x);
    pitch = angles.x;
    ScriptRef<OrvexEngine::Rigidbody> body = get_gameObject()->GetComponent<OrvexEngine::Rigidbody>();
    if (Object::op_Implicit(body)) body->set_freezeRotation(true);
    ApplyOrbit();
}

void TouchOrbitCamera::OnDrag(Vector2, Vector2 delta) {
    OrvexEngine::Debug::Log("Orbit camera drag"_s);
    // A drag just after a two-finger pan is the pan's fingers lifting one by one. The game time is
    // a float, so a gap of a quarter second to the tick can come out a rounding short of it.
    constexpr float kPanSettleTime = 0.25f, kClockRounding = 1e-5f;
    if (OrvexEngine::Time::get_time() - lastPanTime < kPanSettleTime - kClockRounding) return;
    if (!Object::op_Implicit(target)) return;
    // At the default 80 a drag of 10 units turns the yaw goal by 10 * 80 * 0.02 = 16 degrees.
    // Going from 350 to 370 eases 20 degrees onward instead of back round, because the sum is not
    // wrapped.
    set_IdealYaw(idealYaw + delta.x * yawSensitivity * 0.02f);
    set_IdealPitch(idealPitch - delta.y * pitchSensitivity * 0.02f);
}

void TouchOrbitCamera::OnPinch(Vector2, Vector2, float delta) {
    // A positive delta brings the camera closer: 1.5 at sensitivity 2 takes the goal from 10 to 7.
    if (allowPinchZoom) set_IdealDistance(idealDistance - delta * pinchZoomSensitivity);
}

void TouchOrbitCamera::OnTwoFingerDrag(Vector2, Vector2 delta) {
    if (!allowPanning) return;
    // The minus moves the camera against the fingers, so the scene appears to follow them: an x of
    // 50 at sensitivity 1 gives a move of -1 along the right axis.
    const Vector3 move = (-0.02f * panningSensitivity) * (panningPlane->get_right() * delta.x + panningPlane->get_up() * delta.y);
    idealPanOffset = invertPanningDirections ? idealPanOffset - move : idealPanOffset + move;
    // Recorded only when panning is allowed, so with panning off a two-finger drag never holds
    // back OnDrag.
    lastPanTime = OrvexEngine::Time::get_time();
}

void TouchOrbitCamera::ApplyOrbit() {
    const float dt = OrvexEngine::Time::get_deltaTime();
    if (smoothMotion) {
        // Each step covers a share of the remaining gap: with dt 0.02 and speed 3 it is 6 percent,
        // so 10 heading for 20 becomes 10.6.
        distance = Mathf::Lerp(distance, idealDistance, dt * smoothZoomSpeed);
        yaw = Mathf::Lerp(yaw, idealYaw, dt * smoothOrbitSpeed);
        pitch = Mathf::Lerp(pitch, idealPitch, dt * smoothOrbitSpeed);
    } else {
        distance = idealDistance;
        yaw = idealYaw;
        pitch = idealPitch;
    }
    // Pan smoothing has its own switch and still eases when smoothMotion is off.
    panOffset = smoothPanning ? Vector3::Lerp(panOffset, idealPanOffset, dt * smoothPanningSpeed) : idealPanOffset;
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // Rotation is set first because the position below reads the forward axis that results from
    // it.
    own->set_rotation(OrvexEngine::Quaternion::Euler(pitch, yaw, 0.0f));
    // Backs away from the panned target along the view: with the target at the origin, no pan,
    // distance 10 and forward (0, 0, 1), the camera lands at (0, 0, -10).
    own->set_position((target->get_position() + panOffset) - distance * own->get_forward());
}

}  // namespace Game

// The current values are exposed without setters; callers steer through the Ideal properties.
ORVEX_REGISTER(Game::TouchOrbitCamera, Game::kGameImage, "", "TouchOrbitCamera") {
    using Self = Game::TouchOrbitCamera;
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, panningPlane)).field(ORVEX_FIELD(Public, initialDistance))
     .field(ORVEX_FIELD(Public, minDistance)).field(ORVEX_FIELD(Public, maxDistance)).field(ORVEX_FIELD(Public, yawSensitivity))
     .field(ORVEX_FIELD(Public, pitchSensitivity)).field(ORVEX_FIELD(Public, clampPitchAngle)).field(ORVEX_FIELD(Public, minPitch))
     .field(ORVEX_FIELD(Public, maxPitch)).field(ORVEX_FIELD(Public, allowPinchZoom)).field(ORVEX_FIELD(Public, pinchZoomSensitivity))
     .field(ORVEX_FIELD(Public, smoothMotion)).field(ORVEX_FIELD(Public, smoothZoomSpeed)).field(ORVEX_FIELD(Public, smoothOrbitSpeed))
     .field(ORVEX_FIELD(Public, allowPanning)).field(ORVEX_FIELD(Public, invertPanningDirections))
     .field(ORVEX_FIELD(Public, panningSensitivity)).field(ORVEX_FIELD(Public, smoothPanning)).field(ORVEX_FIELD(Public, smoothPanningSpeed))
     .field(ORVEX_FIELD(Public, lastPanTime)).field(ORVEX_FIELD(Private, distance)).field(ORVEX_FIELD(Private, yaw))
     .field(ORVEX_FIELD(Private, pitch)).field(ORVEX_FIELD(Private, idealDistance)).field(ORVEX_FIELD(Private, idealYaw))
     .field(ORVEX_FIELD(Private, idealPitch)).field(ORVEX_FIELD(Private, idealPanOffset)).field(ORVEX_FIELD(Private, panOffset))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("Distance", ORVEX_METHOD(Public, get_Distance), kNoAccessor)
     .property("Yaw", ORVEX_METHOD(Public, get_Yaw), kNoAccessor)
     .property("Pitch", ORVEX_METHOD(Public, get_Pitch), kNoAccessor)
     .property("PanOffset", ORVEX_METHOD(Public, get_PanOffset), kNoAccessor)
     .property("IdealDistance", ORVEX_METHOD(Public, get_IdealDistance), ORVEX_METHOD(Public, set_IdealDistance))
     .property("IdealYaw", ORVEX_METHOD(Public, get_IdealYaw), ORVEX_METHOD(Public, set_IdealYaw))
     .property("IdealPitch", ORVEX_METHOD(Public, get_IdealPitch), ORVEX_METHOD(Public, set_IdealPitch))
     .property("IdealPanOffset", ORVEX_METHOD(Public, get_IdealPanOffset), ORVEX_METHOD(Public, set_IdealPanOffset))
     .method(ORVEX_STATIC_METHOD(Public, ClampAngle), {"angle", "min", "max"})
     .method(ORVEX_METHOD(Public, ResetPanning)).method(ORVEX_METHOD(Public, ApplyOrbit))
     .method(ORVEX_METHOD(Public, OnDrag), {"position", "delta"})
     .method(ORVEX_METHOD(Public, OnPinch), {"first", "second", "delta"})
     .method(ORVEX_METHOD(Public, OnTwoFingerDrag), {"position", "delta"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, LateUpdate));
}
