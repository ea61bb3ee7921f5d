/*
 * Turns UTF-16 text into float, double, long, uint and bool values. For ordinary numbers Scan
 * splits the text into sign, digit strings and exponent as the styles permit, and ToFloating or
 * ToInteger converts those parts; hexadecimal text and the special floating values go around Scan.
 * The number routines report failure as a NumberParseResult and write their result only on Ok.
 * Parse turns a failure into a script exception, while TryParse turns it into false with a zeroed
 * result. No state is kept between calls.
 */
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using System::Globalization::CultureInfo;
using System::Globalization::HasStyle;
using System::Globalization::NumberStyles;
using Orvex::Script::NumberParseResult;
using Str = ScriptRef<ScriptString>;

// The parts of a number's text: the digits before and after the point and the exponent.
struct ScannedNumber {
    // Kept apart from the digits, so that "-0" can still become a negative zero in ToFloating.
    bool negative = false;
    // Group separators are dropped and leading zeros kept: "01,234" gives "01234". The length
    // matters, since it fixes the place of the decimal point.
    std::string integer;
    std::string fraction;
    // Power of ten to apply to the digits. Scan keeps it between -9999999 and 9999999.
    int64_t exponent = 0;
};

// Space and U+0009 to U+000D only; a no-break space, for one, is not skipped and makes the text a
// format error.
bool IsNumberWhite(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
// ASCII digits only, which is what lets Scan narrow them to char without loss.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// [ws][sign|(][currency][digits[,digits]][.digits][e[sign]digits][sign][)][ws], each part as
// the styles allow.
bool Scan(std::u16string_view text, NumberStyles styles, char16_t decimalSeparator, char16_t groupSeparator, ScannedNumber& out) {
    size_t i = 0;
    const size_t n = text.size();
    auto at = [&](char16_t c) { return i < n && text[i] == c; };
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) while (i < n && IsNumberWhite(text[i])) ++i;
    bool signed_ = false, parenthesis = false;
    // An opening parenthesis counts as the sign: "(5)" is -5. Setting signed_ as well keeps a
    // trailing sign from being read later.
    if (HasStyle(styles, NumberStyles::AllowParentheses) && at(u'(')) { parenthesis = signed_ = out.negative = true; ++i; }
    else if (HasStyle(styles, NumberStyles::AllowLeadingSign) && (at(u'+') || at(u'-'))) { signed_ = true; out.negative = text[i++] == u'-'; }
    if (HasStyle(styles, NumberStyles::AllowCurrencySymbol) && at(u'\u00A4')) ++i;
    // Group separators are skipped anywhere after the first digit, without a check of group sizes:
    // "1,2,,3" gives "123", but ",1" stops the loop at once.
    while (i < n) {
        if (IsDigit(text[i])) out.integer += char(text[i++]);
        else if (HasStyle(styles, NumberStyles::AllowThousands) && text[i] == groupSeparator && !out.integer.empty()) ++i;
        else break;
    }
    // Either side of the point may be empty, so "5." and ".5" both pass; a lone "." is caught by
    // the check below.
    if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && at(decimalSeparator)) {
        ++i;
        while (i < n && IsDigit(text[i])) out.fraction += char(text[i++]);
    }
    if (out.integer.empty() && out.fraction.empty()) return false;
    if (HasStyle(styles, NumberStyles::AllowExponent) && (at(u'e') || at(u'E'))) {
        ++i;
        bool negativeExponent = false;
        if (at(u'+') || at(u'-')) negativeExponent = text[i++] == u'-';
        // An exponent mark must be followed by a digit, so "1e" and "1e+" are format errors.
        if (!(i < n && IsDigit(text[i]))) return false;
        // The digits are all consumed, but the value stops growing once it reaches 1000000. This
        // avoids integer overflow: "1e99999999" gets the exponent 9999999, which is still far out
        // of range for the numeric types here.
        for (; i < n && IsDigit(text[i]); ++i)
            if (out.exponent < 1000000) out.exponent = out.exponent * 10 + (text[i] - u'0');
        if (negativeExponent) out.exponent = -out.exponent;
    }
    // Read only when no sign or parenthesis came first. In "-5-" the last character therefore
    // stays unread and the final check rejects the text.
    if (!signed_ && HasStyle(styles, NumberStyles::AllowTrailingSign) && (at(u'+') || at(u'-'))) out.negative = text[i++] == u'-';
    if (parenthesis) {
        if (!at(u')')) return false;
        ++i;
    }
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) while (i < n && IsNumberWhite(text[i])) ++i;
    // Text left over means that some part was not allowed by the styles or stood in the wrong
    // place.
    return i == n;
}

// For the paths that look at the whole text instead of scanning it. White space that the styles do
// not allow stays in the view and makes the later match fail; text of allowed white space alone
// gives an empty view.
std::u16string_view TrimNumberWhite(std::u16string_view text, NumberStyles styles) {
    size_t begin = 0, end = text.size();
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) while (begin < end && IsNumberWhite(text[begin])) ++begin;
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) while (end > begin && IsNumberWhite(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The invariant culture's symbols for the values that have no digits.
bool SpecialValue(std::u16string_view text, double& result) {
    // The match is exact, including case: "infinity" and "+Infinity" are not found here and then
    // fail in Scan.
    if (text == u"Infinity") result = INFINITY;
    else if (text == u"-Infinity") result = -INFINITY;
    else if (text == u"NaN") result = NAN;
    else return false;
    return true;
}

// Rounds the decimal digits once, to the nearest value of T (ties to even): a text overflows only
// when it rounds past T's largest value, and one too small for T's smallest is zero.
template <class T> NumberParseResult ToFloating(const ScannedNumber& number, double& result) {
    // Rebuilds plain text with '.' as the point, whatever separators the input used: "1,234.5e2"
    // becomes "1234.5e2". The sign is left out and applied at the end.
    std::string text = number.integer + "." + number.fraction + "e" + std::to_string(number.exponent);
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    // from_chars gives the same error for values too large and too small, so the digits must tell
    // which it was.
    if (error == std::errc::result_out_of_range) {
        // Too small is zero; too large overflows. The magnitude is the place of the first non-zero digit.
        const std::string digits = number.integer + number.fraction;
        // A non-zero digit exists here, because a zero value is never out of range.
        const size_t first = digits.find_first_not_of('0');
        // "123e400" gives 3 - 0 + 400 = 403, an overflow; "0.001e-400" gives 1 - 3 - 400 = -402, a
        // zero. Out-of-range values lie far from 1, so the sign of this number is enough.
        const int64_t magnitude = int64_t(number.integer.size()) - int64_t(first) + number.exponent;
        if (magnitude > 0) return NumberParseResult::Overflow;
        value = 0;
    } else if (error != std::errc()) {
        return NumberParseResult::Format;
    }
    // Negating after the conversion keeps the sign of zero: "-0" and "-1e-9999" both give -0.0.
    result = number.negative ? -value : value;
    return NumberParseResult::Ok;
}

// Works on the digit text, so that no precision is lost through a floating type. With "12.50e1"
// the digits are "1250" and the point moves to 2 + 1 = 3; the "0" after it is dropped and the
// result is 125. A non-zero digit after the point, as in "1.5", is an Overflow, not a Format
// error.
NumberParseResult ToInteger(const ScannedNumber& number, int bits, bool isUnsigned, int64_t& result) {
    // The exponent moves the point; digits left after it must all be zero.
    const std::string all = number.integer + number.fraction;
    const int64_t point = int64_t(number.integer.size()) + number.exponent;
    const size_t firstNonZero = all.find_first_not_of('0');
    // Zero is settled before the range checks, so "0e9999999" is 0. It also keeps npos out of the
    // arithmetic below.
    if (firstNonZero == std::string::npos) { result = 0; return NumberParseResult::Ok; }
    // The largest 64-bit value has 20 digits, so more cannot fit. The check also bounds the zeros
    // appended below: "1e9999999" ends here instead of building millions of characters.
    if (point - int64_t(firstNonZero) > 20) return NumberParseResult::Overflow;
    if (point < int64_t(all.size()) && all.find_first_not_of('0', size_t(std::max<int64_t>(point, 0))) != std::string::npos)
        return NumberParseResult::Overflow;
    std::string integer = point <= 0 ? std::string() : all.substr(0, size_t(std::min<int64_t>(point, int64_t(all.size()))));
    if (point > int64_t(all.size())) integer.append(size_t(point - int64_t(all.size())), '0');
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. A negative signed
    // number may be one larger in magnitude: for 32 bits the limits are 2147483647 and 2147483648.
    const uint64_t limit = isUnsigned ? (bits == 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1)
                                      : (uint64_t(1) << (bits - 1)) - (number.negative ? 0 : 1);
    uint64_t magnitude = 0;
    for (char d : integer) {
        const uint64_t digit = uint64_t(d - '0');
        // Tests before multiplying, so that magnitude cannot wrap. With the limit 4294967295 and
        // magnitude 429496729, a next digit 5 passes, while 6 gives (limit - 6) / 10 = 429496728
        // and overflows.
        if (magnitude > (limit - digit) / 10) return NumberParseResult::Overflow;
        magnitude = magnitude * 10 + digit;
    }
    // "-0" is accepted for an unsigned type, "-1" is not.
    if (number.negative && isUnsigned && magnitude != 0) return NumberParseResult::Overflow;
    // The subtraction is done unsigned, because the smallest int64_t has no positive counterpart
    // to negate.
    result = number.negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return NumberParseResult::Ok;
}

// Expects text already trimmed; a sign, a separator or a "0x" prefix is a Format error. For a
// signed type narrower than 64 bits the top bit is extended: with 32 bits "FFFFFFFF" becomes -1.
NumberParseResult ParseHex(std::u16string_view text, int bits, bool isUnsigned, int64_t& result) {
    if (text.empty()) return NumberParseResult::Format;
    uint64_t value = 0;
    int significant = 0;
    for (char16_t c : text) {
        int digit;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        else return NumberParseResult::Format;
        // Leading zeros do not count towards the width: for 32 bits "000000001" is 1, while nine
        // digits starting with a non-zero one overflow.
        if (significant || digit) ++significant;
        if (significant > bits / 4) return NumberParseResult::Overflow;
        value = value << 4 | uint64_t(digit);
    }
    // Hexadecimal text gives the bits: for a signed type the top bit is the sign.
    if (!isUnsigned && bits < 64 && (value >> (bits - 1)) & 1) value |= ~uint64_t(0) << bits;
    result = int64_t(value);
    return NumberParseResult::Ok;
}

// Call it only with a failure: whatever is not Format raises OverflowException, Ok included. The
// type text carries its own article, as in "a Single".
[[noreturn]] void Raise(NumberParseResult result, const char* type) {
    if (result == NumberParseResult::Format) RaiseSystemException("FormatException", "Input string was not in the correct format");
    RaiseSystemException("OverflowException", std::string("Value is too large or too small for ") + type + ".");
}

// The returned view does not own the characters, so the string must outlive it.
std::u16string_view Required(const Str& s) {
    if (!s) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: s");
    return UnitsOf(s);
}

void CheckFloatStyles(NumberStyles styles) {
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier))
        RaiseSystemException("ArgumentException", "The number style AllowHexSpecifier is not supported on floating point data types.");
}

// Takes the separators from the culture but writes nothing to result on failure. The string must
// not be null; both callers check that first.
NumberParseResult Floating(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, bool single, double& result) {
    const ScriptRef<CultureInfo> culture = CultureInfo::OrCurrent(provider);
    return Orvex::Script::ParseFloating(UnitsOf(s), styles, culture->GetDecimalSeparator(), culture->GetGroupSeparator(), single, result);
}

template <class T> T ParseFloatingOrRaise(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, const char* type) {
    // Called for the null check alone. It comes before the style check, so null text raises
    // ArgumentNullException even when the styles are bad too.
    Required(s);
    CheckFloatStyles(styles);
    double value = 0;
    const NumberParseResult r = Floating(s, styles, provider, sizeof(T) == sizeof(float), value);
    if (r != NumberParseResult::Ok) Raise(r, type);
    // Loses nothing for float, since the digits were already rounded to float and only carried in
    // a double.
    return static_cast<T>(value);
}

template <class T> bool TryParseFloating(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, T& result) {
    result = 0;
    // Unsupported styles raise even from TryParse, and do so before the null check.
    CheckFloatStyles(styles);
    double value = 0;
    if (!s || Floating(s, styles, provider, sizeof(T) == sizeof(float), value) != NumberParseResult::Ok) return false;
    result = static_cast<T>(value);
    return true;
}

// Styles for the overloads that take none. With ',' as group separator and '.' as the point,
// "1,234.5" reads as 1234.5.
constexpr NumberStyles kFloatDefault = NumberStyles(int32_t(NumberStyles::Float) | int32_t(NumberStyles::AllowThousands));

bool ParseBoolean(std::u16string_view text, bool& result) {
    size_t begin = 0, end = text.size();
    // NUL characters are trimmed along with white space, at both ends.
    auto skipped = [](char16_t c) { return IsTrimWhiteSpace(c) || c == 0; };
    while (begin < end && skipped(text[begin])) ++begin;
    while (end > begin && skipped(text[end - 1])) --end;
    const Str word = StringFromUnits(text.substr(begin, end - begin));
    if (System::String::Compare(word, "True"_s, System::StringComparison::OrdinalIgnoreCase) == 0) result = true;
    else if (System::String::Compare(word, "False"_s, System::StringComparison::OrdinalIgnoreCase) == 0) result = false;
    else return false;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {
using System::Globalization::NumberStyles;

NumberParseResult ParseFloating(std::u16string_view text, NumberStyles styles, char16_t decimalSeparator, char16_t groupSeparator,
                                bool single, double& result) {
    using namespace ORVEX_FILE_ID;
    // Comes first because Scan needs at least one digit. Neither the culture nor the sign styles
    // affect these words.
    if (SpecialValue(TrimNumberWhite(text, styles), result)) return NumberParseResult::Ok;
    ScannedNumber number;
    // Scan gets the untrimmed text, as it applies the white space styles itself.
    if (!Scan(text, styles, decimalSeparator, groupSeparator, number)) return NumberParseResult::Format;
    // A float is rounded straight from the text; going through double would round twice and could
    // give a neighbouring value.
    return single ? ToFloating<float>(number, result) : ToFloating<double>(number, result);
}

NumberParseResult ParseInteger(std::u16string_view text, NumberStyles styles, int bits, bool isUnsigned, int64_t& result) {
    using namespace ORVEX_FILE_ID;
    // With the hexadecimal style, only the two white space styles still have an effect.
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) return ParseHex(TrimNumberWhite(text, styles), bits, isUnsigned, result);
    ScannedNumber number;
    // Integers use fixed separators, whatever the current culture is.
    if (!Scan(text, styles, u'.', u',', number)) return NumberParseResult::Format;
    return ToInteger(number, bits, isUnsigned, result);
}

}  // namespace Orvex::Script

namespace System::Single {
using namespace ORVEX_FILE_ID;
float Parse(const Str& s) { return Parse(s, kFloatDefault, nullptr); }
float Parse(const Str& s, const ScriptRef<CultureInfo>& provider) { return Parse(s, kFloatDefault, provider); }
float Parse(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider) {
    return ParseFloatingOrRaise<float>(s, styles, provider, "a Single");
}
bool TryParse(const Str& s, float& result) { return TryParse(s, kFloatDefault, nullptr, result); }
bool TryParse(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, float& result) {
    return TryParseFloating(s, styles, provider, result);
}
}  // namespace System::Single

namespace System::Double {
using namespace ORVEX_FILE_ID;
double Parse(const Str& s) { return Parse(s, kFloatDefault, nullptr); }
double Parse(const Str& s, const ScriptRef<CultureInfo>& provider) { return Parse(s, kFloatDefault, provider); }
double Parse(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider) {
    return ParseFloatingOrRaise<double>(s, styles, provider, "a Double");
}
bool TryParse(const Str& s, double& result) { return TryParse(s, kFloatDefault, nullptr, result); }
bool TryParse(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, double& result) {
    return TryParseFloating(s, styles, provider, result);
}
}  // namespace System::Double

namespace System::Int64 {
using namespace ORVEX_FILE_ID;
int64_t Parse(const Str& s) {
    int64_t result = 0;
    const NumberParseResult r = Orvex::Script::ParseInteger(Required(s), NumberStyles::Integer, 64, false, result);
    if (r != NumberParseResult::Ok) Raise(r, "an Int64");
    return result;
}
bool TryParse(const Str& s, int64_t& result) {
    result = 0;
    int64_t value = 0;
    // Parses into a local and copies on success, so that result stays 0 on failure.
    if (!s || Orvex::Script::ParseInteger(UnitsOf(s), NumberStyles::Integer, 64, false, value) != NumberParseResult::Ok) return false;
    result = value;
    return true;
}
}  // namespace System::Int64

namespace System::UInt32 {
using namespace ORVEX_FILE_ID;
uint32_t Parse(const Str& s, NumberStyles styles) {
    int64_t result = 0;
    const NumberParseResult r = Orvex::Script::ParseInteger(Required(s), styles, 32, true, result);
    if (r != NumberParseResult::Ok) Raise(r, "an UInt32");
    // Lossless: the unsigned 32-bit parse gives 0 to 4294967295.
    return uint32_t(result);
}
// The culture is accepted but not used, since ParseInteger has fixed separators.
bool TryParse(const Str& s, NumberStyles styles, const ScriptRef<CultureInfo>&, uint32_t& result) {
    result = 0;
    int64_t value = 0;
    if (!s || Orvex::Script::ParseInteger(UnitsOf(s), styles, 32, true, value) != NumberParseResult::Ok) return false;
    result = uint32_t(value);
    return true;
}
}  // namespace System::UInt32

namespace System::Boolean {
using namespace ORVEX_FILE_ID;
bool Parse(const Str& s) {
    bool result = false;
    if (!ParseBoolean(Required(s), result))
        RaiseSystemException("FormatException", "Value is not equivalent to either TrueString or FalseString.");
    return result;
}
bool TryParse(const Str& s, bool& result) {
    result = false;
    return s && ParseBoolean(UnitsOf(s), result);
}
}  // namespace System::Boolean
