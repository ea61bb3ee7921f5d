/*
 * Checks how numbers become text, from FormatSingle, FormatDouble and FormatInteger up to the
 * composite formatter that fills "{index,width:format}" places from boxed arguments. Tables pair a
 * value and a format with the exact text expected. Further tests cover percentages beyond the
 * range of a double, boxed native addresses, and texts that Parse must read back to the same bits.
 * The last ones cover malformed composite formats and arguments given as a managed array.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

// T decides the boxed class and with it the formatting rules: a float shows up to 7 digits by
// default, a double up to 15.
template <class T> ScriptRef<ScriptObject> BoxOf(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

// The value is kept as a double for both kinds. When single is set it is narrowed to float and
// goes through FormatSingle; 0.1f widened to double narrows back to the same float.
struct NumberCase { double value; bool single; const char* format; const char* expected; };

TEST(StringFormat, FloatingPointFormatsFollowTheInvariantCulture) {
    // Default text turns scientific when the exponent reaches the digit count or falls to -5:
    // 0.0001 stays plain, 0.00001 gives "1E-05", and 1e15 as a double gives "1E+15". Halves round
    // away from zero, so 2.5 with F0 is "3". A value that rounds to zero loses its minus, as
    // -0.001 with F2 does. The float nearest 1.005 lies slightly below it, but rounding to 7
    // digits first gives 1.005000, and then 1.01.
    const NumberCase cases[] = {
        {1.0, true, "", "1"},
        {0.1, true, "", "0.1"},
        {1.0 / 3.0, true, "", "0.3333333"},
        {1.0 / 3.0, false, "", "0.333333333333333"},
        {123456789.0, true, "", "1.234568E+08"},
        {0.0001, false, "", "0.0001"},
        {0.00001, false, "", "1E-05"},
        {-2.5, true, "", "-2.5"},
        {1e15, false, "", "1E+15"},
        {3.14159, false, "F2", "3.14"},
        {2.5, false, "F0", "3"},
        {-0.001, false, "F2", "0.00"},
        {1234567.891, false, "N", "1,234,567.89"},
        {-1234.5, false, "N1", "-1,234.5"},
        {0.5, false, "P", "50.00 %"},
        {0.1234, false, "P1", "12.3 %"},
        {1234.5, false, "E", "1.234500E+003"},
        {0.00012, false, "e2", "1.20e-004"},
        {1.5, false, "G3", "1.5"},
        {0.1f, true, "R", "0.1"},
        {std::nan(""), false, "", "NaN"},
        {-INFINITY, true, "F2", "-Infinity"},
        {3.14159, false, "0.00", "3.14"},
        {3.1, false, "0.##", "3.1"},
        {1234567.0, false, "#,##0", "1,234,567"},
        {0.25, false, "0%", "25%"},
        {7.0, false, "000", "007"},
        {-7.5, false, "'x'0.0", "-x7.5"},
        // A custom format of a value with no digits gives its symbol; '%' never overflows the value.
        {std::nan(""), false, "0.00", "NaN"},
        {INFINITY, true, "#,##0", "Infinity"},
        {-INFINITY, false, "0;(0);zero", "-Infinity"},
        {0.07, false, "0%", "7%"},
        // A float's custom format rounds the same 7 digits its standard ones do.
        {1.005, true, "F2", "1.01"},
        {1.005, true, "0.00", "1.01"},
        {0.3, true, "0.000000000", "0.300000000"},
    };
    for (const NumberCase& c : cases) {
        const std::string text = c.single ? FormatSingle(static_cast<float>(c.value), c.format) : FormatDouble(c.value, c.format);
        EXPECT_EQ(text, c.expected) << c.value << " with \"" << c.format << "\"";
    }
    // Two percent signs scale by 10000, so 1e305 becomes 1e309, past the largest double. The text
    // is still 1 and 309 zeros, followed by both signs.
    EXPECT_EQ(FormatDouble(1e305, "0%%"), "1" + std::string(309, '0') + "%%");
}

// The percent format moves the digits, as '%' does: a double a hundredth of whose range is
// passed has its digits, where scaling it gave infinity and no digits to place.
TEST(StringFormat, APercentOfTheLargestDoublesHasItsDigits) {
    std::string grouped;
    // DBL_MAX has 309 digits, and a percentage adds two, making 311. The first 15 are significant
    // and the other 296 are zeros.
    const std::string digits = "179769313486232" + std::string(311 - 15, '0');
    // A comma goes before a digit when the number of digits left is a multiple of 3, and i keeps
    // one from leading the text. With 311 digits the first group is "17", then ",976".
    for (size_t i = 0; i < digits.size(); ++i) grouped += (i && (digits.size() - i) % 3 == 0 ? "," : "") + digits.substr(i, 1);
    EXPECT_EQ(FormatDouble(DBL_MAX, "P"), grouped + ".00 %");
    EXPECT_EQ(FormatDouble(-DBL_MAX, "P0"), "-" + grouped + " %");
    std::string thousands;
    // 1e307 as a percentage is 1e309: a 1 and 309 zeros, which make 103 groups of three.
    for (int i = 0; i < 103; ++i) thousands += ",000";
    EXPECT_EQ(System::String::FormatUtf8("{0:p1}", {BoxOf<double>(1e307)}), "1" + thousands + ".0 %");
}

// A boxed native address formats and prints as its number, never as its class's name.
TEST(StringFormat, ABoxedIntPtrIsItsNumber) {
    struct Case { intptr_t value; const char* format; const char* expected; };
    const Case cases[] = {
        {0, "{0}", "0"}, {4096, "{0}", "4096"}, {-1, "{0}", "-1"}, {255, "{0:X}", "FF"},
        {-1, "{0:X}", "FFFFFFFFFFFFFFFF"}, {0x7fffffffffffffff, "{0}", "9223372036854775807"},
    };
    for (const Case& c : cases) {
        // The static type void* is what makes BoxOf choose the IntPtr class; boxing the intptr_t
        // itself would pick an integer class.
        void* address = reinterpret_cast<void*>(c.value);
        const ScriptRef<ScriptObject> boxed = BoxOf(address);
        ASSERT_EQ(boxed->GetClass()->kind, ScriptKind::IntPtr);
        EXPECT_EQ(System::String::FormatUtf8(c.format, {boxed}), c.expected) << c.value << " " << c.format;
        // ScriptToString takes no format, so its text can be compared just for the plain "{0}"
        // rows.
        if (std::string(c.format) == "{0}") {
            EXPECT_EQ(ToUtf8(ScriptToString(boxed.Get())), c.expected) << c.value;
        }
    }
}

TEST(StringFormat, IntegerFormats) {
    // bits is the width that hex output of a negative value uses: -1 gives "FF" at 8 bits and
    // "FFFFFFFF" at 32.
    struct Case { int64_t value; int bits; const char* format; const char* expected; };
    // D5 counts digits without the sign, so -42 is "-00042". Going through a double would lose the
    // last digits of INT64_MAX. In a sectioned format the second section takes negatives and drops
    // the minus, and the third takes zero: "0;(0)" turns -3 into "(3)".
    const Case cases[] = {
        {42, 32, "", "42"}, {-42, 32, "D5", "-00042"}, {255, 32, "X", "FF"}, {255, 32, "x4", "00ff"},
        {-1, 32, "X", "FFFFFFFF"}, {-1, 8, "X", "FF"}, {1234567, 32, "N0", "1,234,567"}, {5, 32, "F1", "5.0"},
        {12, 32, "000", "012"},
        // Every digit stays, whatever the format.
        {INT64_MAX, 64, "N0", "9,223,372,036,854,775,807"}, {INT64_MIN, 64, "N0", "-9,223,372,036,854,775,808"},
        {INT64_MAX, 64, "F2", "9223372036854775807.00"}, {INT64_MIN, 64, "P0", "-922,337,203,685,477,580,800 %"},
        {INT64_MAX, 64, "E18", "9.223372036854775807E+018"}, {INT64_MAX, 64, "E2", "9.22E+018"},
        {INT64_MAX, 64, "G19", "9223372036854775807"}, {123456, 32, "G3", "1.23E+05"}, {0, 32, "P1", "0.0 %"},
        {INT64_MAX, 64, "#,##0", "9,223,372,036,854,775,807"}, {INT64_MIN, 64, "0;(0)", "(9223372036854775808)"},
        {INT64_MIN + 1, 64, "0.0", "-9223372036854775807.0"}, {0, 32, "0;(0);zero", "zero"}, {-3, 32, "0;(0)", "(3)"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatInteger(c.value, c.format, c.bits), c.expected) << c.value << " " << c.format;
    // The last argument reads the 64 bits as unsigned. The cast value is -1 as a signed number,
    // and without the flag it would print with a minus.
    EXPECT_EQ(FormatInteger(int64_t(UINT64_MAX), "N0", 64, true), "18,446,744,073,709,551,615");
    EXPECT_EQ(FormatInteger(int64_t(UINT64_MAX), "0", 64, true), "18446744073709551615");
}

// The round-trip text of every double and float reads back to the same bits, the sign of zero
// included; the default text of a negative zero stays "0".
TEST(StringFormat, RoundTripTextsReadBackToTheSameBits) {
    // The largest float needs 9 digits here, since its usual 7 would read back as a different
    // number.
    const NumberCase cases[] = {
        {-0.0, false, "R", "-0"}, {-0.0, true, "R", "-0"}, {0.0, false, "R", "0"}, {-0.0, false, "", "0"},
        {-0.0, true, "", "0"}, {double(FLT_MAX), true, "R", "3.40282347E+38"}, {0.1, false, "R", "0.1"},
    };
    for (const NumberCase& c : cases) {
        const std::string text = c.single ? FormatSingle(static_cast<float>(c.value), c.format) : FormatDouble(c.value, c.format);
        EXPECT_EQ(text, c.expected) << c.value << " with \"" << c.format << "\"";
    }
    // A fixed seed gives the same sequence on each run, so a failing value can be reproduced.
    std::mt19937_64 random(20261228);
    // Negative zero, the largest finite value and the ends of the subnormal range are listed by
    // hand, because random bits would hardly ever hit them.
    std::vector<uint64_t> doubles = {0x8000000000000000ull, 0x7FEFFFFFFFFFFFFFull, 0x0000000000000001ull, 0x000FFFFFFFFFFFFFull};
    std::vector<uint32_t> singles = {0x80000000u, 0x7F7FFFFFu, 0x00000001u, 0x007FFFFFu, 0xFF7FFFFFu};
    for (int i = 0; i < 2000; ++i) {
        // Random bit patterns spread over the whole exponent range, which random values from an
        // interval would not.
        doubles.push_back(random());
        singles.push_back(uint32_t(random()));
    }
    for (uint64_t bits : doubles) {
        double value;
        std::memcpy(&value, &bits, sizeof(value));
        // Infinities and NaNs are skipped; the text "NaN" cannot carry the many bit patterns a NaN
        // may have.
        if (!std::isfinite(value)) continue;
        const std::string text = FormatDouble(value, "R");
        const double back = System::Double::Parse(ScriptString::FromUtf8(text));
        uint64_t backBits;
        std::memcpy(&backBits, &back, sizeof(backBits));
        // Bits are compared because == would accept 0.0 for -0.0.
        EXPECT_EQ(backBits, bits) << text;
    }
    for (uint32_t bits : singles) {
        float value;
        std::memcpy(&value, &bits, sizeof(value));
        if (!std::isfinite(value)) continue;
        const std::string text = FormatSingle(value, "R");
        const float back = System::Single::Parse(ScriptString::FromUtf8(text));
        uint32_t backBits;
        std::memcpy(&backBits, &back, sizeof(backBits));
        EXPECT_EQ(backBits, bits) << text;
    }
}

TEST(StringFormat, CompositeFormattingPlacesAlignsAndEscapes) {
    struct Case { const char* format; const char* expected; };
    const std::vector<ScriptRef<ScriptObject>> args = {BoxOf<int32_t>(7), BoxOf<float>(1.5f), ScriptString::FromUtf8("ab"),
                                                       nullptr, BoxOf<bool>(true)};
    // A positive width aligns right and a negative one left. The format applies before the
    // padding: 7 with "{0,5:D3}" becomes "007", then "  007". In "{{{0}}}" the outer pairs are
    // escaped braces around the value. A space after the index is accepted, while one before it is
    // refused in the next test.
    const Case cases[] = {
        {"{0} and {1}", "7 and 1.5"}, {"[{2,4}]", "[  ab]"}, {"[{2,-4}]", "[ab  ]"}, {"{1:F3}", "1.500"},
        {"{0,5:D3}", "  007"}, {"{{{0}}}", "{7}"}, {"null:{3}.", "null:."}, {"{4}", "True"}, {"{0 ,3}", "  7"},
    };
    for (const Case& c : cases) EXPECT_EQ(System::String::FormatUtf8(c.format, args), c.expected) << c.format;
}

TEST(StringFormat, MalformedFormatsRaiseFormatException) {
    // With one argument, "{1}" is well formed but names an argument that is not there, and that
    // raises the same exception.
    const std::vector<ScriptRef<ScriptObject>> args = {BoxOf<int32_t>(1)};
    for (const char* format : {"{1}", "{", "}", "{a}", "{0", "{0,}", "{0:D", "{0:Q}", "{ 0}"}) {
        try {
            System::String::FormatUtf8(format, args);
            // Reached when the call returns normally, so a format wrongly accepted fails the test.
            ADD_FAILURE() << format;
        } catch (const ScriptException& e) {
            EXPECT_EQ(e.GetException()->GetClass()->name, "FormatException") << format;
        }
    }
}

TEST(StringFormat, FormatsAManagedArgumentArray) {
    ScriptRef<ScriptArray> args = ScriptArray::Create(ScriptObject::StaticClass(), 2);
    args->SetReference(0, BoxOf<double>(0.5));
    args->SetReference(1, ScriptString::FromUtf8("x"));
    // The places are in reverse order to show that the index, not the position in the text,
    // selects the element.
    EXPECT_EQ(ToUtf8(System::String::Format(ScriptString::FromUtf8("{1}={0}"), args)), "x=0.5");
}

}}  // namespace ::ORVEX_FILE_ID
