// The hatch boss's puzzle patterns: six entries per pattern, one per hatch, 1 for the puzzle's
// key and 2, 3 or 4 for the first, second or third of the other keys. Every pattern gives the
// puzzle key to three hatches, so a puzzle can always be solved.
#pragma once
#include <array>
#include <cstdint>

namespace Game {

inline constexpr int32_t kHatchPatternCount = 108;
inline constexpr int32_t kHatchPatternLength = 6;
using HatchPattern = std::array<int32_t, kHatchPatternLength>;

// The pattern at that index, 0 to kHatchPatternCount - 1.
const HatchPattern& HatchPatternAt(int32_t index);

}  // namespace Game
