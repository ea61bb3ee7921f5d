/*
 * Hands the line and particle renderers two callbacks that describe the current camera. The camera
 * is looked up on each call, so installing once is enough when the current camera changes.
 */
#include "Runtime/Camera/CameraViewSources.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Text/LineRenderer.h"

bool CurrentCameraViewMatrices(Matrix4x4f& worldToCamera, Matrix4x4f& cameraToWorld) {
    const Camera* camera = GetRenderManager().GetCurrentCamera();
    // The outputs are left unwritten here, so callers must check the result before reading them.
    if (camera == nullptr) return false;
    worldToCamera = camera->GetWorldToCameraMatrix();
    cameraToWorld = camera->GetCameraToWorldMatrix();
    return true;
}

bool CurrentParticleCameraView(ParticleCameraView& view) {
    const Camera* camera = GetRenderManager().GetCurrentCamera();
    if (camera == nullptr) return false;
    view.orthographic = camera->GetOrthographic();
    view.farClip = camera->GetFar();
    view.farWidth = camera->GetFarPlaneViewWidth();
    view.velocity = camera->GetVelocity();
    return true;
}

// Until this has run, neither renderer has been given these callbacks.
void InstallCameraViewSources() {
    SetCurrentCameraMatrices(&CurrentCameraViewMatrices);
    SetParticleCameraSource(&CurrentParticleCameraView);
}
