// Clamps of values a damaged file or a script may give. One that is no number passes no
// comparison, and std::clamp or std::max hand it back; these give the lower bound for it.
#pragma once
#include <algorithm>

inline float AtLeast(float value, float bound) { return value >= bound ? value : bound; }
inline float ClampOrLow(float value, float low, float high) { return value > low ? std::min(value, high) : low; }
