// Distance queries between points and axis-aligned boxes.
#pragma once
#include "Runtime/Core/Math/AABB.h"

// 0 inside the box; otherwise, per axis, the excess of |point - centre| over the extent, squared
// and summed.
float SquaredDistanceToAABB(const Vector3f& point, const AABB& box);
