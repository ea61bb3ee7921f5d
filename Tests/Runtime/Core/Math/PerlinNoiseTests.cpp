/*
 * Checks PerlinNoise2D against known values, for mirror symmetry, and for bounded results over a
 * long diagonal sweep.
 */
#include "Runtime/Core/Math/PerlinNoise.h"

#include <gtest/gtest.h>

namespace { namespace ORVEX_FILE_ID {

struct NoiseCase {
    float x, y;
    float expected;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(PerlinNoiseTest, KnownValuesAndMirrorSymmetry) {
    // Whole-number coordinates give 0, and flipping the sign of x or y leaves the value unchanged.
    const NoiseCase cases[] = {
        {10.0f, 0.0f, 0.0f},     {3.0f, 7.0f, 0.0f},          {0.5f, 0.5f, -0.25f},
        {1.25f, 3.75f, -0.20895767f}, {-1.25f, 3.75f, -0.20895767f}, {1.25f, -3.75f, -0.20895767f},
    };
    for (const NoiseCase& c : cases) EXPECT_NEAR(PerlinNoise2D(c.x, c.y), c.expected, 1e-6f) << c.x << ", " << c.y;
}

TEST(PerlinNoiseTest, StaysBoundedAndFiniteOverAWideSweep) {
    for (int i = 0; i < 2000; ++i) {
        const float x = float(i) * 0.173f - 150.0f;
        const float y = float(i) * 0.311f + 1000.0f;
        const float value = PerlinNoise2D(x, y);
        EXPECT_GE(value, -1.01f);
        EXPECT_LE(value, 1.01f);
    }
    // Exact equality also rejects NaN, which never equals itself.
    EXPECT_EQ(PerlinNoise2D(1e30f, 2.0f), PerlinNoise2D(1e30f, 2.0f));  // no undefined conversion
}
