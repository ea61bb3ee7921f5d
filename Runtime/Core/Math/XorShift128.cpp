#include "Runtime/Core/Math/XorShift128.h"

#include <bit>

float XorShift128::ToFloat(uint32_t value) {
    // One unit above 2^-23, so that the largest mantissa maps onto 1.
    static const float kScale = std::bit_cast<float>(0x34000001u);
    return float(value & 0x7FFFFFu) * kScale;
}
