/*
 * Tests the parsing of floating-point, integer, hexadecimal and boolean texts, and the cultures
 * that supply the separators. Tables pair each text with a value or an exception name, and many go
 * through both Parse and TryParse. Single precision gets a large generated set of texts near
 * rounding boundaries, compared bit by bit with the C library. Culture tests replace the script
 * host's language for the length of a callback and set it to English afterwards, which the other
 * tests rely on.
 */
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::RaisedExceptionName;
using System::Globalization::CultureInfo;
using System::Globalization::NumberStyles;
using Str = ScriptRef<ScriptString>;
// A null pointer becomes a null string reference, which the parsers treat differently from empty
// text: ArgumentNullException, not FormatException.
Str T(const char* text) { return text ? ScriptString::FromUtf8(text) : Str(); }

// Runs a body with the device language set, then restores the default.
template <class Body> void WithLanguage(const char* (*language)(), Body&& body) {
    ScriptHost host{};
    host.language = language;
    SetScriptHost(host);
    body();
    // Later checks expect en-US names and separators, so the language must be English again after
    // the body.
    host.language = [] { return "en"; };
    SetScriptHost(host);
}

TEST(NumberParse, FloatingPointTextsAndTheirFaults) {
    // An empty exception means the text must parse; otherwise expected is not compared with what
    // Parse returns.
    struct Case { const char* text; NumberStyles styles; double expected; const char* exception; };
    const double kNaN = std::nan("");
    // Any accepts group separators, parentheses and a trailing minus as signs of a negative
    // number; Float does not, hence "1,234.5" appears under both. Too small and too large differ:
    // 1e-400 becomes 0, while 1e309 is beyond the largest double, about 1.8e308, and raises.
    const Case cases[] = {
        {"1.5", NumberStyles::Float, 1.5, ""},
        {"  -2.5e3 ", NumberStyles::Float, -2500, ""},
        {".5", NumberStyles::Float, 0.5, ""},
        {"5.", NumberStyles::Float, 5, ""},
        {"+1E-2", NumberStyles::Float, 0.01, ""},
        {"1,234.5", NumberStyles::Any, 1234.5, ""},
        {"(12)", NumberStyles::Any, -12, ""},
        {"12-", NumberStyles::Any, -12, ""},
        {"Infinity", NumberStyles::Float, INFINITY, ""},
        {"-Infinity", NumberStyles::Float, -INFINITY, ""},
        {"NaN", NumberStyles::Float, kNaN, ""},
        {"1e-400", NumberStyles::Float, 0, ""},
        {"1,234.5", NumberStyles::Float, 0, "FormatException"},
        {"1e", NumberStyles::Float, 0, "FormatException"},
        {"", NumberStyles::Float, 0, "FormatException"},
        {".", NumberStyles::Float, 0, "FormatException"},
        {"0x10", NumberStyles::Float, 0, "FormatException"},
        {"1.5f", NumberStyles::Float, 0, "FormatException"},
        {"--1", NumberStyles::Float, 0, "FormatException"},
        {"infinity", NumberStyles::Float, 0, "FormatException"},
        {"1e309", NumberStyles::Float, 0, "OverflowException"},
        {"1 000", NumberStyles::Any, 0, "FormatException"},
    };
    const auto invariant = CultureInfo::get_InvariantCulture();
    for (const Case& c : cases) {
        double value = -1;
        const std::string raised = RaisedExceptionName([&] { value = System::Double::Parse(T(c.text), c.styles, invariant); });
        EXPECT_EQ(raised, c.exception) << c.text;
        // NaN is not equal to itself, so it needs its own check.
        if (raised.empty() && std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(value)) << c.text;
        } else if (raised.empty()) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
        double tried = -1;
        EXPECT_EQ(System::Double::TryParse(T(c.text), c.styles, invariant, tried), raised.empty()) << c.text;
        // A failed TryParse must overwrite the -1 with 0.
        if (!raised.empty()) {
            EXPECT_EQ(tried, 0) << c.text;
        }
    }
    EXPECT_EQ(RaisedExceptionName([] { System::Double::Parse(Str()); }), "ArgumentNullException");
    // The text is valid here; the fault is the style, which does not apply to floating-point
    // numbers.
    EXPECT_EQ(RaisedExceptionName([] { System::Double::Parse(T("1"), NumberStyles::HexNumber, nullptr); }), "ArgumentException");
}

TEST(NumberParse, SingleOverflowsPastTheLargestFloat) {
    // 1e39 fits in a double but exceeds the largest float, about 3.4028235e38, so the limit has to
    // be that of the narrower type.
    EXPECT_EQ(RaisedExceptionName([] { System::Single::Parse(T("1e39")); }), "OverflowException");
    EXPECT_EQ(RaisedExceptionName([] { System::Single::Parse(T("-3.5e38")); }), "OverflowException");
    // The text is slightly below FLT_MAX but nearer to it than to the next lower float.
    EXPECT_EQ(System::Single::Parse(T("3.4028234e38")), FLT_MAX);
    EXPECT_EQ(System::Single::Parse(T("0.1")), 0.1f);
    float f = 1;
    EXPECT_FALSE(System::Single::TryParse(T("1e39"), f));
    EXPECT_EQ(f, 0);
    EXPECT_TRUE(System::Single::TryParse(T("  7.25  "), f));
    EXPECT_EQ(f, 7.25f);
}

// Comparing bits tells -0 from 0, which == does not.
uint32_t BitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The texts a single is read from with one rounding: the exact halfway points between
// neighbouring floats (ties go to the even one) and texts a hair to either side of them, across
// normal and subnormal values and up to the overflow edge, plus random decimal texts.
std::vector<std::string> SingleTexts() {
    // The fixed seed lets a failing text turn up again on the next run.
    std::mt19937 random(20261228);
    // The edges of the format: the two largest floats, the smallest normal value and the subnormal
    // under it, and the smallest subnormal. 16777216 is 2^24, from where neighbouring floats are 2
    // apart.
    std::vector<float> floats = {FLT_MAX, std::nextafter(FLT_MAX, 0.0f), FLT_MIN, std::nextafter(FLT_MIN, 0.0f),
                                 std::numeric_limits<float>::denorm_min(), 1.0f, 0.1f, 16777216.0f};
    for (int i = 0; i < 600; ++i) {
        // Clears the sign bit, so the values are not negative; patterns for infinity and NaN are
        // dropped by the isfinite check.
        const uint32_t bits = random() & 0x7FFFFFFFu;
        float value;
        std::memcpy(&value, &bits, sizeof(value));
        if (std::isfinite(value)) floats.push_back(value);
    }
    // Random bit patterns seldom hit small values, so these are built as multiples of 2^-149, the
    // smallest subnormal. They run from 2^-149 to 64 * 2^-130 = 2^-124, just over the smallest
    // normal value, 2^-126.
    for (int i = 0; i < 100; ++i) floats.push_back(std::ldexp(float(random() % 64 + 1), int(random() % 20) - 149));
    std::vector<std::string> texts;
    char buffer[256];
    for (float value : floats) {
        // Past the largest float its neighbour is 2^128, where a text rounds to infinity.
        const float nextFloat = std::nextafter(value, INFINITY);
        const double next = std::isinf(nextFloat) ? std::ldexp(1.0, 128) : double(nextFloat);
        // Adjacent floats are 24 bits wide: their midpoint is a double, printed here exactly.
        const double halfway = (double(value) + next) / 2;
        // The midpoint itself and the doubles directly below and above it, which must round to
        // different sides.
        for (double text : {halfway, std::nextafter(halfway, 0.0), std::nextafter(halfway, INFINITY)}) {
            std::snprintf(buffer, sizeof(buffer), "%.120e", text);
            texts.push_back(buffer);
        }
        std::snprintf(buffer, sizeof(buffer), "%.120e", halfway);
        std::string above = buffer;
        // An extra digit after the 120 decimals puts the text above the midpoint by far less than
        // a double can show. A parser that went through double would see an exact tie and could
        // round down.
        above.insert(above.find('e'), "1");
        texts.push_back(above);
        // Nine significant digits are enough to identify a float, so this text must read back as
        // value itself.
        std::snprintf(buffer, sizeof(buffer), "%.9g", double(value));
        texts.push_back(buffer);
    }
    for (int i = 0; i < 1000; ++i) {
        std::string digits = std::to_string(random() % 9 + 1) + ".";
        // Runs at least once, giving 1 to 20 digits after the point.
        for (int d = int(random() % 20); d >= 0; --d) digits += char('0' + random() % 10);
        // Exponents run from -50 to 39, which reaches below the smallest subnormal and above the
        // largest float.
        texts.push_back(digits + "e" + std::to_string(int(random() % 90) - 50));
    }
    // The overflow edge is halfway between FLT_MAX and 2^128, near 3.40282357e38: 3.402823567e38
    // still rounds down to FLT_MAX, 3.4028236e38 does not. The two texts near 7.0e-46 lie on
    // either side of half the smallest subnormal, so one becomes zero and the other that
    // subnormal.
    for (const char* edge : {"3.4028235e38", "3.40282347E+38", "3.402823567e38", "3.4028236e38", "1e39", "-3.4028235e38",
                             "7.006492321624085e-46", "7.006492321624086e-46", "1.00000005960464477539062500000000001"})
        texts.push_back(edge);
    return texts;
}

// A text overflows only when it rounds past the largest float; one below the smallest is zero.
TEST(NumberParse, SinglesRoundOnceFromTheDecimalText) {
    const auto invariant = CultureInfo::get_InvariantCulture();
    for (const std::string& text : SingleTexts()) {
        // strtof supplies the expected bits, and an infinite result from it marks a text that must
        // raise OverflowException.
        const float reference = std::strtof(text.c_str(), nullptr);
        const bool overflows = std::isinf(reference);
        float value = -1;
        const std::string raised =
            RaisedExceptionName([&] { value = System::Single::Parse(T(text.c_str()), NumberStyles::Float, invariant); });
        EXPECT_EQ(raised, overflows ? "OverflowException" : "") << text;
        if (!overflows) {
            EXPECT_EQ(BitsOf(value), BitsOf(reference)) << text;
        }
    }
    // Fixed bit patterns that do not depend on strtof. The first text lies just above 1 + 2^-24,
    // the midpoint between 1 and the next float, so it must round up to 0x3F800001; rounded to
    // double first, it would become a tie and fall to 1.
    const struct { const char* text; uint32_t bits; } exact[] = {
        {"1.00000005960464477539062500000000001", 0x3F800001u},
        {"3.4028235e38", 0x7F7FFFFFu},
        {"3.40282347E+38", 0x7F7FFFFFu},
        {"-0", 0x80000000u},
    };
    for (const auto& c : exact) EXPECT_EQ(BitsOf(System::Single::Parse(T(c.text))), c.bits) << c.text;
}

TEST(NumberParse, TheCurrentCultureGivesTheSeparators) {
    WithLanguage([] { return "de"; }, [] {
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "de-DE");
        EXPECT_EQ(System::Double::Parse(T("1,5")), 1.5);
        // In German the comma is the decimal separator and the dot separates groups, so 1.234,5 is
        // 1234.5.
        EXPECT_EQ(System::Double::Parse(T("1.234,5")), 1234.5);
        // An explicit culture overrides the one from the device language.
        EXPECT_EQ(System::Double::Parse(T("1.5"), CultureInfo::get_InvariantCulture()), 1.5);
        float f = 0;
        // A null culture means the current one, so the comma is still the decimal separator.
        EXPECT_TRUE(System::Single::TryParse(T("2,25"), NumberStyles::Float, nullptr, f));
        EXPECT_EQ(f, 2.25f);
    });
    // Outside the callback the English separators apply again.
    EXPECT_EQ(System::Double::Parse(T("1,234.5")), 1234.5);
}

TEST(NumberParse, Int64LimitsAndFaults) {
    struct Case { const char* text; int64_t expected; const char* exception; };
    // The negative limit is one larger in magnitude than the positive, so 9223372036854775808 is
    // valid only with a minus sign. Digits beyond the range overflow, while 1.0 is a format fault
    // under the default style.
    const Case cases[] = {
        {"9223372036854775807", INT64_MAX, ""},
        {" -9223372036854775808 ", INT64_MIN, ""},
        {"+0", 0, ""},
        {"9223372036854775808", 0, "OverflowException"},
        {"-9223372036854775809", 0, "OverflowException"},
        {"99999999999999999999999", 0, "OverflowException"},
        {"1.0", 0, "FormatException"},
        {"12a", 0, "FormatException"},
        {"-", 0, "FormatException"},
        {"1 2", 0, "FormatException"},
    };
    for (const Case& c : cases) {
        int64_t value = -1;
        EXPECT_EQ(RaisedExceptionName([&] { value = System::Int64::Parse(T(c.text)); }), c.exception) << c.text;
        if (!*c.exception) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
        int64_t tried = -1;
        EXPECT_EQ(System::Int64::TryParse(T(c.text), tried), !*c.exception) << c.text;
    }
}

TEST(NumberParse, IntegersUnderWiderStyles) {
    using Orvex::Script::NumberParseResult;
    struct Case { const char* text; int64_t expected; NumberParseResult result; };
    // The exponent shifts the decimal point before the number is judged: 150e-1 is 15, but 15e-1
    // leaves 1.5, and a non-zero fraction counts as Overflow, not as a format fault. Zero stays
    // zero under a huge exponent, as in 0.0e999999.
    const Case cases[] = {
        {"1e3", 1000, NumberParseResult::Ok}, {"1,234", 1234, NumberParseResult::Ok}, {"12.000", 12, NumberParseResult::Ok},
        {"1.5", 0, NumberParseResult::Overflow}, {"15e-1", 0, NumberParseResult::Overflow}, {"150e-1", 15, NumberParseResult::Ok},
        {"0.0e999999", 0, NumberParseResult::Ok}, {"1e19", 0, NumberParseResult::Overflow}, {"(7)", -7, NumberParseResult::Ok},
        {"9e18", 9000000000000000000, NumberParseResult::Ok}, {"1e99999999", 0, NumberParseResult::Overflow},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        int64_t value = -1;
        // Widening char by char is enough because the texts in the table are ASCII.
        EXPECT_EQ(Orvex::Script::ParseInteger(std::u16string(text.begin(), text.end()), NumberStyles::Any, 64, false, value), c.result) << c.text;
        if (c.result == NumberParseResult::Ok) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }
}

TEST(NumberParse, HexadecimalUInt32) {
    EXPECT_EQ(System::UInt32::Parse(T("FFFFFFFF"), NumberStyles::HexNumber), 0xFFFFFFFFu);
    // Leading zeros do not count against the 32 bits: fourteen digits are accepted here, while
    // 100000000 below is 2^32 and overflows.
    EXPECT_EQ(System::UInt32::Parse(T(" 00000000ff00aa "), NumberStyles::HexNumber), 0xFF00AAu);
    EXPECT_EQ(System::UInt32::Parse(T("4294967295")), 4294967295u);
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T("100000000"), NumberStyles::HexNumber); }), "OverflowException");
    // HexNumber takes bare digits; the 0x prefix is a format fault.
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T("0xFF"), NumberStyles::HexNumber); }), "FormatException");
    // A well-formed number below the range, so it overflows although the type has no sign.
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T("-1")); }), "OverflowException");
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T(""), NumberStyles::HexNumber); }), "FormatException");
    // Starts at 1 so that the reset to 0 by the failed call is visible.
    uint32_t value = 1;
    EXPECT_FALSE(System::UInt32::TryParse(T("G"), NumberStyles::HexNumber, nullptr, value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(System::UInt32::TryParse(T("7fFf"), NumberStyles::HexNumber, nullptr, value));
    EXPECT_EQ(value, 0x7FFFu);
}

TEST(NumberParse, Booleans) {
    // Letter case and surrounding spaces are ignored, but only the words true and false count; 1
    // is refused.
    EXPECT_TRUE(System::Boolean::Parse(T(" true ")));
    EXPECT_FALSE(System::Boolean::Parse(T("FALSE")));
    EXPECT_EQ(RaisedExceptionName([] { System::Boolean::Parse(T("yes")); }), "FormatException");
    EXPECT_EQ(RaisedExceptionName([] { System::Boolean::Parse(T("1")); }), "FormatException");
    EXPECT_EQ(RaisedExceptionName([] { System::Boolean::Parse(Str()); }), "ArgumentNullException");
    // Starts true, since a failed TryParse has to store false.
    bool b = true;
    EXPECT_FALSE(System::Boolean::TryParse(Str(), b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(System::Boolean::TryParse(T("True"), b));
    EXPECT_TRUE(b);
}

TEST(CultureInfo, NamesFollowTheDeviceLanguage) {
    // Depends on the host language being English at this point; the bare language is completed
    // with a region, as de becomes de-DE above.
    EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "en-US");
    EXPECT_EQ(ToUtf8(CultureInfo::get_InvariantCulture()->get_Name()), "");
    WithLanguage([] { return "pt-BR"; }, [] {
        // A language that already has a region is kept as given.
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "pt-BR");
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentUICulture()->get_Name()), "pt-BR");
        EXPECT_EQ(CultureInfo::get_CurrentCulture()->GetDecimalSeparator(), u',');
    });
    WithLanguage([] { return "xx"; }, [] {
        // An unknown language keeps its own name and uses the dot as decimal separator.
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "xx");
        EXPECT_EQ(CultureInfo::get_CurrentCulture()->GetDecimalSeparator(), u'.');
    });
}

}}  // namespace ::ORVEX_FILE_ID
