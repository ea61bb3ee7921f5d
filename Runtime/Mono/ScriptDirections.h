// Directions that scripts hand to the rotation calls, where only the direction counts.
#pragma once
#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Vector3.h"

// A vector whose squared length would overflow is scaled down first: its infinite length would
// divide it to zero and the rotation built from it to the identity or to NaN.
inline Vector3f DirectionOnly(const Vector3f& v) {
    constexpr float kLargestSquarable = 1e18f;
    const float largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    return largest > kLargestSquarable ? v / largest : v;
}
