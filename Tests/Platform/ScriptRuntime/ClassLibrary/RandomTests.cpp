/*
 * Pins the script random generator to known numbers for a fixed seed and checks the limits of its
 * range calls. Each test builds its own generators, because every draw advances the sequence.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Random.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

namespace { namespace ORVEX_FILE_ID {

TEST(Random, ASeedGivesTheRuntimesSequence) {
    auto random = New<System::Random>(0);
    EXPECT_EQ(random->Next(), 1559595546);
    EXPECT_EQ(random->Next(), 1755192844);
    EXPECT_EQ(random->Next(), 1649316166);
    auto again = New<System::Random>(0);
    again->Next();
    // The first draw was discarded, so this uses the second sample, 1755192844, scaled by the
    // largest Int32.
    const double d = again->NextDouble();
    EXPECT_DOUBLE_EQ(d, 1755192844 / 2147483647.0);
}

TEST(Random, RangesStayInsideTheirBounds) {
    auto random = New<System::Random>(12345);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = random->Next(-5, 5);
        EXPECT_GE(v, -5);
        EXPECT_LT(v, 5);
        EXPECT_LT(random->Next(3), 3);
    }
    // An empty range returns its lower bound instead of raising.
    EXPECT_EQ(random->Next(7, 7), 7);
    EXPECT_EQ(random->Next(7, 8), 7);
    auto extreme = New<System::Random>(INT32_MIN);
    // The width of this range, 4294967295, does not fit in an Int32; only completion of the call
    // is checked.
    const int32_t wide = extreme->Next(INT32_MIN, INT32_MAX);
    (void)wide;
    EXPECT_THROW(random->Next(-1), ScriptException);
    EXPECT_THROW(random->Next(2, 1), ScriptException);
}

}}  // namespace ::ORVEX_FILE_ID
