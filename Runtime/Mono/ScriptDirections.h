// Directions that scripts hand to the rotation calls, where only the direction counts.
#pragma once
#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Vector3.h"

// Components above this are scaled down before a length is taken: a few of their squares overflow.
constexpr float kLargestSquarable = 1e18f;

// The divisor that brings vectors whose squared lengths would overflow into range, 1 for others:
// an infinite length divides a vector to zero and what is built from it to the identity or NaN.
inline float SquarableScale(const Vector3f& a, const Vector3f& b = Vector3f(0.0f, 0.0f, 0.0f)) {
    const float largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z), std::fabs(b.x), std::fabs(b.y),
                                    std::fabs(b.z)});
    return largest > kLargestSquarable ? largest : 1.0f;
}

// A vector whose squared length would overflow is scaled down first.
inline Vector3f DirectionOnly(const Vector3f& v) {
    const float scale = SquarableScale(v);
    return scale != 1.0f ? v / scale : v;
}
