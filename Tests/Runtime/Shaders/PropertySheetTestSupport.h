// Checks the property-sheet tests share.
#pragma once
#include <gtest/gtest.h>

namespace OrvexTest {

// The four floats of a stored vector or colour.
inline void ExpectFour(const float* value, float x, float y, float z, float w) {
    ASSERT_NE(value, nullptr);
    EXPECT_FLOAT_EQ(value[0], x);
    EXPECT_FLOAT_EQ(value[1], y);
    EXPECT_FLOAT_EQ(value[2], z);
    EXPECT_FLOAT_EQ(value[3], w);
}

}  // namespace OrvexTest
