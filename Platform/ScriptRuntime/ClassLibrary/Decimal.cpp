/*
 * Converts 64-bit integers and doubles into a decimal, and a decimal into a double or text. Both
 * conversions inward end in Make, which splits a 128-bit working mantissa into three words and
 * packs scale and sign into flags. The conversions outward read those parts back through
 * MantissaOf, ScaleOf and NegativeOf.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Decimal.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

using Wide = unsigned __int128;
constexpr int kSignBit = 31;
constexpr int kScaleShift = 16;

Wide MantissaOf(const System::Decimal& d) { return Wide(d.hi) << 64 | Wide(d.mid) << 32 | d.lo; }
int ScaleOf(const System::Decimal& d) { return (d.flags >> kScaleShift) & 0xFF; }
bool NegativeOf(const System::Decimal& d) { return (uint32_t(d.flags) >> kSignBit) != 0; }

System::Decimal Make(Wide mantissa, int scale, bool negative) {
    System::Decimal d{};
    d.lo = uint32_t(mantissa);
    d.mid = uint32_t(mantissa >> 32);
    d.hi = uint32_t(mantissa >> 64);
    // Zero never gets the sign bit, so a negative value that shrank to nothing prints without a
    // minus. Scale 2 and negative gives 0x80020000.
    d.flags = int32_t(uint32_t(scale) << kScaleShift | (negative && mantissa != 0 ? 1u << kSignBit : 0u));
    return d;
}

std::string Digits(Wide value) {
    std::string digits;
    // The body runs before the test, so zero yields "0" and not an empty string.
    do { digits.insert(digits.begin(), char('0' + int(value % 10))); value /= 10; } while (value != 0);
    return digits;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System {
using namespace ORVEX_FILE_ID;

Decimal Decimal::FromInt64(int64_t value) {
    // Subtracting as unsigned keeps the lowest int64_t defined: its magnitude, 2^63, does not fit
    // the signed type.
    const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    return Make(magnitude, 0, value < 0);
}

Decimal Decimal::FromDouble(double value) {
    // As a double the bound rounds to 2^96, so >= also refuses that value, which needs a 97th bit.
    // Infinities are caught here too.
    if (std::isnan(value) || std::fabs(value) >= 79228162514264337593543950335.0)
        RaiseSystemException("OverflowException", "Value was either too large or too small for a Decimal.");
    char text[40];
    std::snprintf(text, sizeof(text), "%.14e", std::fabs(value));
    // text is "d.dddddddddddddde±x": fifteen digits and the power of the first.
    std::string digits;
    for (const char* p = text; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = std::atoi(std::strchr(text, 'e') + 1) - 14;
    // Stripping stops at exponent 0, so zeros of a whole number stay. 12.5 arrives as
    // 125000000000000 with exponent -13 and leaves as 125 with -1, which is scale 1.
    while (digits.size() > 1 && digits.back() == '0' && exponent < 0) { digits.pop_back(); ++exponent; }
    Wide mantissa = 0;
    for (char c : digits) mantissa = mantissa * 10 + Wide(c - '0');
    for (; exponent > 0; --exponent) mantissa *= 10;
    // Digits below the 28th place are dropped.
    int scale = -exponent;
    for (; scale > 28; --scale) mantissa /= 10;
    return Make(mantissa, scale, std::signbit(value));
}

double Decimal::ToDouble() const {
    const double magnitude = double(MantissaOf(*this)) / std::pow(10.0, ScaleOf(*this));
    return NegativeOf(*this) ? -magnitude : magnitude;
}

std::string Decimal::ToText() const {
    std::string digits = Digits(MantissaOf(*this));
    const size_t scale = size_t(ScaleOf(*this));
    if (scale > 0) {
        // Pads so that one digit stands before the point: mantissa 5 at scale 2 becomes "005",
        // then "0.05".
        if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
        digits.insert(digits.size() - scale, ".");
    }
    return (NegativeOf(*this) ? "-" : "") + digits;
}

ScriptRef<ScriptString> Decimal::ToString() const { return ScriptString::FromUtf8(ToText()); }

}  // namespace System

ORVEX_REGISTER(System::Decimal, kCoreLibraryImage, "System", "Decimal") {}
