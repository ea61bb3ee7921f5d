// Checks of the numbers a damaged file or a script gives the 2-D components: the library spreads a
// value that is no number from one body to every body it touches.
#pragma once
#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Vector2.h"

inline bool IsFinite(const Vector2f& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The clamp of a setting whose range is symmetric about 0: a value that is no number passes
// std::clamp, and becomes 0. Ranges from 0 or above take ClampOrLow of the core's math.
inline float ClampOrZero(float value, float limit) { return std::isnan(value) ? 0.0f : std::clamp(value, -limit, limit); }
