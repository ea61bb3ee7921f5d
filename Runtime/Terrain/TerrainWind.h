// The wind that acts on terrain trees and tree prefabs: the sum of the scene's wind-zone
// contributions at a box.
#pragma once
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector4.h"

// x, y, z the direction and strength, w the turbulence. The engine has no wind zones, so the sum
// of their contributions is zero wherever the box lies.
inline Vector4f GetWindAtBounds(const AABB&) { return Vector4f(0, 0, 0, 0); }
