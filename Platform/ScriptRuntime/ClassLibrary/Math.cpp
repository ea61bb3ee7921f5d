/*
 * Implements the script math functions, mostly as thin calls into the C++ library. The code of its
 * own covers cases where plain C++ would give another answer or none: NaN in comparisons, the
 * smallest integer, and rounding at a decimal place. Those cases either raise a script exception
 * or return a chosen operand.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Math.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {
template <class T> int32_t FloatingSign(T value) {
    if (std::isnan(value)) RaiseSystemException("ArithmeticException", "Function does not accept floating point Not-a-Number values.");
    // Each comparison counts as 0 or 1, so -2.5 gives 0 - 1 = -1, and both zeros give 0.
    return (value > 0) - (value < 0);
}
template <class T> T NaNOr(T a, T b, bool max) {
    // Comparisons with NaN are false, so without this test a NaN in a would lose to b. When both
    // are NaN, a is returned.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) ? a : b;
    return max ? (a > b ? a : b) : (a < b ? a : b);
}
}}  // namespace ::ORVEX_FILE_ID

namespace System::Math {

int32_t Sign(double value) { return ORVEX_FILE_ID::FloatingSign(value); }
int32_t Sign(float value) { return ORVEX_FILE_ID::FloatingSign(value); }
int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }
double Max(double a, double b) { return ORVEX_FILE_ID::NaNOr(a, b, true); }
double Min(double a, double b) { return ORVEX_FILE_ID::NaNOr(a, b, false); }
float Max(float a, float b) { return ORVEX_FILE_ID::NaNOr(a, b, true); }
float Min(float a, float b) { return ORVEX_FILE_ID::NaNOr(a, b, false); }
int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

int32_t Abs(int32_t value) {
    // Negating this value would overflow, as int32_t ends one short of its magnitude.
    if (value == INT32_MIN) RaiseSystemException("OverflowException", "Value is too small");
    return value < 0 ? -value : value;
}
double Abs(double value) { return std::fabs(value); }
float Abs(float value) { return std::fabs(value); }

double Round(double value) { return ScriptMathRound(value); }

// Scales the wanted digit to the units place, rounds there and scales back: 0.125 with 2 digits
// becomes 12.5, rounds to the even 12 and returns 0.12. The magnitude test is written negated so
// that NaN, like the infinities, is returned unchanged.
double Round(double value, int32_t digits) {
    if (digits < 0 || digits > 15) RaiseSystemException("ArgumentOutOfRangeException", "Value is too small or too big.\nParameter name: digits");
    // Past 1e16 every double is already an integer.
    if (!(std::fabs(value) < 1e16)) return value;
    const double power = std::pow(10.0, digits);
    return ScriptMathRound(value * power) / power;
}

double Floor(double value) { return std::floor(value); }
double Ceiling(double value) { return std::ceil(value); }
double Truncate(double value) { return std::trunc(value); }
double Sqrt(double value) { return std::sqrt(value); }
double Pow(double x, double y) { return std::pow(x, y); }
double Exp(double value) { return std::exp(value); }
double Log(double value) { return std::log(value); }
double Log10(double value) { return std::log10(value); }
double IEEERemainder(double x, double y) { return std::remainder(x, y); }

}  // namespace System::Math
