/*
 * Checks that Decimal is a script value type of its own, and how it is built from doubles and
 * integers, printed and converted back. Values are boxed with Box first, because formatting and
 * Convert take script objects.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Platform/ScriptRuntime/ClassLibrary/Decimal.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

using System::Decimal;

ScriptRef<ScriptObject> Box(const Decimal& d) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Decimal>(), &d); }

TEST(Decimal, IsItsOwnValueTypeForTypeTests) {
    ScriptClass* k = Orvex::Script::ClassOfType<Decimal>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetFullName(), "System.Decimal");
    EXPECT_TRUE(k->isValueType);
    const ScriptRef<ScriptObject> boxed = Box(Decimal::FromInt64(3));
    EXPECT_EQ(boxed->GetClass(), k);
    // Sharing the class of double would make a script type test mistake one for the other.
    EXPECT_NE(boxed->GetClass(), Orvex::Script::GetPrimitiveClass(ScriptKind::R8));
}

TEST(Decimal, PlainTextAndConversions) {
    struct Case { double value; const char* text; };
    // A double keeps 15 significant digits on the way in, so a third ends after fifteen 3s and
    // 123456789012345678 becomes 123456789012346000. Large and small values print without an
    // exponent.
    const Case cases[] = {{1.5, "1.5"}, {-12.25, "-12.25"}, {0.1, "0.1"}, {1.0 / 3.0, "0.333333333333333"}, {1e20, "100000000000000000000"},
                          {0.0001, "0.0001"}, {0, "0"}, {123456789012345678.0, "123456789012346000"}};
    for (const Case& c : cases) {
        const Decimal d = Decimal::FromDouble(c.value);
        EXPECT_EQ(FormatScriptValue(Box(d).Object(), ""), c.text) << c.value;
        // The tolerance is relative, as rounding to 15 digits loses up to about 5e-15 of the
        // value. For 0 it is zero, so that row must match exactly.
        EXPECT_NEAR(System::Convert::ToDouble(Box(d)), c.value, std::fabs(c.value) * 1e-14) << c.value;
    }
    // Integers skip the 15-digit rounding, so 19 digits survive.
    EXPECT_EQ(Decimal::FromInt64(INT64_MIN).ToText(), "-9223372036854775808");
    // Halves go to the even neighbour, as they do for doubles.
    EXPECT_EQ(System::Convert::ToInt32(Box(Decimal::FromDouble(2.5))), 2);
    // The largest decimal is about 7.9e28, so 1e29 doesn't fit.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { Decimal::FromDouble(1e29); }), "OverflowException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { Decimal::FromDouble(std::nan("")); }), "OverflowException");
}

}}  // namespace ::ORVEX_FILE_ID
