/*
 * Gestures and setters change only the wanted distance, angles and pan; Apply then moves the
 * current values toward them and places the camera, once in Start and again on each LateUpdate.
 * OnEnable and OnDisable connect and disconnect the gesture handlers, and DragEnabled and
 * PinchEnabled decide whether those handlers act. Pivot has to be assigned before Start runs,
 * because Apply reads its position. Target serves only to work out a pan and is not followed as it
 * moves.
 */
#include "Managed/Game/OrbitCameraController.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Mathf;
using Plugins::TouchGestures;

// Defaults for the tunable fields. The wanted distance, yaw and pitch are not set here; Start
// derives them from InitialDistance and the view's angles.
void OrbitCameraController::ctor() {
    InitialDistance = 10.0f;
    MinDistance = 1.0f;
    MaxDistance = 20.0f;
    YawSpeed = 80.0f;
    PitchSpeed = 80.0f;
    ClampPitch = true;
    MinPitch = -20.0f;
    MaxPitch = 80.0f;
    PinchEnabled = true;
    PinchSpeed = 2.0f;
    Smooth = true;
    ZoomSmoothing = 3.0f;
    AngleSmoothing = 4.0f;
    DragEnabled = true;
    DragSpeed = 1.0f;
    SmoothPan = true;
    PanSmoothing = 8.0f;
    Distance = 10.0f;
}

void OrbitCameraController::OnEnable() {
    // The handlers are bound by name, so these strings must stay in step with the method names and
    // their registrations below.
    TouchGestures::add_DragMove(BindDelegate<TouchGestures::TwoPositionsHandler>(this, "OnDrag"));
    TouchGestures::add_PinchMove(BindDelegate<TouchGestures::TwoPositionsValueHandler>(this, "OnPinch"));
}

void OrbitCameraController::OnDisable() {
    // The delegates are built anew from the same object and method names as in OnEnable. Each add
    // there needs its matching remove here, or a disabled camera would go on receiving gestures.
    TouchGestures::remove_DragMove(BindDelegate<TouchGestures::TwoPositionsHandler>(this, "OnDrag"));
    TouchGestures::remove_PinchMove(BindDelegate<TouchGestures::TwoPositionsValueHandler>(this, "OnPinch"));
}

// Out-of-range requests are limited, not refused: with the defaults 1 to 20, a request for 25
// stores 20. The visible distance follows in Apply.
void OrbitCameraController::SetDistance(float x) { WantedDistance = Mathf::Clamp(x, MinDistance, MaxDistance); }

void OrbitCameraController::SetPitch(float x) {
    // With ClampPitch off the value is stored exactly as given, without wrapping either.
    if (ClampPitch) x = ClampAngle(x, MinPitch, MaxPitch);
    WantedPitch = x;
}

float OrbitCameraController::ClampAngle(float angle, float min, float max) {
    // At most one full turn is taken off before clamping, so 370 with limits -20 and 80 becomes
    // 10, and -370 becomes -10. Exactly 360 is not wrapped.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

void OrbitCameraController::OnDrag(Vector2, Vector2 delta) {
    if (!DragEnabled) return;
    // The minus sign moves the camera against the drag, so the scene appears to follow the finger.
    // At DragSpeed 1 a delta of 50 along x gives a pan of one unit against the view's right axis.
    const Vector3 offset = (ViewTransform->get_right() * delta.x + ViewTransform->get_up() * delta.y) * (-0.02f * DragSpeed);
    WantedPan = InvertDrag ? WantedPan - offset : WantedPan + offset;
    LastDragTime = OrvexEngine::Time::get_time();
}

void OrbitCameraController::OnDragAlt(Vector2 position, Vector2 delta) { OnDrag(position, delta); }

void OrbitCameraController::OnPinch(Vector2, Vector2, float amount) {
    // A positive amount brings the camera nearer: from 10, an amount of 1.5 at PinchSpeed 2 asks
    // for 7. Going through SetDistance keeps the result within the limits. Steps build on the
    // wanted distance, so quick pinches add up even while the camera is still gliding.
    if (PinchEnabled) SetDistance(WantedDistance - amount * PinchSpeed);
}

OrvexEngine::Vector3 OrbitCameraController::OffsetTo(const ScriptRef<OrvexEngine::Transform>& transform) {
    const Vector3 target = transform->get_position(), own = get_transform()->get_position();
    // Measured from this object's present position, not from Pivot, with depth dropped so that
    // panning leaves the distance alone. An object at (1, 2, -10) and a target at (4, 6, 0) give
    // (3, 4, 0).
    return {target.x - own.x, target.y - own.y, 0.0f};
}

void OrbitCameraController::SetTarget(const ScriptRef<OrvexEngine::Transform>& transform) {
    // Setting the same target again leaves the wanted pan as it is, even if the target or the
    // camera has moved since; SnapToTarget measures afresh.
    if (transform.Get() == Target.Get()) return;
    Target = transform;
    WantedPan = OffsetTo(Target);
}

void OrbitCameraController::SnapToTarget() {
    WantedPan = OffsetTo(Target);
    // Setting both values leaves nothing to ease, so the next Apply shows the new pan at once.
    // Target must be set beforehand.
    Pan = WantedPan;
}

// Only the goal is cleared; with SmoothPan on, the camera glides back to the pivot.
void OrbitCameraController::ResetPan() { WantedPan = {0.0f, 0.0f, 0.0f}; }

// Gates the gesture handlers only; SetDistance, SetPitch and the pan setters work regardless.
void OrbitCameraController::EnableInput(bool enabled) {
    DragEnabled = enabled;
    PinchEnabled = enabled;
}

float OrbitCameraController::get_Distance() { return Distance; }
float OrbitCameraController::get_Yaw() { return Yaw; }
float OrbitCameraController::get_Pitch() { return Pitch; }
float OrbitCameraController::get_WantedDistance() { return WantedDistance; }
float OrbitCameraController::get_WantedYaw() { return WantedYaw; }
// Stored without wrapping or limits, unlike the pitch.
void OrbitCameraController::set_WantedYaw(float value) { WantedYaw = value; }
float OrbitCameraController::get_WantedPitch() { return WantedPitch; }
OrvexEngine::Vector3 OrbitCameraController::get_WantedPan() { return WantedPan; }
void OrbitCameraController::set_WantedPan(Vector3 value) { WantedPan = value; }
OrvexEngine::Vector3 OrbitCameraController::get_Pan() { return Pan; }
ScriptRef<OrvexEngine::Transform> OrbitCameraController::get_Target() { return Target; }

// Input stays off until EnableInput.
void OrbitCameraController::Start() {
    // Must come first, since the starting angles are read from this transform.
    if (!IsLive(ViewTransform)) ViewTransform = get_transform();
    const Vector3 angles = ViewTransform->get_eulerAngles();
    SetDistance(InitialDistance);
    // The current distance takes the unclamped setting. If InitialDistance is 25 and the limit 20,
    // the camera starts from 25 and eases in to 20.
    Distance = InitialDistance;
    Yaw = WantedYaw = angles.y;
    SetPitch(angles.x);
    Pitch = angles.x;
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    // Apply places the camera along its own forward axis, so a turn caused by physics would also
    // swing its position around the pivot.
    if (IsLive(body)) body->set_freezeRotation(true);
    Apply();
    // Overrides the constructor's and the scene's values for both flags, and also undoes an
    // EnableInput(true) made before Start.
    DragEnabled = false;
    PinchEnabled = false;
}

void OrbitCameraController::LateUpdate() { Apply(); }

// Yaw and pitch are kept for the getters; the camera is not turned here.
void OrbitCameraController::Apply() {
    const float dt = OrvexEngine::Time::get_deltaTime();
    if (Smooth) {
        // Covers a share of the remaining gap on each call, so the approach slows near the goal.
        // With a frame of 0.02 s and ZoomSmoothing 3 the share is 0.06: from 10 toward 20 the
        // distance becomes 10.6, then 11.164.
        Distance = Mathf::Lerp(Distance, WantedDistance, dt * ZoomSmoothing);
        Yaw = Mathf::Lerp(Yaw, WantedYaw, dt * AngleSmoothing);
        Pitch = Mathf::Lerp(Pitch, WantedPitch, dt * AngleSmoothing);
    } else {
        Distance = WantedDistance;
        Yaw = WantedYaw;
        Pitch = WantedPitch;
    }
    // Pan has its own switch, so it can glide while distance and angles jump, or the reverse.
    Pan = SmoothPan ? Vector3::Lerp(Pan, WantedPan, dt * PanSmoothing) : WantedPan;
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // Uses the values just updated above. With the pivot at the origin, forward (0, 0, 1), pan (1,
    // 0, 0) and distance 10, the camera lands at (1, 0, -10).
    own->set_position(Pivot->get_position() + Pan - own->get_forward() * Distance);
}

}  // namespace Game

// Access given here is separate from the C++ access: state such as Pan is registered as Private
// although the class declares it public.
ORVEX_REGISTER(Game::OrbitCameraController, Game::kGameImage, "", "OrbitCameraController") {
    c.field(ORVEX_FIELD(Public, Pivot)).field(ORVEX_FIELD(Public, ViewTransform)).field(ORVEX_FIELD(Public, Target))
     .field(ORVEX_FIELD(Public, InitialDistance)).field(ORVEX_FIELD(Public, MinDistance)).field(ORVEX_FIELD(Public, MaxDistance))
     .field(ORVEX_FIELD(Public, YawSpeed)).field(ORVEX_FIELD(Public, PitchSpeed)).field(ORVEX_FIELD(Public, ClampPitch))
     .field(ORVEX_FIELD(Public, MinPitch)).field(ORVEX_FIELD(Public, MaxPitch)).field(ORVEX_FIELD(Public, PinchEnabled))
     .field(ORVEX_FIELD(Public, PinchSpeed)).field(ORVEX_FIELD(Public, Smooth)).field(ORVEX_FIELD(Public, ZoomSmoothing))
     .field(ORVEX_FIELD(Public, AngleSmoothing)).field(ORVEX_FIELD(Public, DragEnabled)).field(ORVEX_FIELD(Public, InvertDrag))
     .field(ORVEX_FIELD(Public, DragSpeed)).field(ORVEX_FIELD(Public, SmoothPan)).field(ORVEX_FIELD(Public, PanSmoothing))
     .field(ORVEX_FIELD(Private, LastDragTime)).field(ORVEX_FIELD(Private, Distance)).field(ORVEX_FIELD(Private, Yaw))
     .field(ORVEX_FIELD(Private, Pitch)).field(ORVEX_FIELD(Private, WantedDistance)).field(ORVEX_FIELD(Private, WantedYaw))
     .field(ORVEX_FIELD(Private, WantedPitch)).field(ORVEX_FIELD(Private, WantedPan)).field(ORVEX_FIELD(Private, Pan))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, LateUpdate))
     .method(ORVEX_METHOD(Public, SetDistance), {"x"}).method(ORVEX_METHOD(Public, SetPitch), {"x"})
     .method(ORVEX_STATIC_METHOD(Public, ClampAngle), {"angle", "min", "max"})
     .method(ORVEX_METHOD(Public, OnDrag), {"position", "delta"}).method(ORVEX_METHOD(Public, OnDragAlt), {"position", "delta"})
     .method(ORVEX_METHOD(Public, OnPinch), {"position", "delta", "amount"})
     .method(ORVEX_METHOD(Public, SetTarget), {"transform"}).method(ORVEX_METHOD(Public, SnapToTarget))
     .method(ORVEX_METHOD(Public, ResetPan)).method(ORVEX_METHOD(Public, EnableInput), {"enabled"})
     .method(ORVEX_METHOD(Public, get_Distance)).method(ORVEX_METHOD(Public, get_Yaw)).method(ORVEX_METHOD(Public, get_Pitch))
     .method(ORVEX_METHOD(Public, get_WantedDistance)).method(ORVEX_METHOD(Public, get_WantedYaw))
     .method(ORVEX_METHOD(Public, set_WantedYaw), {"value"}).method(ORVEX_METHOD(Public, get_WantedPitch))
     .method(ORVEX_METHOD(Public, get_WantedPan)).method(ORVEX_METHOD(Public, set_WantedPan), {"value"})
     .method(ORVEX_METHOD(Public, get_Pan)).method(ORVEX_METHOD(Public, get_Target)).method(ORVEX_METHOD(Public, Apply));
}
