// Float settings as a damaged file or a script may give them.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

// The value within the limits; the fallback when it is no number, or an infinity that no limit
// holds, as the kit takes neither.
inline float FiniteSetting(float value, float fallback, float low = -std::numeric_limits<float>::infinity(),
                           float high = std::numeric_limits<float>::infinity()) {
    const float limited = std::clamp(value, low, high);   // a NaN stays one
    return std::isfinite(limited) ? limited : fallback;
}
