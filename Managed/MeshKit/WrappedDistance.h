// A distance moved on by a step and wrapped into a path's length, as the followers ride.
#pragma once
#include <cmath>

#include "Managed/OrvexEngine/Mathf.h"

namespace MeshKit {

// A step of no number, or an infinite one that wraps to no number, would keep the distance so for
// good: the ride starts again from 0.
inline float WrappedDistance(float distance, float step, float length) {
    const float wrapped = OrvexEngine::Mathf::Repeat(distance + step, length);
    return std::isnan(wrapped) ? 0.0f : wrapped;
}

}  // namespace MeshKit
