/*
 * Runs the active camera mode and applies its result to the scene. Start lines up each mode on the
 * object with the rig's transform, attaches it and makes the first one active. Update publishes
 * the input in the static sharedInput, lets the mode work, then copies its position, angles and
 * field of view back through the getters.
 */
#include "Managed/Game/CameraRig.h"

#include "Managed/Game/CameraMode.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Input;

void CameraRig::ctor() { lockCursor = true; }

void CameraRig::Start() {
    if (OrvexEngine::Application::get_isPlaying()) OrvexEngine::Screen::set_lockCursor(lockCursor);
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    startPosition = rigPosition = own->get_position();
    startEuler = rigEuler = own->get_eulerAngles();
    startFieldOfView = fieldOfView = OrvexEngine::Camera::get_main()->get_fieldOfView();
    // Clears the input axes so that mouse movement from before the start does not turn the camera.
    Input::ResetInputAxes();
    modes = GetComponents<CameraMode>();
    const ScriptRef<CameraRig> self(this);
    for (int32_t i = 0; i < modes->GetLength(); ++i) {
        ScriptRef<CameraMode> mode = modes->Get(i);
        // The transform is read again for each mode, so a move made in one mode's Attach reaches
        // the next.
        startPosition = rigPosition = own->get_position();
        startEuler = rigEuler = own->get_eulerAngles();
        mode->targetPosition = own->get_position();
        mode->position = startPosition;
        mode->targetEuler = own->get_eulerAngles();
        mode->euler = startEuler;
        // The view starts at its target, leaving no zoom still to run when the mode begins.
        mode->fieldOfView = mode->targetFieldOfView;
        mode->Attach(self);
    }
    if (modes->GetLength() > 0) activeMode = modes->Get(0);
}

void CameraRig::Update() {
    // Handled before the axes are read, so the frame that frees the cursor already gives zero
    // input. It also works when there are no modes.
    if (Input::GetKeyDown(OrvexEngine::KeyCode::Tab)) {
        lockCursor = !lockCursor;
        OrvexEngine::Screen::set_lockCursor(lockCursor);
    }
    if (!modes || modes->GetLength() == 0) return;
    sharedInput = lockCursor ? Vector3(Input::GetAxis("Mouse X"_s), Input::GetAxis("Mouse Y"_s), Input::GetAxis("Mouse ScrollWheel"_s))
                             : Vector3(0, 0, 0);
    if (!activeMode) return;
    // UpdateMode runs before UpdateZoom because the dolly zoom measures from the mode's new
    // position; the getters come last so that they return this frame's values.
    activeMode->UpdateMode(ScriptRef<CameraRig>(this));
    activeMode->UpdateZoom();
    fieldOfView = activeMode->GetFieldOfView();
    rigPosition = activeMode->GetPosition();
    rigEuler = activeMode->GetEuler();
    // The camera stays above the ground plane; the mode keeps its own height.
    Vector3 applied = rigPosition;
    // A mode height of -2 is applied as 0.1, while rigPosition still holds -2.
    if (applied.y < 0.1f) applied.y = 0.1f;
    // Outside play the rig's own fields are refreshed, but the transform and camera stay
    // untouched.
    if (!OrvexEngine::Application::get_isPlaying()) return;
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    own->set_position(applied);
    own->set_eulerAngles(rigEuler);
    get_camera()->set_fieldOfView(fieldOfView);
}

}  // namespace Game

ORVEX_REGISTER(Game::CameraRig, Game::kGameImage, "", "CameraRig") {
    c.field(ORVEX_FIELD(Public, activeMode)).field(ORVEX_FIELD(Public, modes)).field(ORVEX_FIELD(Public, rigPosition))
     .field(ORVEX_FIELD(Public, rigEuler)).field(ORVEX_FIELD(Public, fieldOfView)).field(ORVEX_FIELD(Public, startPosition))
     .field(ORVEX_FIELD(Public, startEuler)).field(ORVEX_FIELD(Public, startFieldOfView)).field(ORVEX_FIELD(Public, lockCursor))
     .field(ORVEX_FIELD(Public, sharedInput)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
