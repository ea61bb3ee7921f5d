// The kind code that opens every array-preference buffer.
#pragma once
#include <cstdint>

namespace Plugins {

enum class ArrayKind : uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };

}  // namespace Plugins
