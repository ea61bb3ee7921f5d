// Clamps of values a damaged file or a script may give. One that is no number passes no
// comparison, and std::clamp or std::max hand it back; these give the lower bound for it, or 0
// for a range symmetric about 0.
#pragma once
#include <algorithm>

inline float AtLeast(float value, float bound) { return value >= bound ? value : bound; }
inline float ClampOrLow(float value, float low, float high) { return value > low ? std::min(value, high) : low; }
inline float ClampOrZero(float value, float limit) { return value == value ? std::clamp(value, -limit, limit) : 0.0f; }
