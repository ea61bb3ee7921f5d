// The current camera as the renderers below the camera layer see it: the line renderer's
// matrices and the particle renderer's view. Installed when the camera class initialises.
#pragma once

struct ParticleCameraView;
class Matrix4x4f;

void InstallCameraViewSources();
// What the installed sources answer; false while no camera is current.
bool CurrentCameraViewMatrices(Matrix4x4f& worldToCamera, Matrix4x4f& cameraToWorld);
bool CurrentParticleCameraView(ParticleCameraView& view);
