/*
 * Steers a free camera by moving targets and letting the actual pose follow them. TakeOver copies
 * the previous mode's pose, so the flight starts where that mode ended. Each UpdateMode then reads
 * the input, shifts the target position, smooths the position toward it, lets KeepAboveSurfaces
 * correct the outcome, and finally turns the angles and eases the field of view. The velocity
 * fields carry the smoothing from one frame to the next and belong to it alone, apart from the
 * reset at a surface.
 */
#include "Managed/Game/FlyCameraMode.h"

#include <limits>

#include "Managed/Game/CameraRig.h"
#include "Managed/Game/Easer.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::Mathf;

// The base constructor goes first, so the values set here win over any it gives the same fields.
void FlyCameraMode::ctor() {
    CameraMode::ctor();
    forwardKey = KeyCode::W;
    backKey = KeyCode::S;
    leftKey = KeyCode::A;
    rightKey = KeyCode::D;
    upKey = KeyCode::E;
    downKey = KeyCode::C;
    moveSpeed = Vector3(1, 1, 1);
    pitchSensitivity = 1.0f;
    yawSensitivity = 1.0f;
    zoomRate = 1.0f;
    springPeriod = 0.18f;
    springDamping = 1.0f;
    positionSmoothTime = 1.0f;
    markerSmoothTime = 1.0f;
}

// The focus lies one unit ahead of the camera: with all angles zero it is the position plus (0, 0,
// 1).
FlyCameraMode::Vector3 FlyCameraMode::FocusPoint() {
    return position + OrvexEngine::Quaternion::Euler(euler) * Vector3(0, 0, 1);
}

// Position, angles and field of view are set together with their targets, so there is no leftover
// distance to glide through after the switch.
void FlyCameraMode::TakeOver(const ScriptRef<CameraMode>& previous) {
    targetPosition = position = previous->GetPosition();
    targetEuler = euler = previous->GetEuler();
    fieldOfView = targetFieldOfView = previous->GetFieldOfView();
}

ScriptRef<ScriptString> FlyCameraMode::DisplayName() { return "Fly"_s; }

void FlyCameraMode::UpdateMode(const ScriptRef<CameraRig>&) {
    const float frame = OrvexEngine::Time::get_deltaTime();
    // The limit keeps a long frame from throwing the camera far: after a stall of 0.5 seconds, a
    // speed of 1 moves the target by 0.1 units. The springs below take the unclamped frame time.
    const float dt = Mathf::Clamp(frame, 0.0f, 0.1f);
    Vector3 move(0, 0, 0);
    // Turning slows as the view narrows, so aiming stays fine when zoomed in: a field of view of
    // 20 halves the mouse motion and 40 leaves it as it is.
    const float scale = fieldOfView / 40.0f;
    float inX = CameraRig::sharedInput.x * scale;
    float inY = CameraRig::sharedInput.y * scale;
    ApplyInputCurves(inX, inY);
    // A later key on the same axis wins over an earlier one.
    if (Input::GetKey(forwardKey) || Input::GetMouseButton(0)) move.z = moveSpeed.z;
    if (Input::GetKey(backKey) || Input::GetMouseButton(1)) move.z = -moveSpeed.z;
    if (Input::GetKey(leftKey)) move.x = -moveSpeed.x;
    if (Input::GetKey(rightKey)) move.x = moveSpeed.x;
    if (Input::GetKey(upKey)) move.y = moveSpeed.y;
    if (Input::GetKey(downKey)) move.y = -moveSpeed.y;
    // The keys give a move along the camera's own axes; it must be turned into world space before
    // it is added to the target.
    targetPosition = targetPosition + get_transform()->TransformDirection(move * dt);
    // The turn targets are measured from the current angles and not from earlier targets. Without
    // mouse motion the target equals the angle, and only the spring's remaining velocity still
    // turns the camera.
    const float pitchTarget = euler.x - inY * pitchSensitivity;
    const float yawTarget = euler.y + inX * yawSensitivity;
    const Vector3 old = position;
    position = Vector3::SmoothDamp(position, targetPosition, positionVelocity, positionSmoothTime);
    // This corrects the position, its target and its velocity in the members, so it has to come
    // after the smoothing whose result it may replace.
    KeepAboveSurfaces(position, old);
    euler.x = Easer::SpringStep(euler.x, pitchTarget, pitchVelocity, frame, springPeriod, springDamping);
    euler.y = Easer::SpringStep(euler.y, yawTarget, yawVelocity, frame, springPeriod, springDamping);
    // A positive wheel value narrows the view, which zooms in; the visible field of view follows
    // the target over about a quarter of a second.
    targetFieldOfView += -CameraRig::sharedInput.z * zoomRate;
    fieldOfView = Mathf::SmoothDamp(fieldOfView, targetFieldOfView, fovVelocity, 0.25f);
}

FlyCameraMode::Vector3 FlyCameraMode::KeepAboveSurfaces(Vector3, Vector3) {
    // The marker also governs the surface check: without one, no ray is cast and the position
    // stays as it was smoothed.
    if (!OrvexEngine::Object::op_Implicit(focusMarker)) return Vector3(0, 0, 0);
    ScriptRef<OrvexEngine::Transform> eye = OrvexEngine::Camera::get_main()->get_transform();
    const Vector3 origin = eye->get_position(), direction = eye->get_forward();
    // The mask sets every bit but bit 2, so objects on that layer neither stop the camera nor
    // attract the marker.
    constexpr int32_t kAllButIgnoreRaycast = ~(1 << 2);
    ScriptRef<ScriptArrayOf<OrvexEngine::RaycastHit>> hits =
        OrvexEngine::Physics::RaycastAll(origin, direction, std::numeric_limits<float>::infinity(), kAllButIgnoreRaycast);
    Vector3 result(0, 0, 0);
    if (hits->GetLength() > 0) {
        // The hits are searched for the smallest distance, so their order in the array does not
        // matter.
        int32_t nearest = 0;
        for (int32_t i = 1; i < hits->GetLength(); ++i)
            if ((*hits)[i].get_distance() < (*hits)[nearest].get_distance()) nearest = i;
        markerTarget = (*hits)[nearest].get_point();
        const float distance = (*hits)[nearest].get_distance();
        // The camera is held 0.4 units off the surface. A hit at 0.1 gives 0.1 - 0.4 = -0.3, which
        // moves it back 0.3 along its view. The target and velocity are reset as well, or the
        // smoothing would carry it forward again on the next frame.
        if (distance < 0.4f) {
            result = origin + direction * (distance - 0.4f);
            targetPosition = result;
            positionVelocity = Vector3(0, 0, 0);
            position = result;
        }
    }
    // This runs on a miss too: the marker then goes on gliding to the last point that was hit.
    markerPosition = Vector3::SmoothDamp(markerPosition, markerTarget, markerVelocity, markerSmoothTime);
    focusMarker->get_transform()->set_position(markerPosition);
    return result;
}

// The label shows frames per second from the smoothed frame time, so 0.02 seconds reads 50.0.
void FlyCameraMode::OnGUI() {
    const float rate = 1.0f / OrvexEngine::Time::get_smoothDeltaTime();
    OrvexEngine::GUI::Label(OrvexEngine::Rect(0, 0, 100, 32), System::Single::ToString(rate, "F1"_s));
}

}  // namespace Game

ORVEX_REGISTER(Game::FlyCameraMode, Game::kGameImage, "", "FlyCameraMode") {
    c.field(ORVEX_FIELD(Public, focusMarker)).field(ORVEX_FIELD(Public, forwardKey)).field(ORVEX_FIELD(Public, backKey))
     .field(ORVEX_FIELD(Public, leftKey)).field(ORVEX_FIELD(Public, rightKey)).field(ORVEX_FIELD(Public, upKey))
     .field(ORVEX_FIELD(Public, downKey)).field(ORVEX_FIELD(Public, moveSpeed)).field(ORVEX_FIELD(Public, pitchSensitivity))
     .field(ORVEX_FIELD(Public, yawSensitivity)).field(ORVEX_FIELD(Public, zoomRate)).field(ORVEX_FIELD(Public, springPeriod))
     .field(ORVEX_FIELD(Public, springDamping)).field(ORVEX_FIELD(Public, positionSmoothTime)).field(ORVEX_FIELD(Public, pitchVelocity))
     .field(ORVEX_FIELD(Public, yawVelocity)).field(ORVEX_FIELD(Public, fovVelocity)).field(ORVEX_FIELD(Public, positionVelocity))
     .field(ORVEX_FIELD(Public, markerTarget)).field(ORVEX_FIELD(Public, markerSmoothTime)).field(ORVEX_FIELD(Public, markerVelocity))
     .field(ORVEX_FIELD(Public, markerPosition)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, UpdateZoom)).method(ORVEX_METHOD(Public, FocusPoint))
     .method(ORVEX_METHOD(Public, UpdateMode), {"rig"}).method(ORVEX_METHOD(Public, TakeOver), {"previous"})
     .method(ORVEX_METHOD(Public, DisplayName)).method(ORVEX_METHOD(Public, KeepAboveSurfaces), {"newPosition", "oldPosition"})
     .method(ORVEX_METHOD(Private, OnGUI));
}
