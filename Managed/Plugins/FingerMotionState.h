// What a finger motion detector sees its finger doing this frame.
#pragma once
#include <cstdint>

namespace Plugins {

enum class FingerMotionState : int32_t { None = 0, Stationary = 1, Moving = 2 };

}  // namespace Plugins
