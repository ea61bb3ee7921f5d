// How the corners between touching segments are filled.
#pragma once
#include <cstdint>

namespace VectorLines {

// Any other value draws no join geometry.
enum class JoinStyle : int32_t { Bridge = 0, Miter = 1, None = 2 };

}  // namespace VectorLines
