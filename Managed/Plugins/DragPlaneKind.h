// How a dragged toolbox object follows the finger: in a world plane through the object, over a
// surface collider, or in the plane through the object that faces the camera.
#pragma once
#include <cstdint>

namespace Plugins {

enum class DragPlaneKind : int32_t { XY = 0, XZ = 1, ZY = 2, Surface = 3, CameraFacing = 4 };

}  // namespace Plugins
