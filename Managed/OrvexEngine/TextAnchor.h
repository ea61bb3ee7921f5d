// Where a text sits in its box: a row (upper, middle, lower) and a column (left, centre, right).
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace OrvexEngine
