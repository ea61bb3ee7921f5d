// The particles' value types: per-particle random numbers, curves and their fast, segmented and
// integrated forms, colour blends, emission counts and the particle buffer.
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Particles/EmissionModule.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

AnimationCurve Curve(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve curve(kMemParticleCurves);
    for (const auto& [time, value] : keys) curve.AddKey(Keyframe(time, value));
    return curve;
}

// Fields are written directly, so isOptimized has to be refreshed by hand after each change; the
// tests below do the same once they assign a curve.
MinMaxCurve Constant(float value) {
    MinMaxCurve curve;
    curve.scalar = value;
    curve.isOptimized = curve.BuildTwoSegmentCurves();
    return curve;
}

// Pins the random numbers to exact values, since a particle's look is recomputed from its seed and
// a different sequence would change it. Seed 0 must still give a state that is not all zeros,
// because an xorshift generator started from zeros yields only zeros.
TEST(ParticleRandomTest, TheSameSeedAndOffsetAlwaysGiveTheSameValueAndGeneratorsStartFromTheSeededState) {
    XorShift128 zero;
    zero.Seed(0);
    EXPECT_EQ(zero.x, 0u);
    EXPECT_EQ(zero.y, 1u);
    EXPECT_EQ(zero.z, 0x6C078966u);
    EXPECT_EQ(zero.w, 0x714ACB3Fu);
    EXPECT_EQ(GetParticleRandom(1234, 0x96AA4DE3u), GetParticleRandom(1234, 0x96AA4DE3u));
    EXPECT_NE(GetParticleRandom(1234, 0x96AA4DE3u), GetParticleRandom(1234, 0x6AED452Eu));
    // 0x7FFFFF is 8388607, which scales to just about 1. With all 32 bits set the plain product
    // would be near 512, so the upper bits must not count.
    EXPECT_FLOAT_EQ(XorShift128::ToFloat(0x7FFFFFu), 0x7FFFFF * 1.1920930e-7f);
    EXPECT_LE(XorShift128::ToFloat(0xFFFFFFFFu), 1.0f);
    // The counter is shared by the whole process, so only the step between two calls can be
    // checked.
    const uint32_t first = NextGlobalSeed();
    EXPECT_EQ(NextGlobalSeed(), first + 1);
}

TEST(MinMaxCurveTest, FastFormsSplitAtTheMiddleKeyAndCurvesBeyondThreeKeysOrOffTheEndsHaveNone) {
    TwoSegmentCubic two;
    ASSERT_TRUE(two.BuildFromCurve(Curve({{0.0f, 1.0f}, {1.0f, 3.0f}}), 1.0f));
    // Two keys need no split: it sits at the end, and both segments hold the same cubic.
    EXPECT_EQ(two.s, 1.0f);
    EXPECT_EQ(two.a1, two.a0);
    EXPECT_EQ(two.d1, two.d0);
    TwoSegmentCubic three;
    ASSERT_TRUE(three.BuildFromCurve(Curve({{0.0f, 0.0f}, {0.4f, 1.0f}, {1.0f, 0.0f}}), 2.0f));
    EXPECT_FLOAT_EQ(three.s, 0.4f);
    // The key's value 1 times the scale 2 passed to the build.
    EXPECT_NEAR(three.Evaluate(0.4f), 2.0f, 1e-5f);

    struct Case {
        AnimationCurve curve;
        bool optimized;
    };
    // Four keys are one too many and a first key at 0.01 leaves the start open, while a single key
    // is constant everywhere and so still has a fast form.
    const Case cases[] = {{Curve({{0, 0}, {0.3f, 1}, {0.6f, 1}, {1, 0}}), false},
                          {Curve({{0.01f, 0}, {1, 1}}), false},
                          {Curve({{0.5f, 2}}), true}};
    for (const Case& c : cases) {
        MinMaxCurve curve;
        curve.minMaxState = kMinMaxCurve;
        curve.maxCurve = c.curve;
        curve.isOptimized = curve.BuildTwoSegmentCurves();
        EXPECT_EQ(curve.isOptimized, c.optimized);
        // Fast or not, the value is the curve's.
        EXPECT_NEAR(curve.Evaluate(0.45f, 0.3f), c.curve.Evaluate(0.45f), 1e-4f);
    }
}

TEST(MinMaxCurveTest, StatesPickConstantsCurvesAndRandomBlends) {
    MinMaxCurve curve = Constant(3.0f);
    EXPECT_EQ(curve.Evaluate(0.7f, 0.9f), 3.0f);
    EXPECT_EQ(curve.FindMinMax(), std::make_pair(3.0f, 3.0f));
    // In a curve state the scalar turns from the value itself into a multiplier. The curve's
    // bounds 0 and 1 times -2 give 0 and -2, so callers cannot rely on the first bound being the
    // smaller.
    curve.minMaxState = kMinMaxCurve;
    curve.maxCurve = Curve({{0, 0}, {1, 1}});
    curve.scalar = -2.0f;
    const auto negative = curve.FindMinMax();
    EXPECT_GT(negative.first, negative.second);  // both bounds are multiplied

    MinMaxCurve constants;
    // Halfway between the first keys 2 and 4 is 3. The second keys, 50 and 60, are there to show
    // up if time were used.
    constants.minMaxState = kMinMaxTwoScalars;
    constants.minCurve = Curve({{0, 2}, {1, 50}});
    constants.maxCurve = Curve({{0, 4}, {1, 60}});
    EXPECT_FLOAT_EQ(constants.Evaluate(0.9f, 0.5f), 3.0f);  // first keys only, whatever x
}

TEST(MinMaxCurveTest, SegmentedFormsAddConstantPiecesAtOpenEndsAndIntegralsAreExact) {
    SegmentedCubic segmented;
    // The pieces are 0 to 0.2, 0.2 to 0.8 and 0.8 onwards. The last one ends a little past 1, so a
    // lookup at exactly 1 still falls inside it.
    segmented.BuildFromCurve(Curve({{0.2f, 1}, {0.8f, 1}}), 1.0f);
    EXPECT_EQ(segmented.count, 3);
    EXPECT_FLOAT_EQ(segmented.end[2], 1.01f);

    // A constant 2 integrates to 2x, and again to x squared: at 0.5 that is 1 and 0.25.
    const MinMaxCurveIntegral once(Constant(2.0f), false), twice(Constant(2.0f), true);
    for (float x : {0.0f, 0.25f, 0.5f, 1.0f}) {
        EXPECT_NEAR(once.Evaluate(x, 0.3f), 2.0f * x, 1e-5f);
        EXPECT_NEAR(twice.Evaluate(x, 0.3f), x * x, 1e-5f);
    }
    // The same through the segmented path (a curve without a fast form).
    MinMaxCurve ramp;
    ramp.minMaxState = kMinMaxCurve;
    // Four keys rule out the fast form but the curve stays flat at 2, so the results are known: 2
    // * 0.75 = 1.5 and 0.75 squared = 0.5625.
    ramp.maxCurve = Curve({{0.0f, 2.0f}, {0.25f, 2.0f}, {0.5f, 2.0f}, {1.0f, 2.0f}});
    ramp.isOptimized = ramp.BuildTwoSegmentCurves();
    ASSERT_FALSE(ramp.isOptimized);
    ASSERT_TRUE(ramp.IsSegmentedRepresentable());
    EXPECT_NEAR(MinMaxCurveIntegral(ramp, false).Evaluate(0.75f, 0.0f), 1.5f, 1e-5f);
    EXPECT_NEAR(MinMaxCurveIntegral(ramp, true).Evaluate(0.75f, 0.0f), 0.5625f, 1e-5f);
    // -10 integrated twice is -5 x squared, which runs from 0 at the start to -5 at 1.
    const auto range = Constant(-10.0f).FindMinMaxDoubleIntegrated();
    EXPECT_NEAR(range.first, -5.0f, 1e-4f);
    EXPECT_EQ(range.second, 0.0f);
}

TEST(MinMaxCurveTest, SolveCubicFindsEveryRealRoot) {
    float roots[3];
    ASSERT_EQ(SolveCubic(1, -6, 11, -6, roots), 3);  // (x-1)(x-2)(x-3)
    // Sorted because the test does not depend on the order in which roots are found.
    std::sort(roots, roots + 3);
    EXPECT_NEAR(roots[0], 1.0f, 1e-4f);
    EXPECT_NEAR(roots[1], 2.0f, 1e-4f);
    EXPECT_NEAR(roots[2], 3.0f, 1e-4f);
    // A zero leading coefficient leaves x squared = 4 with two roots; with only the constant left
    // there is no root at all.
    ASSERT_EQ(SolveCubic(0, 1, 0, -4, roots), 2);
    EXPECT_EQ(SolveCubic(0, 0, 0, 1, roots), 0);
}

TEST(MinMaxGradientTest, TwoColoursBlendByTheRandomByte) {
    MinMaxGradient gradient;
    gradient.minMaxState = kMinMaxTwoColors;
    gradient.minColor = ColorRGBA32(10, 20, 30, 40);
    gradient.maxColor = ColorRGBA32(250, 240, 230, 220);
    EXPECT_EQ(gradient.Evaluate(0.5f, 0), gradient.minColor);
    // The top byte need not reach maxColor: a weight of 255/256 gives 10 + 240 * 255/256, about
    // 249, and the tolerance also admits 250.
    const ColorRGBA32 high = gradient.Evaluate(0.5f, 255);
    EXPECT_NEAR(high.r, 249, 1);
    EXPECT_NEAR(high.a, 219, 1);
    // The single-colour state reads maxColor and ignores the random byte.
    gradient.minMaxState = kMinMaxColor;
    EXPECT_EQ(gradient.Evaluate(0.1f, 77), gradient.maxColor);
}

// Times outside 0..1 read the table's ends; one that is no number reads its start.
TEST(MinMaxGradientTest, AnOptimizedGradientReadsTimesBeyondItsEndsAndNaNAtTheEnds) {
    Gradient gradient;
    // The colour keys stop short of both ends, so time 0 holds the first key's red and time 1 the
    // last key's blue.
    const GradientColorKey colors[] = {{1, 0, 0, 1, 0.25f}, {0, 0, 1, 1, 0.75f}};
    const GradientAlphaKey alpha[] = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    gradient.SetKeys(colors, 2, alpha, 2);
    OptimizedGradient table;
    BuildOptimizedGradient(gradient, table);
    const ColorRGBA32 start = EvaluateOptimizedGradient(table, 0.0f), end = EvaluateOptimizedGradient(table, 1.0f);
    EXPECT_EQ(start, ColorRGBA32(255, 0, 0, 255));
    EXPECT_EQ(end, ColorRGBA32(0, 0, 255, 255));
    // Every comparison with NaN is false, so a clamp built on comparisons can let it through to
    // the table index; both signs are tried.
    for (float t : {std::nanf(""), -std::nanf(""), -1.0f, -INFINITY}) EXPECT_EQ(EvaluateOptimizedGradient(table, t), start) << t;
    for (float t : {2.0f, INFINITY}) EXPECT_EQ(EvaluateOptimizedGradient(table, t), end) << t;
}

TEST(EmissionModuleTest, RatesCarryFractionsAndBurstsFireInHalfOpenWindows) {
    EmissionModule emission;
    // 8 a second over 1/16 s is half a particle a step. The half is carried in state, so odd steps
    // emit one and 16 steps emit 8. These fractions are exact in binary, which allows exact
    // comparison.
    emission.rate.scalar = 8.0f;
    float state[2] = {0, 0};
    uint32_t total = 0, rate = 0, sum = 0;
    for (int step = 0; step < 16; ++step) {
        emission.ComputeEmissionCount(state, total, rate, Vector3f(), step / 16.0f, (step + 1) / 16.0f, 1 / 16.0f, 5.0f);
        EXPECT_EQ(total, uint32_t(step % 2)) << step;
        sum += total;
    }
    EXPECT_EQ(sum, 8u);

    emission.rate.scalar = 0.0f;
    emission.m_BurstCount = 2;
    emission.burstTimes[0] = 0.0f;
    // A burst at the very end of the 5 s cycle, reached only by the window that wraps.
    emission.burstTimes[1] = 5.0f;
    emission.burstTimes[2] = 1.0f;  // beyond the burst count
    state[0] = state[1] = 0;
    emission.ComputeEmissionCount(state, total, rate, Vector3f(), 0.0f, 0.5f, 0.5f, 5.0f);
    EXPECT_EQ(total, 30u);
    EXPECT_EQ(state[0], 1.0f);  // a negligible amount leaves the spacing at 1
    emission.ComputeEmissionCount(state, total, rate, Vector3f(), 0.5f, 1.0f, 0.5f, 5.0f);
    EXPECT_EQ(total, 0u);
    // From 4.9 round to 0.1 the window covers both the burst at 5 and the one at 0, 30 particles
    // each.
    emission.ComputeEmissionCount(state, total, rate, Vector3f(), 4.9f, 0.1f, 0.2f, 5.0f);  // wraps
    EXPECT_EQ(total, 60u);
    // A rate beyond any count keeps its bursts from wrapping the total round.
    emission.rate.scalar = 1e30f;
    // The capped rate leaves room for 255 more and the bursts ask for 2000, so the total stops at
    // the largest value.
    emission.burstCounts[0] = emission.burstCounts[1] = 1000;
    emission.ComputeEmissionCount(state, total, rate, Vector3f(), 4.9f, 0.1f, 0.2f, 5.0f);
    EXPECT_EQ(rate, 0xFFFFFF00u);
    EXPECT_EQ(total, UINT32_MAX);
    emission.rate.scalar = 0.0f;

    emission.m_Type = EmissionModule::kEmitOverDistance;
    emission.rate.scalar = 100.0f;
    emission.ComputeEmissionCount(state, total, rate, Vector3f(), 0.0f, 1.0f, 1.0f, 5.0f);
    EXPECT_EQ(total, 0u);  // a still emitter, and no bursts in this mode

    // Out-of-range settings are pulled to the nearest legal value: 9 bursts become 4, and a
    // negative rate or time becomes 0.
    emission.m_BurstCount = 9;
    emission.rate.scalar = -3.0f;
    emission.burstTimes[0] = -1.0f;
    emission.CheckConsistency();
    EXPECT_EQ(emission.m_BurstCount, 4);
    EXPECT_EQ(emission.rate.scalar, 0.0f);
    EXPECT_EQ(emission.burstTimes[0], 0.0f);
    // Converting a float that is too large, or NaN, to an integer is undefined in C++, so both
    // need a defined result.
    EXPECT_EQ(ParticleCountOf(1e30f), 0xFFFFFF00u);
    EXPECT_EQ(ParticleCountOf(std::nanf("")), 0u);
}

TEST(ParticleBufferTest, KillingMovesTheLastParticleInAndOptionalArraysStayUntouchedUntilUsed) {
    ParticleBuffer buffer;
    buffer.Resize(3);
    for (size_t i = 0; i < 3; ++i) buffer.lifetime[i] = float(i);
    size_t count = 3;
    // The last particle, lifetime 2, takes slot 0 and only the caller's count drops; the arrays
    // keep their length until Resize. A loop that kills must look at the same index again, as it
    // now holds another particle.
    KillParticle(buffer, 0, count);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(buffer.lifetime[0], 2.0f);
    KillParticle(buffer, 1, count);  // the last one onto itself
    EXPECT_EQ(count, 1u);
    buffer.Resize(count);
    EXPECT_EQ(buffer.GetParticleCount(), 1u);
    EXPECT_TRUE(buffer.rotationalSpeed.empty());

    buffer.SetNumEmitAccumulators(1);
    buffer.emitAccumulator[0][0] = 7.0f;
    // Growing the accumulators keeps the first one's carried amount and starts the new one at
    // zero.
    buffer.SetNumEmitAccumulators(2);
    EXPECT_EQ(buffer.emitAccumulator[0][0], 7.0f);
    EXPECT_EQ(buffer.emitAccumulator[1][0], 0.0f);
    buffer.SetUsesAxisOfRotation();
    EXPECT_EQ(buffer.axisOfRotation[0], Vector3f(0.0f, 1.0f, 0.0f));

    ParticleBuffer empty;
    buffer.Resize(4);
    // The source has no axis array while the target does, and appending nothing must still leave
    // the count at 4.
    buffer.AppendFrom(empty, 1, true, true);
    EXPECT_EQ(buffer.GetParticleCount(), 4u);
    buffer.SetUsesRotationalSpeed();
    EXPECT_EQ(buffer.GetBytesPerParticle(), sizeof(ScriptParticle));
}

// A particle limit from a file may ask for more than memory holds: the growth is refused whole.
TEST(ParticleBufferTest, AGrowthBeyondTheMemoryAtHandIsRefusedAndKeepsTheParticles) {
    ParticleBuffer buffer;
    buffer.Resize(3);
    for (size_t i = 0; i < 3; ++i) buffer.lifetime[i] = float(i);
    OrvexTest::LogCapture quiet;  // the memory manager's out-of-memory report
    // 2^34 particles would need 64 GiB for one float array alone. Reserve and resize must both
    // refuse.
    for (const bool reserve : {false, true}) {
        EXPECT_FALSE(reserve ? buffer.TryReserve(size_t(1) << 34) : buffer.TryResize(size_t(1) << 34)) << reserve;
        ASSERT_EQ(buffer.GetParticleCount(), 3u) << reserve;
        // Array lengths are checked along with the count, because a growth abandoned halfway would
        // leave arrays of different lengths.
        EXPECT_EQ(buffer.lifetime.size(), 3u) << reserve;
        EXPECT_EQ(buffer.lifetime[2], 2.0f) << reserve;
    }
    // A refusal leaves the buffer usable for a request that fits.
    EXPECT_TRUE(buffer.TryResize(5));
    EXPECT_EQ(buffer.size.size(), 5u);
}

}}  // namespace ::ORVEX_FILE_ID
