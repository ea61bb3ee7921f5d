/*
 * Checks the arithmetic, cast and class-initialization rules that script code depends on by
 * calling the runtime helpers directly. Where a numeric rule ends in an exception, the call goes
 * through RaisedExceptionName and the test compares the name it gives back; the cast and
 * initializer tests deal with ScriptException themselves. The two initializer tests each keep
 * their own ScriptStaticInit, so the outcome recorded by one does not reach the other.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Random.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <cmath>
#include <limits>

namespace { namespace ORVEX_FILE_ID {

TEST(ScriptSemantics, FloatToIntConversionSaturates) {
    struct Case { double value; int32_t expected; };
    // Fractions are cut toward zero, so -1.9 gives -1, and NaN gives 0. Values past either end are
    // held there: 3e9 is above 2147483647 and gives INT32_MAX.
    const Case cases[] = {
        {1.9, 1}, {-1.9, -1}, {std::nan(""), 0}, {3e9, INT32_MAX}, {-3e9, INT32_MIN},
        {std::numeric_limits<double>::infinity(), INT32_MAX}, {-std::numeric_limits<double>::infinity(), INT32_MIN},
        {2147483647.0, INT32_MAX}, {-2147483648.0, INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptFloatToInt32(c.value), c.expected) << c.value;
    EXPECT_EQ(ScriptFloatToInt64(1e19), INT64_MAX);
}

TEST(ScriptSemantics, RoundingIsHalfToEven) {
    struct Case { double value; double rounded; };
    // Only exact ties go to the even neighbour: 2.5 gives 2, but 2.5001 gives 3. The -0.5 row is
    // compared with ==, which treats -0.0 and 0.0 as equal.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, -0.0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.0, -7}};
    for (const Case& c : cases) EXPECT_EQ(ScriptMathRound(c.value), c.rounded) << c.value;
    EXPECT_EQ(ScriptConvertToInt32(3.5), 4);
    EXPECT_EQ(ScriptConvertToInt32(-2147483648.4), INT32_MIN);
    // This tie lies between 2147483647 and 2147483648; the even one is out of range, so the
    // conversion raises instead of holding the value at the end as ScriptFloatToInt32 does.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { ScriptConvertToInt32(2147483647.5); }), "OverflowException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { ScriptConvertToInt32(std::nan("")); }), "OverflowException");
}

TEST(ScriptSemantics, IntegerDivisionRaisesLikeTheRuntime) {
    // The quotient is cut toward zero and the remainder takes the sign of the dividend: -3 * 2 +
    // -1 is -7.
    EXPECT_EQ(ScriptDivide(-7, 2), -3);
    EXPECT_EQ(ScriptRemainder(-7, 2), -1);
    EXPECT_EQ(ScriptDivide(5, -1), -5);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { ScriptDivide(1, 0); }), "DivideByZeroException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { ScriptRemainder(1, 0); }), "DivideByZeroException");
    // The true quotient, 2147483648, does not fit in 32 bits.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { ScriptDivide(INT32_MIN, -1); }), "OverflowException");
    // The shift count wraps at the width of the operand: 33 counts as 1 for 32 bits, and 65 as 1
    // for 64 bits. The right shift keeps the sign, so -8 becomes -4.
    EXPECT_EQ(ScriptShiftLeft(1, 33), 2);
    EXPECT_EQ(ScriptShiftRight(int64_t(-8), 65), -4);
}

TEST(ScriptSemantics, CastsRaiseOrAnswerNull) {
    ScriptRef<ScriptObject> text = ScriptString::FromUtf8("x");
    EXPECT_EQ(script_cast<ScriptString>(text), text);
    EXPECT_EQ(as_cast<ScriptString>(text), text);
    ScriptRef<ScriptObject> exception = CreateScriptException(kCoreLibraryImage, "System", "Exception", "m");
    EXPECT_FALSE(as_cast<ScriptString>(exception));
    EXPECT_THROW(script_cast<ScriptString>(exception), ScriptException);
    // A null reference passes the raising cast and stays null; only an object of the wrong class
    // raises.
    EXPECT_FALSE(script_cast<ScriptString>(ScriptRef<ScriptObject>()));
}

TEST(ScriptSemantics, StaticInitialisationRunsOnceAndAllowsRecursion) {
    // Static locals can be used in the lambdas without a capture.
    static ScriptStaticInit init;
    static int runs = 0, inner = 0;
    auto body = [] {
        ++runs;
        init.Run(System::Random::StaticClass(), [] { ++inner; });   // a recursive first use on the same thread does not run again
    };
    init.Run(System::Random::StaticClass(), body);
    init.Run(System::Random::StaticClass(), body);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(inner, 0);
}

// An initializer that raised has left its class half made: it never runs again (a second run redid
// what the first did before it raised, twice over), and every use raises TypeInitializationException,
// the first with what the initializer raised inside it.
TEST(ScriptSemantics, AStaticInitialiserThatRaisedNeverRunsAgain) {
    static ScriptStaticInit init;
    static int runs = 0;
    auto body = [] {
        ++runs;
        RaiseSystemException("InvalidOperationException", "half made");
    };
    ScriptRef<System::Exception> first, second;
    try {
        init.Run(System::Random::StaticClass(), body);
    } catch (const ScriptException& e) {
        first = e.GetException();
    }
    try {
        init.Run(System::Random::StaticClass(), body);
    } catch (const ScriptException& e) {
        second = e.GetException();
    }
    EXPECT_EQ(runs, 1);
    // Both stay null if Run did not raise, so the test must stop here before it reads through
    // them.
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->GetClass()->name, "TypeInitializationException");
    ASSERT_TRUE(first->innerException);
    EXPECT_EQ(first->innerException->GetClass()->name, "InvalidOperationException");
    EXPECT_EQ(ToUtf8(first->innerException->message), "half made");
    EXPECT_EQ(second->GetClass()->name, "TypeInitializationException");
    EXPECT_FALSE(second->innerException);
    // Both name the class whose initializer failed.
    EXPECT_EQ(ToUtf8(first->message), "The type initializer for 'System.Random' threw an exception.");
    EXPECT_EQ(ToUtf8(second->message), ToUtf8(first->message));
}

}}  // namespace ::ORVEX_FILE_ID
