// System.Decimal: a 96-bit integer scaled by a power of ten, so that type tests and number
// writers meet it; its text is the plain decimal form.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>
#include <string>

namespace System {
struct Decimal {
    int32_t flags;   // bit 31 the sign, bits 16-23 the scale (0 to 28)
    uint32_t hi;
    uint32_t lo;
    uint32_t mid;

    static Decimal FromInt64(int64_t value);
    // Fifteen significant digits, as the runtime converts; OverflowException past the range.
    static Decimal FromDouble(double value);
    double ToDouble() const;
    // "-12.50": the digits with the point at the scale, no exponent.
    std::string ToText() const;
    ScriptRef<ScriptString> ToString() const;
};
static_assert(sizeof(Decimal) == 16);
}  // namespace System
