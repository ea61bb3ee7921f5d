// A shape setting held to its range, with no number taken as 0: a plain clamp passes it through
// into every knot.
#pragma once
#include <cmath>

#include "Managed/OrvexEngine/Mathf.h"

namespace MeshKit {

inline float LimitedSetting(float value, float low, float high) {
    return OrvexEngine::Mathf::Clamp(std::isnan(value) ? 0.0f : value, low, high);
}

}  // namespace MeshKit
