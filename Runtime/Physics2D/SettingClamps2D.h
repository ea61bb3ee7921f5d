// The clamp of a 2-D setting whose range is symmetric about 0. A value that is no number passes
// std::clamp and the library spreads it to every body its body touches; it becomes 0. Ranges
// from 0 or above take ClampOrLow of the core's math.
#pragma once
#include <algorithm>
#include <cmath>

inline float ClampOrZero(float value, float limit) { return std::isnan(value) ? 0.0f : std::clamp(value, -limit, limit); }
