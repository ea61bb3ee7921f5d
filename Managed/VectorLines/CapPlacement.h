// Which ends of a line get end caps.
#pragma once
#include <cstdint>

namespace VectorLines {

// BothEnds and BothVariant both cap the two ends.
enum class CapPlacement : int32_t { StartOnly = 0, BothEnds = 1, BothVariant = 2, EndOnly = 3, NoCaps = 4 };

inline bool CapsStart(CapPlacement p) { return p < CapPlacement::EndOnly; }
inline bool CapsEnd(CapPlacement p) { return p > CapPlacement::StartOnly && p != CapPlacement::NoCaps; }

}  // namespace VectorLines
