/*
 * Turns text into an Int32 through one shared parser whose three-way result Parse maps to
 * exceptions and TryParse to false.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace { namespace ORVEX_FILE_ID {
enum class ParseResult { kOk, kFormat, kOverflow };

bool IsWhite(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

ParseResult ParseInt32(const ScriptString& s, int32_t& result) {
    const char16_t* p = s.GetChars();
    int32_t begin = 0, end = s.GetLength();
    while (begin < end && IsWhite(p[begin])) ++begin;
    while (end > begin && IsWhite(p[end - 1])) --end;
    const bool negative = begin < end && p[begin] == u'-';
    if (begin < end && (p[begin] == u'-' || p[begin] == u'+')) ++begin;
    // Empty text, white space alone and a lone sign all end here.
    if (begin == end) return ParseResult::kFormat;
    // Accumulate the magnitude in 64 bits; stop counting once it is past any Int32.
    int64_t magnitude = 0;
    // The scan runs on even once the magnitude is too large, so "99999999999x" is a format error,
    // not an overflow.
    for (int32_t i = begin; i < end; ++i) {
        if (p[i] < u'0' || p[i] > u'9') return ParseResult::kFormat;
        // With this cap the magnitude stays at or below 21474836489, far inside 64 bits.
        if (magnitude <= INT64_C(2147483648)) magnitude = magnitude * 10 + (p[i] - u'0');
    }
    // The sign is applied in 64 bits, so "-2147483648" is accepted while "2147483648" overflows.
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return ParseResult::kOverflow;
    result = static_cast<int32_t>(value);
    return ParseResult::kOk;
}
}}  // namespace ::ORVEX_FILE_ID

namespace System::Int32 {

int32_t Parse(const ScriptRef<ScriptString>& s) {
    using namespace ORVEX_FILE_ID;
    if (!s) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: s");
    int32_t result = 0;
    switch (ParseInt32(*s, result)) {
        case ParseResult::kFormat: RaiseSystemException("FormatException", "Input string was not in the correct format");
        case ParseResult::kOverflow: RaiseSystemException("OverflowException", "Value is too large or too small for an Int32.");
        case ParseResult::kOk: break;
    }
    return result;
}

bool TryParse(const ScriptRef<ScriptString>& s, int32_t& result) {
    using namespace ORVEX_FILE_ID;
    // Set before the null test so that each failing path leaves 0.
    result = 0;
    if (!s) return false;
    int32_t value = 0;
    if (ParseInt32(*s, value) != ParseResult::kOk) return false;
    result = value;
    return true;
}

}  // namespace System::Int32
