/*
 * Checks the layout and angle arithmetic of TreeImposters without a scene: aspects go in, a width
 * in texels and one normalised rectangle per aspect come out, and a pitch in radians yields two
 * factors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Terrain/TreeImposters.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}}  // namespace ::ORVEX_FILE_ID

TEST(TreeImposterLayout, TheWidthIsTheNearerPowerOfTwoOfTheSlots) {
    struct Case {
        std::vector<float> aspects;
        int width;
    };
    // The totals fit slots of 256 times the aspect, capped at 1, plus 1: two aspects of 0.5 give 2
    // * (128 + 1) = 258.
    const Case cases[] = {
        {{1.0f, 1.0f, 1.0f}, 1024},  // 771: 1024 is nearer than 512
        {{0.5f, 0.5f}, 256},         // 258: 256 is nearer than 512
        {{2.0f, 1.0f}, 512},         // wider than 1 counts as 1: 514
        {std::vector<float>(12, 1.0f), 2048},  // 3084 is held at 2048
    };
    for (const Case& c : cases) {
        std::vector<Rectf> rects;
        EXPECT_EQ(TreeImposters::LayOut(c.aspects, rects), c.width);
        EXPECT_EQ(rects.size(), c.aspects.size());
    }
}

TEST(TreeImposterLayout, EachPrototypeGetsItsShareLessATexelEachSide) {
    std::vector<Rectf> rects;
    ASSERT_EQ(TreeImposters::LayOut({1.0f, 1.0f, 1.0f}, rects), 1024);
    // A share is 256, not 257, parts of 771, so the third ends at 768 / 771, short of the right
    // edge.
    const float share = 256.0f / 771.0f, texel = 1.0f / 1024.0f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rects[size_t(i)].x, share * float(i) + texel);
        EXPECT_FLOAT_EQ(rects[size_t(i)].width, share - 2.0f * texel);
        EXPECT_EQ(rects[size_t(i)].y, 0.0f);
        EXPECT_EQ(rects[size_t(i)].height, 1.0f);
    }
    // The vector still holds three rectangles here, so an empty layout has to clear it.
    EXPECT_EQ(TreeImposters::LayOut({}, rects), 0);
    EXPECT_TRUE(rects.empty());
}

TEST(TreeImposterLayout, AngleFactorsFollowThePitch) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        float degrees;
        float b;
        float signedDegrees;
    };
    // 300 degrees looks up by 60.
    const Case cases[] = {{30.0f, 0.1f, 30.0f}, {65.0f, 0.5f, 65.0f}, {300.0f, 0.352f, -60.0f}, {0.0f, 0.1f, 0.0f}};
    for (const Case& c : cases) {
        const ImposterAngleFactors factors = TreeImposters::ComputeAngleFactors(c.degrees * kRadiansPerDegree);
        EXPECT_NEAR(factors.b, c.b, 1e-5f) << c.degrees;
        // Cosine ignores sign and full turns: 300 and -60 degrees both give 0.5.
        EXPECT_NEAR(factors.a, 1.0f - std::cos(c.signedDegrees * kRadiansPerDegree), 1e-5f) << c.degrees;
    }
}
