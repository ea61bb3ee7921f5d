#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::RaisedExceptionName;
using System::Globalization::CultureInfo;
using System::Globalization::NumberStyles;
using Str = ScriptRef<ScriptString>;
Str T(const char* text) { return text ? ScriptString::FromUtf8(text) : Str(); }

// Runs a body with the device language set, then restores the default.
template <class Body> void WithLanguage(const char* (*language)(), Body&& body) {
    ScriptHost host{};
    host.language = language;
    SetScriptHost(host);
    body();
    host.language = [] { return "en"; };
    SetScriptHost(host);
}

TEST(NumberParse, FloatingPointTextsAndTheirFaults) {
    struct Case { const char* text; NumberStyles styles; double expected; const char* exception; };
    const double kNaN = std::nan("");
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
        if (raised.empty() && std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(value)) << c.text;
        } else if (raised.empty()) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
        double tried = -1;
        EXPECT_EQ(System::Double::TryParse(T(c.text), c.styles, invariant, tried), raised.empty()) << c.text;
        if (!raised.empty()) {
            EXPECT_EQ(tried, 0) << c.text;
        }
    }
    EXPECT_EQ(RaisedExceptionName([] { System::Double::Parse(Str()); }), "ArgumentNullException");
    EXPECT_EQ(RaisedExceptionName([] { System::Double::Parse(T("1"), NumberStyles::HexNumber, nullptr); }), "ArgumentException");
}

TEST(NumberParse, SingleOverflowsPastTheLargestFloat) {
    EXPECT_EQ(RaisedExceptionName([] { System::Single::Parse(T("1e39")); }), "OverflowException");
    EXPECT_EQ(RaisedExceptionName([] { System::Single::Parse(T("-3.5e38")); }), "OverflowException");
    EXPECT_EQ(System::Single::Parse(T("3.4028234e38")), FLT_MAX);
    EXPECT_EQ(System::Single::Parse(T("0.1")), 0.1f);
    float f = 1;
    EXPECT_FALSE(System::Single::TryParse(T("1e39"), f));
    EXPECT_EQ(f, 0);
    EXPECT_TRUE(System::Single::TryParse(T("  7.25  "), f));
    EXPECT_EQ(f, 7.25f);
}

TEST(NumberParse, TheCurrentCultureGivesTheSeparators) {
    WithLanguage([] { return "de"; }, [] {
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "de-DE");
        EXPECT_EQ(System::Double::Parse(T("1,5")), 1.5);
        EXPECT_EQ(System::Double::Parse(T("1.234,5")), 1234.5);
        EXPECT_EQ(System::Double::Parse(T("1.5"), CultureInfo::get_InvariantCulture()), 1.5);
        float f = 0;
        EXPECT_TRUE(System::Single::TryParse(T("2,25"), NumberStyles::Float, nullptr, f));
        EXPECT_EQ(f, 2.25f);
    });
    EXPECT_EQ(System::Double::Parse(T("1,234.5")), 1234.5);
}

TEST(NumberParse, Int64LimitsAndFaults) {
    struct Case { const char* text; int64_t expected; const char* exception; };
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
    const Case cases[] = {
        {"1e3", 1000, NumberParseResult::Ok}, {"1,234", 1234, NumberParseResult::Ok}, {"12.000", 12, NumberParseResult::Ok},
        {"1.5", 0, NumberParseResult::Overflow}, {"15e-1", 0, NumberParseResult::Overflow}, {"150e-1", 15, NumberParseResult::Ok},
        {"0.0e999999", 0, NumberParseResult::Ok}, {"1e19", 0, NumberParseResult::Overflow}, {"(7)", -7, NumberParseResult::Ok},
        {"9e18", 9000000000000000000, NumberParseResult::Ok}, {"1e99999999", 0, NumberParseResult::Overflow},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        int64_t value = -1;
        EXPECT_EQ(Orvex::Script::ParseInteger(std::u16string(text.begin(), text.end()), NumberStyles::Any, 64, false, value), c.result) << c.text;
        if (c.result == NumberParseResult::Ok) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }
}

TEST(NumberParse, HexadecimalUInt32) {
    EXPECT_EQ(System::UInt32::Parse(T("FFFFFFFF"), NumberStyles::HexNumber), 0xFFFFFFFFu);
    EXPECT_EQ(System::UInt32::Parse(T(" 00000000ff00aa "), NumberStyles::HexNumber), 0xFF00AAu);
    EXPECT_EQ(System::UInt32::Parse(T("4294967295")), 4294967295u);
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T("100000000"), NumberStyles::HexNumber); }), "OverflowException");
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T("0xFF"), NumberStyles::HexNumber); }), "FormatException");
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T("-1")); }), "OverflowException");
    EXPECT_EQ(RaisedExceptionName([] { System::UInt32::Parse(T(""), NumberStyles::HexNumber); }), "FormatException");
    uint32_t value = 1;
    EXPECT_FALSE(System::UInt32::TryParse(T("G"), NumberStyles::HexNumber, nullptr, value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(System::UInt32::TryParse(T("7fFf"), NumberStyles::HexNumber, nullptr, value));
    EXPECT_EQ(value, 0x7FFFu);
}

TEST(NumberParse, Booleans) {
    EXPECT_TRUE(System::Boolean::Parse(T(" true ")));
    EXPECT_FALSE(System::Boolean::Parse(T("FALSE")));
    EXPECT_EQ(RaisedExceptionName([] { System::Boolean::Parse(T("yes")); }), "FormatException");
    EXPECT_EQ(RaisedExceptionName([] { System::Boolean::Parse(T("1")); }), "FormatException");
    EXPECT_EQ(RaisedExceptionName([] { System::Boolean::Parse(Str()); }), "ArgumentNullException");
    bool b = true;
    EXPECT_FALSE(System::Boolean::TryParse(Str(), b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(System::Boolean::TryParse(T("True"), b));
    EXPECT_TRUE(b);
}

TEST(CultureInfo, NamesFollowTheDeviceLanguage) {
    EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "en-US");
    EXPECT_EQ(ToUtf8(CultureInfo::get_InvariantCulture()->get_Name()), "");
    WithLanguage([] { return "pt-BR"; }, [] {
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "pt-BR");
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentUICulture()->get_Name()), "pt-BR");
        EXPECT_EQ(CultureInfo::get_CurrentCulture()->GetDecimalSeparator(), u',');
    });
    WithLanguage([] { return "xx"; }, [] {
        EXPECT_EQ(ToUtf8(CultureInfo::get_CurrentCulture()->get_Name()), "xx");
        EXPECT_EQ(CultureInfo::get_CurrentCulture()->GetDecimalSeparator(), u'.');
    });
}

}}  // namespace ::ORVEX_FILE_ID
