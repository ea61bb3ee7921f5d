/*
 * Raises the runtime's arithmetic and type-initializer exceptions and converts doubles to integers
 * in two ways: one truncates and clamps silently, the other rounds first and raises when the
 * result does not fit.
 */
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {
template <class T> T Saturate(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    // For int64_t the maximum becomes 2^63 as a double, one past the largest value, so >= is
    // needed to keep 2^63 itself from reaching the cast, where it would be undefined.
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {
void ThrowDivideByZero() { RaiseSystemException("DivideByZeroException", "Division by zero", ScriptSourceLocation::Unknown()); }
void ThrowOverflow() { RaiseSystemException("OverflowException", "Number overflow.", ScriptSourceLocation::Unknown()); }
void ThrowTypeInitialization(const ScriptClass* owner, const std::exception_ptr& inner) {
    const std::string message = "The type initializer for '" + owner->GetFullName() + "' threw an exception.";
    ScriptRef<System::Exception> e = CreateScriptException(kCoreLibraryImage, "System", "TypeInitializationException", message.c_str());
    if (e && inner) e->innerException = TranslateStandardException(inner);
    ThrowScriptException(e, ScriptSourceLocation::Unknown());
}
}  // namespace Orvex::Script

double ScriptMathRound(double value) {
    const double down = std::floor(value);
    const double difference = value - down;
    if (difference > 0.5) return down + 1;
    if (difference < 0.5) return down;
    // Only exact halves, infinities and NaN get here: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor
    // -3, which is odd, so it gives -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

int32_t ScriptConvertToInt32(double value) {
    const double rounded = ScriptMathRound(value);
    // Tests the rounded value: 2147483647.5 rounds up and raises, -2147483648.5 rounds to the
    // minimum and passes. The negated form also catches NaN.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        RaiseSystemException("OverflowException", "Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(rounded);
}

int32_t ScriptFloatToInt32(double value) { return ORVEX_FILE_ID::Saturate<int32_t>(value); }
int64_t ScriptFloatToInt64(double value) { return ORVEX_FILE_ID::Saturate<int64_t>(value); }
