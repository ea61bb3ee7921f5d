// What texture and mesh drawing ask of the render manager above: the render window's rectangle
// on the back buffer and the current camera's view. The camera library installs these when it
// loads; until then the window is empty and there is no current camera.
#pragma once
#include "Runtime/Core/Math/Rect.h"

class Matrix4x4f;

struct RenderViewServices {
    Rectf (*windowRect)() = [] { return Rectf(); };
    // Writes the current camera's world-to-camera matrix; false when no camera is rendering.
    bool (*currentCameraView)(Matrix4x4f& worldToCamera) = [](Matrix4x4f&) { return false; };
};

void SetRenderViewServices(const RenderViewServices& services);
const RenderViewServices& GetRenderViewServices();
