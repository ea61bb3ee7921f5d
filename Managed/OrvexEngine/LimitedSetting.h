// A setting held to its range, with no number taken as 0: a plain clamp passes it through into
// everything computed from it.
#pragma once
#include <cmath>

#include "Managed/OrvexEngine/Mathf.h"

namespace OrvexEngine {

inline float LimitedSetting(float value, float low, float high) { return Mathf::Clamp(std::isnan(value) ? 0.0f : value, low, high); }

}  // namespace OrvexEngine
