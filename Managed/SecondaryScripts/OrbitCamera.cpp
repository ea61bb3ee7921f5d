/*
 * Turns mouse movement into yaw and pitch, and places the camera at a fixed distance behind the
 * resulting view direction. Start takes both angles from the object's present rotation, and
 * LateUpdate adds to them and rewrites rotation and position. Changes made to the transform
 * elsewhere therefore do not last while a target exists.
 */
#include "Managed/SecondaryScripts/OrbitCamera.h"

#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void OrbitCamera::ctor() {
    orbitDistance = 10;
    yawSpeed = 250;
    pitchSpeed = 120;
    pitchMin = -20;
    pitchMax = 80;
}

void OrbitCamera::Start() {
    const OrvexEngine::Vector3 angles = get_transform()->get_eulerAngles();
    yaw = angles.y;
    pitch = angles.x;
    // An attached body is optional; freezing its rotation keeps physics from turning the camera
    // against the input.
    if (ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody()) body->set_freezeRotation(true);
}

// Running after the Update calls lets the camera use the position the target has reached in this
// frame.
void OrbitCamera::LateUpdate() {
    if (!OrvexEngine::Object::op_Implicit(orbitTarget)) return;
    // An axis value of 1 turns the yaw by 250 * 0.02 = 5 degrees. Yaw has no limits and may grow
    // past a full turn.
    yaw += OrvexEngine::Input::GetAxis("Mouse X"_s) * yawSpeed * 0.02f;
    // Subtracted, so a positive axis value lowers the pitch and with it the camera.
    pitch -= OrvexEngine::Input::GetAxis("Mouse Y"_s) * pitchSpeed * 0.02f;
    pitch = clampAngle(pitch, static_cast<float>(pitchMin), static_cast<float>(pitchMax));
    const OrvexEngine::Quaternion rotation = OrvexEngine::Quaternion::Euler(pitch, yaw, 0);
    // The offset points backwards in the rotated frame. At pitch 0 and yaw 90 the view runs along
    // +x, so the camera sits at x - 10 with the default distance.
    const OrvexEngine::Vector3 position = rotation * OrvexEngine::Vector3(0, 0, -orbitDistance) + orbitTarget->get_position();
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    own->set_rotation(rotation);
    own->set_position(position);
}

// Takes off or adds at most one turn before clamping: 370 becomes 10, and -380 becomes -20.
float OrbitCamera::clampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return OrvexEngine::Mathf::Clamp(angle, min, max);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::OrbitCamera, SecondaryGame::kSecondaryScriptsImage, "", "OrbitCamera") {
    c.field(ORVEX_FIELD(Public, orbitTarget)).field(ORVEX_FIELD(Public, orbitDistance)).field(ORVEX_FIELD(Public, yawSpeed))
     .field(ORVEX_FIELD(Public, pitchSpeed)).field(ORVEX_FIELD(Public, pitchMin)).field(ORVEX_FIELD(Public, pitchMax))
     .field(ORVEX_FIELD(Public, yaw)).field(ORVEX_FIELD(Public, pitch))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, LateUpdate))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_STATIC_METHOD(Public, clampAngle), {"angle", "min", "max"});
}
