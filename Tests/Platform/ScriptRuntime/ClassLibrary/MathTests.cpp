/*
 * Checks the corner cases of the script Math functions: NaN, infinities, signed zero, the smallest
 * integer and ties in rounding. Results are compared directly, and refused arguments by the name
 * of the exception raised.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Math.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

namespace M = System::Math;
using OrvexTest::RaisedExceptionName;

TEST(Math, SignRefusesNaN) {
    EXPECT_EQ(M::Sign(-0.5), -1);
    EXPECT_EQ(M::Sign(0.0), 0);
    EXPECT_EQ(M::Sign(-0.0f), 0);
    EXPECT_EQ(M::Sign(INFINITY), 1);
    EXPECT_EQ(M::Sign(int32_t(-7)), -1);
    // NaN is neither negative, zero nor positive, so there is no result to return.
    EXPECT_EQ(RaisedExceptionName([] { M::Sign(std::nan("")); }), "ArithmeticException");
    EXPECT_EQ(RaisedExceptionName([] { M::Sign(std::nanf("")); }), "ArithmeticException");
}

TEST(Math, MaxAndMinPropagateNaN) {
    // NaN is tried in both positions because comparisons with it are false: a plain a > b ? a : b
    // would return 1 for Max(NaN, 1).
    EXPECT_TRUE(std::isnan(M::Max(std::nan(""), 1.0)));
    EXPECT_TRUE(std::isnan(M::Max(1.0, std::nan(""))));
    EXPECT_TRUE(std::isnan(M::Min(std::nanf(""), 1.0f)));
    EXPECT_TRUE(std::isnan(M::Min(1.0f, std::nanf(""))));
    EXPECT_EQ(M::Max(2.0, -HUGE_VAL), 2.0);
    EXPECT_EQ(M::Min(3, -4), -4);
    // The positive counterpart, 2147483648, is one more than an int32_t can hold.
    EXPECT_EQ(RaisedExceptionName([] { M::Abs(INT32_MIN); }), "OverflowException");
    EXPECT_EQ(M::Abs(-5), 5);
}

TEST(Math, RoundsHalfToEven) {
    struct Case { double value; int digits; double expected; };
    // A digits value of -1 selects the overload without that argument. Ties go to the even
    // neighbour: 2.5 gives 2, -3.5 gives -4, and 1.25 to one digit gives 1.2.
    const Case cases[] = {
        {0.5, -1, 0}, {1.5, -1, 2}, {2.5, -1, 2}, {-2.5, -1, -2}, {-3.5, -1, -4}, {2.4999, -1, 2},
        {1.25, 1, 1.2}, {1.35, 1, 1.4}, {-1.25, 1, -1.2}, {3.14159, 2, 3.14}, {2.5, 0, 2},
        {1e17 + 0.0, 3, 1e17}, {123.456, 15, 123.456},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.digits < 0 ? M::Round(c.value) : M::Round(c.value, c.digits), c.expected) << c.value << " " << c.digits;
    EXPECT_TRUE(std::isnan(M::Round(std::nan(""), 2)));
    // The values just outside the accepted range; 0 and 15 are used in the table above.
    for (int digits : {-1, 16})
        EXPECT_EQ(RaisedExceptionName([digits] { M::Round(1.0, digits); }), "ArgumentOutOfRangeException") << digits;
}

TEST(Math, IEEERemainderRoundsTheQuotientToEven) {
    struct Case { double x, y, expected; };
    // The quotient is rounded to the nearest integer, ties to even, before subtracting. 3 / 2 =
    // 1.5 rounds to 2 and leaves 3 - 4 = -1; 5 / 2 = 2.5 also rounds to 2 and leaves 1.
    const Case cases[] = {{3, 2, -1}, {5, 2, 1}, {10, 3, 1}, {11, 3, -1}, {-3, 2, 1}, {4, 2, 0}, {1, INFINITY, 1}};
    for (const Case& c : cases) EXPECT_EQ(M::IEEERemainder(c.x, c.y), c.expected) << c.x << " " << c.y;
    EXPECT_TRUE(std::isnan(M::IEEERemainder(1, 0)));
    EXPECT_TRUE(std::isnan(M::IEEERemainder(INFINITY, 2)));
}

}}  // namespace ::ORVEX_FILE_ID
