/*
 * Checks the exact text that the script number types and the composite formatter produce, from
 * default conversions to custom formats with sections. Most cases compare UTF-8 text, so a change
 * in rounding, digit count or exponent style shows up as a string difference. The section cases
 * run through a table whose failure message prints the value and the format.
 */
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;
// BoxValue takes a pointer to the value, so the boxed 1 needs an object with an address.
const int32_t kOne = 1;
Str T(const char* text) { return text ? ScriptString::FromUtf8(text) : Str(); }

TEST(NumberText, DefaultAndFormattedTexts) {
    EXPECT_EQ(ToUtf8(System::Single::ToString(1.5f)), "1.5");
    EXPECT_EQ(ToUtf8(System::Single::ToString(0.1f)), "0.1");
    // Single text keeps seven significant digits, so this eight-digit value is rounded and written
    // with an exponent.
    EXPECT_EQ(ToUtf8(System::Single::ToString(16777216.0f)), "1.677722E+07");
    // The sum is slightly above 0.3 as a double; the default text rounds that tail away.
    EXPECT_EQ(ToUtf8(System::Double::ToString(0.1 + 0.2)), "0.3");
    EXPECT_EQ(ToUtf8(System::Double::ToString(-1e-7)), "-1E-07");
    // A tie rounds away from zero: 2.5 gives 3, where rounding to even would give 2.
    EXPECT_EQ(ToUtf8(System::Double::ToString(2.5, T("F0"))), "3");
    EXPECT_EQ(ToUtf8(System::Int32::ToString(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(ToUtf8(System::Int32::ToString(255, T("X4"))), "00FF");
    EXPECT_EQ(ToUtf8(System::Int64::ToString(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(ToUtf8(System::UInt32::ToString(4294967295u)), "4294967295");
    EXPECT_EQ(ToUtf8(System::UInt32::ToString(4294967295u, T("x"))), "ffffffff");
    EXPECT_EQ(ToUtf8(System::Boolean::ToString(true)), "True");
    EXPECT_EQ(ToUtf8(System::Boolean::ToString(false)), "False");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { System::Int32::ToString(1, T("Q")); }), "FormatException");
}

TEST(NumberText, SectionFormatsPickByTheSign) {
    struct Case { double value; const char* format; const char* expected; };
    const Case cases[] = {
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0)", "0"},
        {0, "0.0;-0.0;'zero'", "zero"},
        {-1.25, "0.0;-0.0;'zero'", "-1.3"},
        {0.01, "0.0;-0.0;'zero'", "zero"},       // rounds to zero, so the zero section
        {-3, "+0;;z", "-+3"},                     // an empty negative section takes the first with the sign
        {7, "'a;b'0;x", "a;b7"},                  // a quoted ';' separates nothing
        {-7, "\\;0;x0", "x7"},
        {1234.5, "#,##0.00;(#,##0.00)", "1,234.50"},
        {-1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDouble(c.value, c.format), c.expected) << c.value << " " << c.format;
    EXPECT_EQ(ToUtf8(System::Int32::ToString(-42, T("0;minus 0"))), "minus 42");
    // The semicolon belongs to the item's own format, so section choice must also work inside a
    // composite string.
    EXPECT_EQ(System::String::FormatUtf8("{0:#;#}", {Orvex::Script::BoxValue(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), &kOne)}), "1");
    EXPECT_EQ(ToUtf8(System::Single::ToString(0.0f, T("0;-0;'none'"))), "none");
}

}}  // namespace ::ORVEX_FILE_ID
