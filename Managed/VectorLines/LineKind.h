// How a line's points pair up: one strip through all of them, separate segments from point
// pairs (0-1, 2-3, ...), or a square dot at each point.
#pragma once
#include <cstdint>

namespace VectorLines {

enum class LineKind : int32_t { Strip = 0, Segments = 1, Dots = 2 };

}  // namespace VectorLines
