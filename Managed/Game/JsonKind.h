// The kind of value a JSON document node holds.
#pragma once
#include <cstdint>

namespace Game {

enum class JsonKind : int32_t { Null = 0, Text = 1, Number = 2, Object = 3, Array = 4, Boolean = 5 };

}  // namespace Game
