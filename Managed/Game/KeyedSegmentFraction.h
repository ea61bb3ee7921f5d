// Where a time falls within one segment of a keyed curve, from 0 at its first key to 1 at its next.
#pragma once
#include <algorithm>
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

// Two keys at one time make a segment of no length: its quotient would be 0 by 0, no number that
// no clamp removes, so a time there takes the segment's first key.
inline float KeyedSegmentFraction(ScriptArrayOf<float>& times, int32_t segment, float time) {
    const float start = times[segment], length = times[segment + 1] - start;
    return length == 0.0f ? 0.0f : std::clamp((time - start) / length, 0.0f, 1.0f);
}

}  // namespace Game
