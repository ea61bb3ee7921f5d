// An index into a ring of `count` places, as a serialized cursor may hold any number: its place
// in the ring, counted from the start for a negative one. A count of 0 raises the runtime's
// division error.
#pragma once
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cstdint>

namespace SecondaryGame {

inline int32_t RingIndex(int32_t index, int32_t count) {
    const int32_t place = ScriptRemainder(index, count);
    return place < 0 ? place + count : place;
}

}  // namespace SecondaryGame
