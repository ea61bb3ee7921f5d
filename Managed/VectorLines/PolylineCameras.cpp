// The overlay camera, on which one world unit is one pixel and which draws only the overlay
// layer over the scene, and the scene camera through which 3-D points reach the screen.
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/Polyline.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace VectorLines {

using OrvexEngine::Camera;
using OrvexEngine::IsLiveReference;

void Polyline::PrepareOverlayCamera() { PrepareOverlayCamera(int32_t(OrvexEngine::CameraClearFlags::Depth), false); }

ScriptRef<Camera> Polyline::PrepareOverlayCamera(int32_t clearFlags, bool orthographic) {
    const ScriptRef<Camera> main = Camera::get_main();
    if (!IsLiveReference(main)) {
        ReportError("VectorLines: no main camera to draw the overlay over"_s);
        return nullptr;
    }
    return PrepareOverlayCamera(main, clearFlags, orthographic);
}

ScriptRef<Camera> Polyline::PrepareOverlayCamera(const ScriptRef<Camera>& camera, int32_t clearFlags, bool orthographic) {
    if (!IsLiveReference(overlayCamera)) {
        auto components = ScriptArrayOf<ScriptRef<System::Type>>::Create(1);
        components->Set(0, OrvexEngine::TypeOfClass<Camera>());
        const ScriptRef<OrvexEngine::GameObject> holder = New<OrvexEngine::GameObject>("VectorLines Overlay Camera"_s, components);
        overlayCamera = holder->GetComponent<Camera>();
        OrvexEngine::Object::DontDestroyOnLoad(holder);
    }
    const int32_t width = ScreenWidth(), height = ScreenHeight();
    const float halfHeight = float(height / 2);
    overlayCamera->set_depth(camera->get_depth() + 1);
    overlayCamera->set_clearFlags(OrvexEngine::CameraClearFlags(clearFlags));
    overlayCamera->set_orthographic(orthographic);
    overlayIsOrthographic = orthographic;
    if (orthographic) {
        overlayCamera->set_orthographicSize(halfHeight);
        overlayCamera->set_farClipPlane(101.1f);
        overlayCamera->set_nearClipPlane(0.9f);
    } else {
        // At a distance of half the height a 90-degree view spans the height: a unit is a pixel.
        overlayCamera->set_fieldOfView(90);
        overlayCamera->set_farClipPlane(float(double(halfHeight) + double(0.0101f)));
        overlayCamera->set_nearClipPlane(float(double(halfHeight) - double(0.0001f)));
    }
    const ScriptRef<OrvexEngine::Transform> place = overlayCamera->get_transform();
    place->set_position(Vector3(float(width / 2) - 0.5f, halfHeight - 0.5f, 0));
    place->set_eulerAngles(Vector3(0, 0, 0));
    const int32_t overlayBit = ScriptShiftLeft(1, overlayLayer % 32);
    overlayCamera->set_cullingMask(overlayBit);
    overlayCamera->set_backgroundColor(camera->get_backgroundColor());
    camera->set_cullingMask(camera->get_cullingMask() & ~overlayBit);
    UseSceneCamera(camera);
    return overlayCamera;
}

void Polyline::UseSceneCamera() {
    const ScriptRef<Camera> main = Camera::get_main();
    if (!IsLiveReference(main)) {
        ReportError("VectorLines: no main camera to use as the scene camera"_s);
        return;
    }
    UseSceneCamera(main);
}

// The remembered pose is off by one everywhere, so the next check sees a move.
void Polyline::UseSceneCamera(const ScriptRef<Camera>& camera) {
    sceneCameraTransform = camera->get_transform();
    sceneCamera = camera;
    lastCameraPosition = sceneCameraTransform->get_position() + Vector3(1, 1, 1);
    lastCameraAngles = sceneCameraTransform->get_eulerAngles() + Vector3(1, 1, 1);
}

bool Polyline::SceneCameraMoved() {
    return sceneCameraTransform->get_position() != lastCameraPosition || sceneCameraTransform->get_eulerAngles() != lastCameraAngles;
}

void Polyline::RememberSceneCamera() {
    lastCameraPosition = sceneCameraTransform->get_position();
    lastCameraAngles = sceneCameraTransform->get_eulerAngles();
}

Polyline::Vector3 Polyline::SceneCameraPosition() { return sceneCameraTransform->get_position(); }

bool Polyline::HasSceneCamera() { return IsLiveReference(sceneCameraTransform); }

// A scene camera destroyed with its scene gives way to the main camera of the next one, and a live
// overlay is set up over that camera again with its own clear flags and projection. Without it the
// updater and the fade pass stopped for good after a level load, and the new camera drew the
// overlay layer too. A camera never chosen is still taken only by the render calls.
void Polyline::TakeNextSceneCamera() {
    // The camera alone can go from an object that stays.
    if (!sceneCameraTransform || (IsLiveReference(sceneCameraTransform) && IsLiveReference(sceneCamera))) return;
    const ScriptRef<Camera> main = Camera::get_main();
    if (!IsLiveReference(main)) return;
    if (IsLiveReference(overlayCamera))
        PrepareOverlayCamera(main, int32_t(overlayCamera->get_clearFlags()), overlayIsOrthographic);
    else
        UseSceneCamera(main);
}

}  // namespace VectorLines
