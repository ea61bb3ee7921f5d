// What a layout parameter constrains: a fixed, smallest or largest size, a stretch weight, or
// (blocks only) the gap between children. Kinds 8 to 12 are valid and constrain nothing.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class GUILayoutParamKind : int32_t {
    fixedWidth = 0,
    fixedHeight = 1,
    minWidth = 2,
    maxWidth = 3,
    minHeight = 4,
    maxHeight = 5,
    stretchWidth = 6,
    stretchHeight = 7,
    spacing = 13,
};

}  // namespace OrvexEngine
