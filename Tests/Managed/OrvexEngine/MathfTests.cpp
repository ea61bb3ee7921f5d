/*
 * Pins down the results of the managed Mathf functions where plain arithmetic leaves a choice:
 * ties, NaN, negative zero, overflow, reversed ranges and frames of no time. The tests share only
 * the kNaN constant and can run in any order. Many compare exact floats, so a change in the order
 * of operations can fail them. The smoothing tests also follow the velocity, which the caller owns
 * and SmoothDamp updates from step to step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;

// NaN equals nothing, itself included, so results expected to be NaN are checked with std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundingTiesToEven) {
    struct Case { float value, round; int32_t toInt; } cases[] = {
        {0.5f, 0, 0}, {1.5f, 2, 2}, {2.5f, 2, 2}, {3.5f, 4, 4}, {-1.5f, -2, -2}, {-2.5f, -2, -2}, {2.4f, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.toInt) << c.value;
    }
    EXPECT_EQ(Mathf::Ceil(1.2f), 2.0f);
    EXPECT_EQ(Mathf::Ceil(-1.2f), -1.0f);
    EXPECT_EQ(Mathf::CeilToInt(1.0f), 1);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
}

TEST(Mathf, FloatToIntConversionsOfBadValuesGoThroughTheRuntimeHelper) {
    // 3e9 lies past the int32 limit of 2147483647, and a plain C++ cast of it is undefined, so the
    // expected numbers come from the runtime's own conversion.
    for (float bad : {kNaN, 3e9f, -3e9f, std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(Mathf::FloorToInt(bad), ScriptFloatToInt32(std::floor(double(bad)))) << bad;
        EXPECT_EQ(Mathf::RoundToInt(bad), ScriptFloatToInt32(Mathf::Round(bad))) << bad;
    }
}

TEST(Mathf, ComparisonsFollowTheirTestOrder) {
    // The lower bound is tested first: with bounds 5 and 1, 3 is below 5 and gives 5, while 9
    // passes that test and is cut to 1. NaN fails both tests and comes back.
    EXPECT_EQ(Mathf::Clamp(3.0f, 5.0f, 1.0f), 5.0f);
    EXPECT_EQ(Mathf::Clamp(9.0f, 5.0f, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(Mathf::Clamp(kNaN, 0.0f, 1.0f)));
    EXPECT_EQ(Mathf::Clamp(3, 5, 1), 5);
    EXPECT_TRUE(std::isnan(Mathf::Clamp01(kNaN)));
    // A failed comparison picks the second argument, so NaN is dropped when it comes first and
    // kept when it comes second.
    EXPECT_EQ(Mathf::Min(kNaN, 2.0f), 2.0f);
    EXPECT_TRUE(std::isnan(Mathf::Max(1.0f, kNaN)));
    EXPECT_EQ(Mathf::Max(kNaN, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(kNaN), -1.0f);
    EXPECT_TRUE(std::signbit(Mathf::Abs(-0.0f)));
    EXPECT_EQ(Mathf::Abs(-3.0f), 3.0f);
}

TEST(Mathf, ArrayFormsScanInPlace) {
    auto values = ScriptArrayOf<float>::Create(4);
    const float items[] = {3, -1, 7, -1};
    for (int32_t i = 0; i < 4; ++i) (*values)[i] = items[i];
    EXPECT_EQ(Mathf::Min(values), -1.0f);
    EXPECT_EQ(Mathf::Max(values), 7.0f);
    auto empty = ScriptArrayOf<float>::Create(0);
    EXPECT_EQ(Mathf::Min(empty), 0.0f);
    EXPECT_EQ(Mathf::Max(empty), 0.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    // The difference of -340 wraps to 20, and half of it is added to 350; the sum stays 360 and is
    // not wrapped to 0.
    EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::DeltaAngle(0, 190), -170.0f);
    EXPECT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    EXPECT_EQ(Mathf::DeltaAngle(10, -350), 0.0f);
    EXPECT_EQ(Mathf::Repeat(7, 3), 1.0f);
    EXPECT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_TRUE(std::isnan(Mathf::Repeat(1, 0)));
    EXPECT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_EQ(Mathf::PingPong(5, 2), 1.0f);
}

// Far from 0 the wrap rounded its quotient times the length by more than the length: 3e38 wrapped
// into 360 gave -3.8e22 in place of 152, and the angle helpers built on it gave angles as far out.
TEST(Mathf, WrapsOfHugeValuesStayInRange) {
    struct Case { float t, length, repeat; } cases[] = {
        {3e38f, 360, 152}, {-3e38f, 360, 208}, {1e20f, 360, 272}, {4294967296.0f, 0.9999f, 0.96812892f},
        {1e20f, -360, -88}, {5, -3, -1}, {-1, 3, 2}, {-0.0f, 360, 0},
    };
    // A negative length gives results between the length and 0: 5 in -3 is 5 - 6 = -1.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " in " << c.length;
    EXPECT_FALSE(std::signbit(Mathf::Repeat(-0.0f, 360)));
    EXPECT_EQ(Mathf::DeltaAngle(0, 3e38f), 152.0f);
    EXPECT_EQ(Mathf::DeltaAngle(0, -3e38f), -152.0f);
    EXPECT_EQ(Mathf::LerpAngle(0, 3e38f, 0.5f), 76.0f);
    // Angles of either sign near the float's end: their difference passes its range.
    EXPECT_EQ(Mathf::DeltaAngle(3e38f, -3e38f), 56.0f);
    EXPECT_EQ(Mathf::DeltaAngle(-3e38f, 3e38f), -56.0f);
    // Floats near 3e38 lie about 2e31 apart, so adding the -56 from above changes nothing.
    EXPECT_EQ(Mathf::LerpAngle(-3e38f, 3e38f, 1), -3e38f);
    const float bounce = Mathf::PingPong(1e20f, 3);
    EXPECT_TRUE(bounce >= 0 && bounce <= 3) << bounce;
    for (float bad : {std::numeric_limits<float>::infinity(), kNaN}) EXPECT_TRUE(std::isnan(Mathf::Repeat(bad, 360)));
}

TEST(Mathf, ApproximatelyHasARelativeToleranceAndAFloor) {
    // A relative tolerance alone shrinks to almost nothing near 0; the floor lets 1e-38 through
    // and stops 1e-37.
    EXPECT_TRUE(Mathf::Approximately(0, 1e-38f));
    EXPECT_FALSE(Mathf::Approximately(0, 1e-37f));
    EXPECT_TRUE(Mathf::Approximately(1, 1.0000009f));
    EXPECT_FALSE(Mathf::Approximately(1, 1.000002f));
    EXPECT_FALSE(Mathf::Approximately(kNaN, kNaN));
}

TEST(Mathf, InterpolationsAndSteps) {
    EXPECT_EQ(Mathf::Lerp(1, 3, 2), 3.0f);
    EXPECT_EQ(Mathf::Lerp(1, 3, -2), 1.0f);
    // (2.5 - 10) / (0 - 10) = 0.75. Equal ends would divide by zero and give 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, -1), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 0, -1), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, -3), -3.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
}

TEST(Mathf, SmoothDampStopsAtTheTarget) {
    float velocity = 0, at = 0;
    for (int i = 0; i < 300; ++i) {
        at = Mathf::SmoothDamp(at, 1, velocity, 0.2f, std::numeric_limits<float>::infinity(), 0.02f);
        ASSERT_LE(at, 1.0f);
    }
    float still = 4;
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, still, 0.3f, 100, 0), 0.0f);
    EXPECT_EQ(still, 4.0f);
    float fast = 50;
    // At speed 50 a one-second step would run past 1, so it ends on the target with the velocity
    // cleared.
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, fast, 0.1f, 1000, 1), 1.0f);
    EXPECT_EQ(fast, 0.0f);
    // The angle form takes the short way round and does not wrap its result.
    float spin = 0;
    const float angle = Mathf::SmoothDampAngle(350, 10, spin, 0.1f, 1000, 1);
    EXPECT_GT(angle, 360.0f);
    EXPECT_LE(angle, 370.0f);
}

TEST(Mathf, SmoothDampAtRestThroughAFrameOfNoTimeKeepsANumber) {
    // A time scale of 0 gives frames of no time; a value resting on its target stays finite after them.
    float velocity = 0;
    // Velocity worked out as distance over time would be 0/0 here, and the NaN would carry into
    // the next step.
    EXPECT_EQ(Mathf::SmoothDamp(1, 1, velocity, 0.3f, std::numeric_limits<float>::infinity(), 0), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    const float moved = Mathf::SmoothDamp(1, 2, velocity, 0.3f, std::numeric_limits<float>::infinity(), 0.02f);
    EXPECT_GT(moved, 1.0f);
    EXPECT_LT(moved, 2.0f);
    float spin = 0;
    EXPECT_EQ(Mathf::SmoothDampAngle(90, 450, spin, 0.3f, std::numeric_limits<float>::infinity(), 0), 90.0f);
    EXPECT_EQ(spin, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
