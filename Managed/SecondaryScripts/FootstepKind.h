// Which of a surface sound set's three step lists a footstep plays.
#pragma once
#include <cstdint>

namespace SecondaryGame {

enum class FootstepKind : int32_t { First = 0, Second = 1, Third = 2 };

}  // namespace SecondaryGame
