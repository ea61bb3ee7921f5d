// Float settings as a damaged file or a script may give them.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Math/Vector3.h"

// The value within the limits; the fallback when it is no number, or an infinity that no limit
// holds, as the kit takes neither.
inline float FiniteSetting(float value, float fallback, float low = -std::numeric_limits<float>::infinity(),
                           float high = std::numeric_limits<float>::infinity()) {
    const float limited = std::clamp(value, low, high);   // a NaN stays one
    return std::isfinite(limited) ? limited : fallback;
}

// A velocity that is no finite number (a move across the float range in one frame, a body whose
// simulation failed) is none: the kit refuses the position that comes with such a velocity.
inline Vector3f FiniteVelocity(const Vector3f& velocity) {
    return std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z) ? velocity : Vector3f(0.0f, 0.0f, 0.0f);
}
