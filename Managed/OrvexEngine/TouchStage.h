// Where a touch is in its life in the frame it is reported for.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class TouchStage : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

}  // namespace OrvexEngine
