/*
 * Runs one table of texts through both Int32::Parse and Int32::TryParse, so that the two cannot
 * disagree about which texts are valid. Parse reports a fault by the class name of the exception
 * it raises, TryParse by returning false and storing 0. Null text is checked apart from the table.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

#include <gtest/gtest.h>

#include <string>

namespace { namespace ORVEX_FILE_ID {

TEST(Int32Parse, ParsesDecimalTextAndRaisesTheRuntimesExceptions) {
    // An empty raised means the text must parse. For a faulty text, value is 0, which is what
    // TryParse has to leave behind.
    struct Case { const char* text; int32_t value; const char* raised; };
    const Case cases[] = {
        {"42", 42, ""},
        {"  -17\t\n", -17, ""},
        {"+8", 8, ""},
        {"007", 7, ""},
        {"-0", 0, ""},
        {"2147483647", 2147483647, ""},
        {"-2147483648", INT32_MIN, ""},
        {"2147483648", 0, "OverflowException"},
        {"-2147483649", 0, "OverflowException"},
        {"99999999999999999999999", 0, "OverflowException"},
        {"", 0, "FormatException"},
        {"   ", 0, "FormatException"},
        {"-", 0, "FormatException"},
        {"+-1", 0, "FormatException"},
        {"1 2", 0, "FormatException"},
        {"1.5", 0, "FormatException"},
        {"0x10", 0, "FormatException"},
        {"1,000", 0, "FormatException"},
        {"\xEF\xBC\x91", 0, "FormatException"},   // a full-width digit
    };
    for (const Case& c : cases) {
        const ScriptRef<ScriptString> text = ScriptString::FromUtf8(c.text);
        std::string raised;
        // No row expects -1, so a result that was never stored shows up.
        int32_t parsed = -1;
        try {
            parsed = System::Int32::Parse(text);
        } catch (const ScriptException& e) {
            raised = e.GetException()->GetClass()->name;
        }
        EXPECT_EQ(raised, c.raised) << c.text;
        if (raised.empty()) {
            EXPECT_EQ(parsed, c.value) << c.text;
        }
        int32_t tried = -1;
        EXPECT_EQ(System::Int32::TryParse(text, tried), raised.empty()) << c.text;
        EXPECT_EQ(tried, c.value) << c.text;
    }
    int32_t tried = -1;
    EXPECT_FALSE(System::Int32::TryParse(nullptr, tried));
    EXPECT_EQ(tried, 0);
    try {
        System::Int32::Parse(nullptr);
        // Records a failure if Parse returns normally; without it the test would pass when nothing
        // was raised.
        ADD_FAILURE() << "null text parsed";
    } catch (const ScriptException& e) {
        EXPECT_EQ(std::string(e.GetException()->GetClass()->name), "ArgumentNullException");
    }
}

}}  // namespace ::ORVEX_FILE_ID
