/*
 * Turns script values into text under .NET format strings, from a single number up to composite
 * strings such as "{0,6:F2}". FormatUtf8 parses the composite string, FormatScriptValue makes the
 * text of an argument and Pad applies the alignment. Most number formats go through Digits, a
 * decimal digit string with exponent and sign, which is rounded in decimal and then laid out by a
 * standard letter or a custom pattern. NaN and infinity have no digits and must be answered before
 * that step. The work is done in UTF-8, and Format converts script strings on the way in and out.
 */
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Decimal.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/KeyValuePair.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

[[noreturn]] void BadFormat() { RaiseSystemException("FormatException", "Input string was not in a correct format."); }

// A number as decimal digits: value = 0.d1d2... x 10^(exponent + 1), i.e. d1 is at 10^exponent.
struct Digits {
    // Has neither sign nor point. Zero is the single digit "0", which much of the code below tests
    // for, so a step that ends at zero must restore that form.
    std::string digits;
    int exponent;
    bool negative;
};

// The digits printf gives for `significant` digits (correctly rounded from the binary value).
Digits ExactDigits(double value, int significant) {
    // The sign comes from the sign bit, so negative zero is marked negative too; Signed drops that
    // minus again where the text is all zeros.
    Digits d{std::string(), 0, std::signbit(value)};
    if (value == 0) { d.digits = "0"; return d; }
    char buffer[64];
    // Scientific notation gives the digits and the exponent at once: 1234.5 with 15 digits prints
    // as 1.23450000000000e+03, which becomes "123450000000000" and exponent 3. Callers ask for at
    // most 17 digits, which fits the buffer easily. The value must be finite, since the text of
    // NaN or infinity has no 'e' for the search below to find.
    std::snprintf(buffer, sizeof(buffer), "%.*e", significant - 1, std::fabs(value));
    const char* e = std::strchr(buffer, 'e');
    for (const char* p = buffer; p < e; ++p)
        if (*p != '.') d.digits += *p;
    d.exponent = std::atoi(e + 1);
    return d;
}

// Keeps `keep` digits, rounding half away from zero on the decimal digits, as the runtime does.
void RoundDigits(Digits& d, int keep) {
    // The first digit lies more than one place below the last kept place, so the value is less
    // than a tenth of that place and rounds to zero.
    if (keep < 0) { d.digits = "0"; d.exponent = 0; return; }
    if (size_t(keep) >= d.digits.size()) return;
    // The first dropped digit alone decides; the ones after it cannot change a half-up rounding of
    // the size.
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        // Carries through the nines: "996" kept to 2 digits becomes "99", then "00", and the
        // branch below puts a 1 in front, raises the exponent and drops the last digit, leaving
        // "10". With nothing kept, as for 0.6 to no decimals, the carry alone leaves "1" one place
        // higher.
        for (; i >= 0 && d.digits[size_t(i)] == '9'; --i) d.digits[size_t(i)] = '0';
        if (i >= 0) ++d.digits[size_t(i)];
        else { d.digits.insert(d.digits.begin(), '1'); ++d.exponent; d.digits.pop_back(); if (d.digits.empty()) d.digits = "1"; }
    }
    // Nothing was kept and nothing carried, so the value is zero in its usual form.
    if (d.digits.empty()) { d.digits = "0"; d.exponent = 0; }
}

// The runtime first takes 15 significant digits of a double (7 of a float), then rounds those.
Digits NumberDigits(double value, bool single) { return ExactDigits(value, single ? 7 : 15); }

// An integer's size without its sign; an unsigned one's bits are all size.
uint64_t Magnitude(int64_t value, bool isUnsigned) {
    // The negation is done on unsigned numbers, where it is defined for the lowest 64-bit value
    // too: that gives 2^63, which int64_t cannot hold.
    return isUnsigned || value >= 0 ? uint64_t(value) : 0 - uint64_t(value);
}

// Every digit of an integer: no conversion to double loses any.
Digits IntegerDigits(uint64_t magnitude, bool negative) {
    std::string digits = std::to_string(magnitude);
    // The size must be read before the string is moved away in the next statement. 1200 has four
    // digits and so exponent 3.
    const int exponent = int(digits.size()) - 1;
    return Digits{std::move(digits), exponent, negative};
}

// Rounds twice: first to the 15 or 7 digits of the type, then to the digits asked for. Asking for
// more than the type gives adds none.
Digits SignificantDigits(double value, int significant, bool single) {
    Digits d = NumberDigits(value, single);
    RoundDigits(d, significant);
    return d;
}

// The digits with `decimals` digits after the point, as "integer" and "fraction".
void PlaceDigits(Digits d, int decimals, std::string& integer, std::string& fraction) {
    if (d.digits == "0") d.exponent = 0;
    const bool zero = d.digits == "0";
    // exponent + 1 digits stand before the point, so this keeps exactly those and the wanted
    // decimals. 1234.5 with 2 decimals has exponent 3 and keeps 6 digits, "123450", split below
    // into "1234" and "50". Rounding may raise the exponent, so the place of the point is worked
    // out afterwards.
    RoundDigits(d, d.exponent + 1 + decimals);
    std::string all = zero ? "0" : d.digits;
    // Place the digits around the point.
    const int integerDigits = zero ? 1 : d.exponent + 1;
    // The value is below 1, so zeros fill the gap after the point: 0.0567 with 2 decimals is
    // rounded to "6" with exponent -2, gets one zero in front and gives "0" and "06".
    if (integerDigits <= 0) {
        integer = "0";
        std::string f = std::string(size_t(-integerDigits), '0') + all;
        f.resize(size_t(decimals), '0');
        fraction = f;
    } else {
        // Fills with zeros the places the digits do not reach, as for 1E+20, whose 21 integer
        // places exceed the 15 digits held.
        if (int(all.size()) < integerDigits + decimals) all.resize(size_t(integerDigits + decimals), '0');
        integer = all.substr(0, size_t(integerDigits));
        fraction = all.substr(size_t(integerDigits), size_t(decimals));
    }
}

// Puts a comma wherever the count of digits still to come is a multiple of three: "1234567"
// becomes "1,234,567". The test of i prevents a leading comma for "123". The input must carry no
// sign, as a sign would be counted as a digit.
std::string Group(const std::string& integer) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        if (i && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

// An empty text counts as zero too, as when a custom format shows no digit at all.
bool AllZero(const std::string& s) { return s.find_first_not_of("0.,") == std::string::npos; }

// Drops the minus when rounding has left nothing but zeros: -0.001 as F2 is "0.00".
std::string Signed(bool negative, std::string body) {
    return negative && !AllZero(body) ? "-" + body : body;
}

// Pads to a minimum and does not cut: 5 with two digits gives "+05", and 123 stays "+123".
std::string Exponent(int exponent, int minDigits, bool plusSign) {
    std::string digits = std::to_string(std::abs(exponent));
    while (int(digits.size()) < minDigits) digits = "0" + digits;
    return (exponent < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

// General format of digits already rounded to at most `precision`.
std::string GeneralOfDigits(Digits d, int precision, char e) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string body;
    // Scientific notation is used when the number needs more integer places than the precision, or
    // starts beyond the fourth decimal. With precision 15, 1E+15 is written so, while 0.0001
    // (exponent -4) is written out and 0.00001 becomes "1E-05".
    if (d.exponent >= precision || d.exponent < -4) {
        body = d.digits.substr(0, 1);
        if (d.digits.size() > 1) body += "." + d.digits.substr(1);
        body += std::string(1, e) + Exponent(d.exponent, 2, true);
    } else if (d.exponent < 0) {
        // Exponent -2 means one zero after the point, so "5" becomes "0.05".
        body = "0." + std::string(size_t(-d.exponent - 1), '0') + d.digits;
    } else {
        const size_t integerDigits = size_t(d.exponent) + 1;
        // The trailing zeros stripped above are put back when they belong to the integer part:
        // "12" with exponent 3 becomes "1200".
        if (d.digits.size() <= integerDigits) body = d.digits + std::string(integerDigits - d.digits.size(), '0');
        else body = d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
    }
    return Signed(d.negative, body);
}

// General format with `precision` significant digits.
std::string General(double value, int precision, char e, bool single, bool exact = false) {
    // Answered before any digits are taken, since ExactDigits cannot read these values. The exact
    // flag skips the first rounding to 15 or 7 digits, which RoundTrip needs for its longer text.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return GeneralOfDigits(exact ? ExactDigits(value, precision) : SignificantDigits(value, precision, single), precision, e);
}

// Custom format: digit placeholders 0 and #, one decimal point, group separators, '%',
// quoted and escaped literals. One section of a ';' list (see Custom below), of the value's
// decimal digits.
std::string CustomSection(Digits digits, std::string_view format) {
    // The first pass over the format counts what the number needs, and the second writes it.
    // integerZeros is the least number of integer digits and decimalZeros the least number of
    // decimals.
    int integerZeros = 0, decimals = 0, decimalZeros = 0, percents = 0;
    bool seenPoint = false, grouping = false;
    for (char c : format) {
        if (c == '%') ++percents;
        if (c == '.') seenPoint = true;
        else if (c == ',' && !seenPoint) grouping = true;
        else if (c == '0' || c == '#') {
            // decimalZeros becomes the position of the last '0', so "0.0#" shows one to two
            // decimals and "0.#0" shows two.
            if (seenPoint) { ++decimals; if (c == '0') decimalZeros = decimals; }
            else if (c == '0' || integerZeros) ++integerZeros;
        }
    }
    // Each '%' moves the digits two places, so that no scaling of the value overflows.
    const bool negative = digits.negative;
    // Moves the point and leaves the digits alone: 0.25 under "0%" gets exponent 1 and prints as
    // "25%".
    if (digits.digits != "0") digits.exponent += 2 * percents;
    std::string integer, fraction;
    PlaceDigits(std::move(digits), decimals, integer, fraction);
    while (int(fraction.size()) > decimalZeros && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // A format without '0' before the point shows no integer zero: "#.##" writes 0.5 as ".5".
    if (integer == "0" && integerZeros == 0) integer.clear();
    while (int(integer.size()) < integerZeros) integer = "0" + integer;
    if (grouping) integer = Group(integer);
    std::string number = integer + (fraction.empty() ? "" : "." + fraction);
    std::string out;
    bool placed = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '0' || c == '#' || c == '.' || c == ',') {
            // The finished number goes out at the first placeholder, and the other placeholder
            // characters write nothing more: for 1234.5 under "#,##0.00" the first '#' writes
            // "1,234.50".
            if (!placed) { out += number; placed = true; }
        } else if (c == '\'' || c == '"') {
            // Quoted text is copied without its quotes, and a quote that is not closed is a
            // FormatException. Moving i to the closing quote lets the loop step past it.
            const size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) BadFormat();
            out += format.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < format.size()) {
            out += format[++i];
        } else {
            out += c;
        }
    }
    // The minus goes before the whole text, literals included, so -5 under "$0" is "-$5". It is
    // left out when the number shown is zero.
    return negative && !AllZero(number) ? "-" + out : out;
}

// The sections of a custom format, split at the ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Steps over the escaped character, so "\;" does not split.
        if (c == '\\') ++i;
        else if (c == '\'' || c == '"') { const size_t end = format.find(c, i + 1); i = end == std::string_view::npos ? format.size() : end; }
        else if (c == ';') { sections.push_back(format.substr(start, i - start)); start = i + 1; }
    }
    sections.push_back(format.substr(start));
    // Sections after the third are dropped.
    if (sections.size() > 3) sections.resize(3);
    return sections;
}

// Looks for a nonzero digit in the finished text, since a value that is not zero may still round
// to zero under its section.
bool FormatsAsZero(const std::string& text) { return text.find_first_of("123456789") == std::string::npos; }

// "positive;negative;zero": the negative section shows the magnitude (its own text gives any
// sign), an empty section falls back to the first, and a value that rounds to zero in its
// section takes the zero section.
std::string Custom(Digits digits, std::string_view format) {
    const std::vector<std::string_view> sections = Sections(format);
    // Without a ';' there is no negative section to choose, and CustomSection writes the minus
    // itself.
    if (sections.size() == 1) return CustomSection(std::move(digits), format);
    const Digits zero{"0", 0, false};
    // An empty third section counts as absent, so zero then uses the first.
    const bool hasZero = sections.size() == 3 && !sections[2].empty();
    if (digits.digits == "0" && hasZero) return CustomSection(zero, sections[2]);
    const bool negative = digits.negative && digits.digits != "0" && !sections[1].empty();
    // The section brings its own sign, so -2.5 under "0.0;(0.0)" is "(2.5)". With an empty
    // negative section the flag stays set and the first section gets the usual minus.
    if (negative) digits.negative = false;
    std::string text = CustomSection(std::move(digits), sections[negative ? 1 : 0]);
    // 0.01 under "0.0;(0.0);none" first gives "0.0", shows no nonzero digit, and becomes "none".
    if (hasZero && FormatsAsZero(text)) return CustomSection(zero, sections[2]);
    return text;
}

// A float's custom format: the format is ignored for the values that have no digits.
std::string FloatingCustom(double value, std::string_view format, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The digits are taken at the precision of the type, so a custom format with more decimals
    // shows zeros after them.
    return Custom(NumberDigits(value, single), format);
}

// Splits "F2" into its letter and precision (-1 when absent); false for a custom format.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    // A letter with at most two digits, so the precision runs from 0 to 99; anything longer is
    // treated as a custom format.
    if (format.size() > 3) return false;
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return false;
            precision = precision * 10 + (c - '0');
        }
    }
    letter = format[0];
    return true;
}

// A percentage moves the digits two places: scaling the value instead would overflow the
// largest doubles to infinity, which have no digits.
Digits Percent(Digits d) {
    // Zero keeps exponent 0, the form the other steps expect. For other values, 0.5 goes from
    // exponent -1 to 1 and is then placed as 50.
    if (d.digits != "0") d.exponent += 2;
    return d;
}

// The fixed, number, percent and exponent formats of digits (a percent's already scaled by 100).
std::string DigitsStandard(Digits d, char letter, int precision) {
    std::string integer, fraction;
    switch (letter) {
        case 'F': case 'f': case 'N': case 'n': {
            // Two decimals when no precision is given. PlaceDigits gets a copy, so the sign in d
            // is still there for the text.
            PlaceDigits(d, precision < 0 ? 2 : precision, integer, fraction);
            if (letter == 'N' || letter == 'n') integer = Group(integer);
            return Signed(d.negative, integer + (fraction.empty() ? "" : "." + fraction));
        }
        case 'P': case 'p': {
            PlaceDigits(d, precision < 0 ? 2 : precision, integer, fraction);
            return Signed(d.negative, Group(integer) + (fraction.empty() ? "" : "." + fraction)) + " %";
        }
        case 'E': case 'e': {
            // One digit stands before the point, hence one more than the precision. 12345 as E2
            // keeps "123" and gives "1.23E+004".
            const int digits = (precision < 0 ? 6 : precision) + 1;
            RoundDigits(d, digits);
            // An integer may have fewer digits than asked for: 5 as E is filled to "5000000" and
            // reads "5.000000E+000".
            d.digits.resize(size_t(digits), '0');
            std::string body = d.digits.substr(0, 1) + (digits > 1 ? "." + d.digits.substr(1) : "");
            body += std::string(1, letter) + Exponent(d.exponent, 3, true);
            return Signed(d.negative, body);
        }
        // Reached by a letter that has no meaning for the type, such as D or X on a floating-point
        // value, and raises FormatException.
        default: BadFormat();
    }
}

// The shortest of 15 (float: 7) and 17 (9) digits that reads back to the same bits; a zero keeps
// its sign.
std::string RoundTrip(double value, int defaultPrecision, bool single) {
    // Handled apart because General would drop the minus of a negative zero.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const std::string shortText = General(value, defaultPrecision, 'E', single);
    // Reads the text back in the type of the value. A third of 1.0 as "0.333333333333333" reads
    // back as another double, so the 17-digit text "0.33333333333333331" is used, while 0.1 keeps
    // its short form.
    const bool same = single ? std::strtof(shortText.c_str(), nullptr) == float(value)
                             : std::strtod(shortText.c_str(), nullptr) == value;
    if (same) return shortText;
    return General(value, single ? 9 : 17, 'E', single, true);
}

std::string FloatingStandard(double value, char letter, int precision, int defaultPrecision, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    switch (letter) {
        case 'G': case 'g':
            // G without a precision and G0 both mean the default, and the case of the letter
            // carries over to the exponent sign.
            return General(value, precision <= 0 ? defaultPrecision : precision, letter == 'g' ? 'e' : 'E', single);
        case 'R': case 'r': return RoundTrip(value, defaultPrecision, single);
        case 'P': case 'p': return DigitsStandard(Percent(NumberDigits(value, single)), letter, precision);
        default: return DigitsStandard(NumberDigits(value, single), letter, precision);
    }
}

// Works on the unsigned magnitude with the sign kept apart, so the lowest signed and the highest
// unsigned values are both written in full.
std::string IntegerStandard(int64_t value, char letter, int precision, int bits, bool isUnsigned) {
    const uint64_t magnitude = Magnitude(value, isUnsigned);
    const bool negative = !isUnsigned && value < 0;
    switch (letter) {
        case 'D': case 'd': {
            // The precision counts digits without the sign, so -42 as D5 is "-00042". The absent
            // precision of -1 adds no zeros.
            std::string digits = std::to_string(magnitude);
            while (int(digits.size()) < precision) digits = "0" + digits;
            return (negative ? "-" : "") + digits;
        }
        case 'X': case 'x': {
            uint64_t bitsValue = uint64_t(value);
            // Cuts a sign-extended value back to its own width: -1 as a signed byte is "FF", not
            // sixteen F's. At 64 bits the mask is skipped, as shifting by the full width is
            // undefined in C++.
            if (bits < 64) bitsValue &= (uint64_t(1) << bits) - 1;
            char buffer[32];
            std::snprintf(buffer, sizeof(buffer), letter == 'X' ? "%llX" : "%llx", (unsigned long long)bitsValue);
            std::string digits = buffer;
            while (int(digits.size()) < precision) digits = "0" + digits;
            return digits;
        }
        case 'G': case 'g': {
            // Without a precision all digits are written. With one, the digits are rounded and may
            // turn scientific: 1234 as G2 is "1.2E+03".
            if (precision <= 0) return (negative ? "-" : "") + std::to_string(magnitude);
            Digits d = IntegerDigits(magnitude, negative);
            RoundDigits(d, precision);
            return GeneralOfDigits(std::move(d), precision, letter == 'g' ? 'e' : 'E');
        }
        case 'P': case 'p': return DigitsStandard(Percent(IntegerDigits(magnitude, negative)), letter, precision);
        default: return DigitsStandard(IntegerDigits(magnitude, negative), letter, precision);
    }
}

// Fills with spaces up to the width of the alignment, on the left for a positive and on the right
// for a negative one: "ab" with 5 gets three spaces in front, with -5 three behind. Text already
// that wide is not cut.
std::string Pad(std::string text, int alignment) {
    // Alignment counts UTF-16 units; text here is UTF-8, so count code points below U+10000 as one.
    size_t units = 0;
    // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte letter counts
    // as one.
    for (unsigned char c : text) units += (c & 0xC0) != 0x80;
    const size_t width = size_t(std::abs(alignment));
    if (units >= width) return text;
    const std::string padding(width - units, ' ');
    return alignment < 0 ? text + padding : padding + text;
}

}}  // namespace ::ORVEX_FILE_ID

std::string FormatDouble(double value, std::string_view format) {
    using namespace ORVEX_FILE_ID;
    char letter;
    int precision;
    if (format.empty()) return General(value, 15, 'E', false);
    if (ParseStandard(format, letter, precision)) return FloatingStandard(value, letter, precision, 15, false);
    return FloatingCustom(value, format, false);
}

// The float is widened to double without loss, but its extra digits must not show: 0.1f widens to
// about 0.10000000149, and 7 digits bring back "0.1".
std::string FormatSingle(float value, std::string_view format) {
    using namespace ORVEX_FILE_ID;
    char letter;
    int precision;
    if (format.empty()) return General(value, 7, 'E', true);
    if (ParseStandard(format, letter, precision)) return FloatingStandard(value, letter, precision, 7, true);
    return FloatingCustom(value, format, true);
}

// The width matters to hexadecimal alone. An unsigned 64-bit value arrives as the same bits in
// value, and isUnsigned says how to read them.
std::string FormatInteger(int64_t value, std::string_view format, int bits, bool isUnsigned) {
    using namespace ORVEX_FILE_ID;
    char letter;
    int precision;
    if (format.empty()) return IntegerStandard(value, 'D', -1, bits, isUnsigned);
    if (ParseStandard(format, letter, precision)) return IntegerStandard(value, letter, precision, bits, isUnsigned);
    return Custom(IntegerDigits(Magnitude(value, isUnsigned), !isUnsigned && value < 0), format);
}

// Writes the text of an unboxed value at data and returns false for a type it does not know,
// leaving out untouched so that the caller can ask the object itself. The classes with their own
// text are tested before the switch on the kind.
bool FormatValueText(const ScriptClass* k, void* data, std::string_view format, std::string& out) {
    if (k == Orvex::Script::ClassOfType<System::Decimal>()) {
        out = static_cast<System::Decimal*>(data)->ToText();
        return true;
    }
    // A date takes the format, as its ToString(format) does; a time span has none and ignores it.
    if (k == Orvex::Script::ClassOfType<System::DateTime>()) {
        out = static_cast<System::DateTime*>(data)->ToString(std::string(format));
        return true;
    }
    if (k == Orvex::Script::ClassOfType<System::TimeSpan>()) {
        out = static_cast<System::TimeSpan*>(data)->ToString();
        return true;
    }
    // A pair shows "[key, value]", an empty place for null.
    if (k->genericDefinition == Orvex::Script::ClassSlot<System::KeyValuePairBase>::value) {
        std::string part[2];
        for (int i = 0; i < 2; ++i) {
            const ScriptField& f = k->fields[size_t(i)];
            // The first two fields are taken as key and value by position. They are boxed from
            // their offsets in the unboxed pair and sent back through FormatScriptValue, so a pair
            // within a pair is written the same way.
            part[i] = FormatScriptValue(LoadBoxedValue(f.kind, f.GetFieldClass(), static_cast<char*>(data) + f.offset).Object(), "");
        }
        out = "[" + part[0] + ", " + part[1] + "]";
        return true;
    }
    // Tested before the switch, so an enum does not reach the integer cases. "D" or "d" gives the
    // number, and other formats give the text from EnumValueText.
    if (k->isEnum) {
        const int64_t number = ReadEnumValue(k, data);
        out = format == "D" || format == "d" ? FormatInteger(number, "", 64) : EnumValueText(k, number);
        return true;
    }
    switch (k->kind) {
        case ScriptKind::Boolean: out = *static_cast<bool*>(data) ? "True" : "False"; return true;
        case ScriptKind::Char: {
            char16_t c = *static_cast<char16_t*>(data);
            ScriptRef<ScriptString> s = ScriptString::FromUtf16(&c, 1);
            out = s->ToUtf8();
            return true;
        }
        case ScriptKind::I1: out = FormatInteger(*static_cast<int8_t*>(data), format, 8); return true;
        case ScriptKind::U1: out = FormatInteger(*static_cast<uint8_t*>(data), format, 8, true); return true;
        case ScriptKind::I2: out = FormatInteger(*static_cast<int16_t*>(data), format, 16); return true;
        case ScriptKind::U2: out = FormatInteger(*static_cast<uint16_t*>(data), format, 16, true); return true;
        case ScriptKind::I4: out = FormatInteger(*static_cast<int32_t*>(data), format, 32); return true;
        case ScriptKind::U4: out = FormatInteger(*static_cast<uint32_t*>(data), format, 32, true); return true;
        case ScriptKind::I8: out = FormatInteger(*static_cast<int64_t*>(data), format, 64); return true;
        // The cast keeps the bits, and the last argument makes them read as unsigned: the highest
        // value arrives as -1 and still prints as 18446744073709551615.
        case ScriptKind::U8: out = FormatInteger(int64_t(*static_cast<uint64_t*>(data)), format, 64, true); return true;
        case ScriptKind::R4: out = FormatSingle(*static_cast<float*>(data), format); return true;
        case ScriptKind::R8: out = FormatDouble(*static_cast<double*>(data), format); return true;
        // A native address prints as its number, as wide as a pointer.
        case ScriptKind::IntPtr: out = FormatInteger(int64_t(*static_cast<intptr_t*>(data)), format, 64); return true;
        default: return false;
    }
}

// Tries the cheap cases first: null is empty, a string is its own text and the format is ignored
// for it. Known value types use the format, and the rest fall to ScriptToString without it.
std::string FormatScriptValue(const ScriptObject* value, std::string_view format) {
    if (!value) return std::string();
    ScriptObject* o = const_cast<ScriptObject*>(value);
    ScriptClass* k = o->GetClass();
    if (k->kind == ScriptKind::String) return static_cast<const ScriptString*>(value)->ToUtf8();
    std::string text;
    if (k->isValueType && FormatValueText(k, UnboxAddress(o, k), format, text)) return text;
    return ToUtf8(ScriptToString(o));
}

namespace System::String {

// Copies literal text and replaces items of the form {index,alignment:format}. For "{0,6:F2}" and
// 3.14159 it reads index 0, alignment 6 and format "F2", gets "3.14" and pads it to "  3.14".
// Scanning bytes is sound because braces are ASCII and do not occur inside a longer UTF-8
// character.
std::string FormatUtf8(std::string_view format, const std::vector<ScriptRef<ScriptObject>>& args) {
    using namespace ORVEX_FILE_ID;
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            // A doubled brace stands for one literal brace; a closing brace alone is an error.
            if (i + 1 < format.size() && format[i + 1] == '}') { out += '}'; i += 2; continue; }
            BadFormat();
        }
        if (c != '{') { out += c; ++i; continue; }
        if (i + 1 < format.size() && format[i + 1] == '{') { out += '{'; i += 2; continue; }
        ++i;
        size_t index = 0;
        bool anyDigit = false;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + size_t(format[i++] - '0');
            anyDigit = true;
            // Stops long before the number could overflow, however many digits follow.
            if (index > 1000000) BadFormat();
        }
        if (!anyDigit) BadFormat();
        while (i < format.size() && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            while (i < format.size() && format[i] == ' ') ++i;
            bool negative = false;
            if (i < format.size() && format[i] == '-') { negative = true; ++i; }
            bool digits = false;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i++] - '0');
                digits = true;
                // Tested at each digit, so the next multiplication by ten still fits 32 bits and
                // Pad is not asked for an extreme width.
                if (alignment > 1000000) BadFormat();
            }
            if (!digits) BadFormat();
            if (negative) alignment = -alignment;
            while (i < format.size() && format[i] == ' ') ++i;
        }
        std::string itemFormat;
        if (i < format.size() && format[i] == ':') {
            ++i;
            while (i < format.size() && format[i] != '}') {
                // The item format runs to the first closing brace, so it can hold no brace, not
                // even a doubled one.
                if (format[i] == '{') BadFormat();
                itemFormat += format[i++];
            }
        }
        if (i >= format.size() || format[i] != '}') BadFormat();
        ++i;
        // The index is tested once the item has been parsed in full, so a malformed item reports
        // its own error first. Arguments that no item names are ignored.
        if (index >= args.size())
            RaiseSystemException("FormatException", "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        out += Pad(FormatScriptValue(args[index].Object(), itemFormat), alignment);
    }
    return out;
}

ScriptRef<ScriptString> Format(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptArray>& args) {
    if (!format) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: format");
    std::vector<ScriptRef<ScriptObject>> values;
    // A null array counts as no arguments: plain text still formats, and an item such as {0}
    // raises FormatException.
    if (args)
        for (int32_t i = 0; i < args->GetLength(); ++i) values.push_back(args->GetReference(i));
    return ScriptString::FromUtf8(FormatUtf8(format->ToUtf8(), values));
}

}  // namespace System::String
