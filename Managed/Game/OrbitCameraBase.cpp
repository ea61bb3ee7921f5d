/*
 * Orbits a camera around a target, driven by the mouse and smoothed over frames. Start takes the
 * first angles and distance from the scene, and SetTarget changes the target and restarts the
 * pivot's transition. LateUpdate turns input into wanted values, eases the current ones towards
 * them, limits them and then places the camera. FindBounds stores the target's centre, which Pivot
 * uses to find the point to orbit.
 */
#include "Managed/Game/OrbitCameraBase.h"

#include "Managed/Game/Easer.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Quaternion;

// Speeds scale the mouse axes, limits are in degrees and the smoothing times are in seconds.
void OrbitCameraBase::ctor() {
    distance = 10.0f;
    xSpeed = 250.0f;
    ySpeed = 120.0f;
    zoomSpeed = 120.0f;
    yMinLimit = -20.0f;
    yMaxLimit = 80.0f;
    transitionDuration = 4.0f;
    rotationSmoothTime = 0.2f;
    zoomSmoothTime = 0.2f;
}

// Takes off or adds one full turn at most before clamping. With limits of -20 and 80, 370 becomes
// 10 and stays, while -400 becomes -40 and is raised to -20.
float OrbitCameraBase::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

// These three pass straight on to Easer; the camera's own update uses only SineIn.
float OrbitCameraBase::SineIn(float start, float end, float t) { return Easer::SineIn(start, end, t); }
float OrbitCameraBase::QuintInOut(float start, float end, float t) { return Easer::QuintInOut(start, end, t); }
float OrbitCameraBase::QuadIn(float start, float end, float t) { return Easer::QuadIn(start, end, t); }

// Renderer bounds are in world space: their centre is kept as a local point of the target, as a
// mesh's is, so that the pivot lands on it whatever the target's transform.
void OrbitCameraBase::FindBounds() {
    targetMeshFilter = target->GetComponent<OrvexEngine::MeshFilter>();
    if (Object::op_Implicit(targetMeshFilter)) {
        // Mesh bounds are already in the target's local space, so this centre needs no conversion.
        // A mesh filter is preferred, and the renderers are looked up only without one.
        boundsCenter = targetMeshFilter->get_sharedMesh()->get_bounds().get_center();
        return;
    }
    targetMeshRenderer = target->GetComponent<OrvexEngine::MeshRenderer>();
    if (Object::op_Implicit(targetMeshRenderer)) {
        boundsCenter = target->get_transform()->InverseTransformPoint(targetMeshRenderer->get_bounds().get_center());
        return;
    }
    targetSkinnedRenderer = target->GetComponent<OrvexEngine::SkinnedMeshRenderer>();
    if (Object::op_Implicit(targetSkinnedRenderer))
        boundsCenter = target->get_transform()->InverseTransformPoint(targetSkinnedRenderer->get_bounds().get_center());
}

void OrbitCameraBase::SetTarget(const ScriptRef<OrvexEngine::GameObject>& newTarget) {
    // Setting the same target again changes nothing, so a caller may repeat it without restarting
    // the transition. A null target is accepted and makes LateUpdate idle.
    if (Object::op_Equality(newTarget, target)) return;
    target = newTarget;
    transitionElapsed = 0.0f;
    if (Object::op_Implicit(target)) FindBounds();
}

void OrbitCameraBase::Start() {
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    if (Object::op_Implicit(target)) {
        transitionElapsed = 0.0f;
        FindBounds();
        pivot = target->get_transform()->get_position();
        // The starting orbit is read from where the camera stands: at (0, 0, -10) with the target
        // at the origin, look is (0, 0, 10), which gives yaw 0, pitch 0 and distance 10. The
        // distance set in the constructor is replaced.
        const Vector3 look = pivot - own->get_position();
        const Vector3 angles = Quaternion::LookRotation(look).get_eulerAngles();
        yaw = angles.y;
        pitch = angles.x;
        distance = look.get_magnitude();
    } else {
        const Vector3 angles = own->get_eulerAngles();
        yaw = angles.y;
        pitch = angles.x;
    }
    // Wanted and current values start out equal, so the smoothing has nothing to move until input
    // arrives.
    targetYaw = yaw;
    targetPitch = pitch;
    targetDistance = distance;
    ScriptRef<OrvexEngine::Rigidbody> body = get_gameObject()->GetComponent<OrvexEngine::Rigidbody>();
    // Keeps physics from turning the camera's body against the rotation set in LateUpdate.
    if (Object::op_Implicit(body)) body->set_freezeRotation(true);
}

// Needs a live target, which LateUpdate checks first. On the mesh path the offset is local and
// turns with the target; renderer bounds are in world space, so there it is added along the world
// axes. Without useBoundsCenter, or with no such component, the centre kept by FindBounds is used.
OrbitCameraBase::Vector3 OrbitCameraBase::Pivot() {
    ScriptRef<OrvexEngine::Transform> around = target->get_transform();
    if (useBoundsCenter) {
        if (Object::op_Implicit(targetMeshFilter))
            return around->TransformPoint(targetMeshFilter->get_mesh()->get_bounds().get_center() + targetOffset);
        if (Object::op_Implicit(targetMeshRenderer)) return targetMeshRenderer->get_bounds().get_center() + targetOffset;
        if (Object::op_Implicit(targetSkinnedRenderer)) return targetSkinnedRenderer->get_bounds().get_center() + targetOffset;
    }
    return around->TransformPoint(boundsCenter + targetOffset);
}

void OrbitCameraBase::LateUpdate() {
    if (!Object::op_Implicit(target)) return;
    if (OrvexEngine::Input::GetMouseButton(1)) {
        // The wanted angle is set from the current one, not added to the previous wanted one, so
        // movement does not pile up while the smoothing lags. An axis value of 1 at xSpeed 250
        // asks for 250 * 0.02 = 5 degrees.
        targetYaw = yaw + OrvexEngine::Input::GetAxis("Mouse X"_s) * xSpeed * 0.02f;
        targetPitch = pitch - OrvexEngine::Input::GetAxis("Mouse Y"_s) * ySpeed * 0.02f;
    }
    // SmoothDamp keeps its speed in the reference it is given, so velocity must persist between
    // frames: x belongs to yaw, y to pitch and z to the distance.
    yaw = Mathf::SmoothDamp(yaw, targetYaw, velocity.x, rotationSmoothTime);
    pitch = Mathf::SmoothDamp(pitch, targetPitch, velocity.y, rotationSmoothTime);
    targetDistance -= OrvexEngine::Input::GetAxis("Mouse ScrollWheel"_s) * zoomSpeed;
    // Clamped after smoothing, so the pitch used for the rotation below stays within the limits.
    pitch = ClampAngle(pitch, yMinLimit, yMaxLimit);
    distance = Mathf::SmoothDamp(distance, targetDistance, velocity.z, zoomSmoothTime);
    const float nearest = MinimumDistance();
    // The wanted distance is raised too, or the next frame would ease back inside the minimum.
    // With nearest 3, distance 2.5 and a wanted 1, both become 3.
    if (distance < nearest) distance = targetDistance = nearest;
    // The pivot's ease after a target change ends in its first frame. A duration of 0 or less, or
    // of no number, ends it too: its quotient left the pivot where it was for good, or no number.
    const Vector3 goal = Pivot();
    if (!(transitionElapsed >= transitionDuration)) transitionElapsed = transitionDuration;
    const float t = transitionDuration > 0.0f ? transitionElapsed / transitionDuration : 1.0f;
    pivot = Vector3(SineIn(pivot.x, goal.x, t), SineIn(pivot.y, goal.y, t), SineIn(pivot.z, goal.z, t));
    const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0.0f);
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    own->set_rotation(rotation);
    // Steps back from the pivot along the view direction, so the camera faces the pivot. With yaw
    // 90, pitch 0 and distance 10, it stands at the pivot plus (-10, 0, 0).
    own->set_position(rotation * Vector3(0, 0, -distance) + pivot);
}

}  // namespace Game

ORVEX_REGISTER(Game::OrbitCameraBase, Game::kGameImage, "", "OrbitCameraBase") {
    // The three easing methods have the same signature and share this list of parameter names.
    const std::initializer_list<const char*> ease = {"start", "end", "t"};
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, targetMeshRenderer)).field(ORVEX_FIELD(Public, targetSkinnedRenderer))
     .field(ORVEX_FIELD(Public, targetMeshFilter)).field(ORVEX_FIELD(Public, distance)).field(ORVEX_FIELD(Public, xSpeed))
     .field(ORVEX_FIELD(Public, ySpeed)).field(ORVEX_FIELD(Public, zoomSpeed)).field(ORVEX_FIELD(Public, yMinLimit))
     .field(ORVEX_FIELD(Public, yMaxLimit)).field(ORVEX_FIELD(Public, yaw)).field(ORVEX_FIELD(Public, pitch))
     .field(ORVEX_FIELD(Public, boundsCenter)).field(ORVEX_FIELD(Public, useBoundsCenter)).field(ORVEX_FIELD(Public, targetOffset))
     .field(ORVEX_FIELD(Public, pivot)).field(ORVEX_FIELD(Public, transitionElapsed)).field(ORVEX_FIELD(Public, transitionDuration))
     .field(ORVEX_FIELD(Public, velocity)).field(ORVEX_FIELD(Public, targetYaw)).field(ORVEX_FIELD(Public, targetPitch))
     .field(ORVEX_FIELD(Public, targetDistance)).field(ORVEX_FIELD(Public, rotationSmoothTime)).field(ORVEX_FIELD(Public, zoomSmoothTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SetTarget), {"newTarget"})
     .method(ORVEX_STATIC_METHOD(Public, ClampAngle), {"angle", "min", "max"})
     .method(ORVEX_STATIC_METHOD(Public, SineIn), ease).method(ORVEX_STATIC_METHOD(Public, QuintInOut), ease)
     .method(ORVEX_STATIC_METHOD(Public, QuadIn), ease)
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, LateUpdate));
}
