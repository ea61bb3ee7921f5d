/*
 * Checks the gradient noise, the fractal sums built on it and the motion that samples them over
 * time. The generator's tables depend on the clock, so the tests state properties (zeros, period,
 * lengths, ratios between octaves) and compare no stored samples. Where two fractals are compared
 * they are given one common source, because separately made generators could hold different
 * tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Managed/Plugins/FractalNoise.h"
#include "Managed/Plugins/NoiseMotion.h"
#include "Managed/Plugins/PerlinNoise.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

using Plugins::FractalNoise;
using Plugins::PerlinNoise;

// At a whole coordinate the distance to the lattice point is 0, so its gradient contributes 0 and
// the neighbours have weight 0. The result is exactly 0, with no tolerance needed.
TEST(GradientNoise, IsZeroAtEveryLatticePoint) {
    ScriptRef<PerlinNoise> noise = New<PerlinNoise>();
    for (float x : {-3.0f, 0.0f, 1.0f, 17.0f})
        for (float y : {-1.0f, 0.0f, 5.0f})
            for (float z : {0.0f, 2.0f, -8.0f}) {
                EXPECT_EQ(noise->Noise1(x), 0.0f) << x;
                EXPECT_EQ(noise->Noise2(x, y), 0.0f) << x << ' ' << y;
                EXPECT_EQ(noise->Noise3(x, y, z), 0.0f) << x << ' ' << y << ' ' << z;
            }
}

// The offset coordinate 2^31 passes the integer range: the conversion saturates, so the
// point's fraction is 0 as at any lattice point (an unsaturated one left a fraction of 2^32).
TEST(GradientNoise, IsZeroAtALatticePointPastTheIntegerRange) {
    ScriptRef<PerlinNoise> noise = New<PerlinNoise>();
    // Gives 2147479552, which a float holds exactly. Adding the offset of 4096 makes 2^31, one
    // more than the largest int32_t.
    const float x = 2147483648.0f - 4096.0f;
    EXPECT_EQ(noise->Noise1(x), 0.0f);
    EXPECT_EQ(noise->Noise2(x, 3.0f), 0.0f);
    EXPECT_EQ(noise->Noise3(1.0f, x, x), 0.0f);
}

TEST(GradientNoise, RepeatsEvery256UnitsAlongEachAxis) {
    ScriptRef<PerlinNoise> noise = New<PerlinNoise>();
    bool someNonZero = false;
    for (float x : {0.3f, 1.7f, 42.25f}) {
        const float y = 0.6f, z = 3.4f;
        someNonZero = someNonZero || noise->Noise3(x, y, z) != 0.0f;
        // The tolerance is for x + 256, which rounds: at that size neighbouring floats are about
        // 0.00003 apart.
        EXPECT_NEAR(noise->Noise1(x), noise->Noise1(x + 256.0f), 1e-4f);
        EXPECT_NEAR(noise->Noise2(x, y), noise->Noise2(x + 256.0f, y), 1e-4f);
        EXPECT_NEAR(noise->Noise2(x, y), noise->Noise2(x, y + 256.0f), 1e-4f);
        EXPECT_NEAR(noise->Noise3(x, y, z), noise->Noise3(x, y, z + 256.0f), 1e-4f);
        EXPECT_NEAR(noise->Noise3(x, y, z), noise->Noise3(x + 256.0f, y + 256.0f, z), 1e-4f);
    }
    // Noise that was 0 everywhere would pass all the comparisons above.
    EXPECT_TRUE(someNonZero);
}

TEST(GradientNoise, TablesHoldAPermutationAndUnitGradientsRepeatedPastTheEnd) {
    ScriptRef<PerlinNoise> noise = New<PerlinNoise>();
    const int32_t* p = noise->GetPermutation();
    // 256 different values, each found below to lie in 0 to 255, can only be a permutation.
    EXPECT_EQ(std::set<int32_t>(p, p + 256).size(), 256u);
    for (int32_t i = 0; i < 256; ++i) {
        EXPECT_GE(p[i], 0);
        EXPECT_LT(p[i], 256);
        const float* g2 = noise->GetGradient2(i);
        const float* g3 = noise->GetGradient3(i);
        EXPECT_NEAR(std::sqrt(g2[0] * g2[0] + g2[1] * g2[1]), 1.0f, 1e-5f) << i;
        EXPECT_NEAR(std::sqrt(g3[0] * g3[0] + g3[1] * g3[1] + g3[2] * g3[2]), 1.0f, 1e-5f) << i;
    }
    // Entries 256 to 513 repeat 0 to 257. A table value of at most 255 plus a lattice index of up
    // to 256 gives at most 511, so such a sum needs no wrapping.
    for (int32_t i = 0; i < 258; ++i) {
        EXPECT_EQ(p[256 + i], p[i]);
        EXPECT_EQ(noise->GetGradient1(256 + i), noise->GetGradient1(i));
        for (int k = 0; k < 2; ++k) EXPECT_EQ(noise->GetGradient2(256 + i)[k], noise->GetGradient2(i)[k]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(noise->GetGradient3(256 + i)[k], noise->GetGradient3(i)[k]);
    }
}

// About one tick count in a thousand draws both components of some two-dimensional gradient
// as 0: that row stays a zero gradient, where normalising it divided 0 by 0 and every cell
// that uses it sampled as no number.
TEST(GradientNoise, AGradientDrawnAsZeroStaysZero) {
    const ScriptHost saved = GetScriptHost();
    // Static, so that the clock lambda can read it without a capture and still convert to a plain
    // function pointer.
    static int32_t tick = 0;
    ScriptHost host{};
    // The clock is in seconds. The half keeps the value off the boundary between ticks: tick 7
    // gives 0.0075 s, which cuts to 7 ms whichever way the division rounds.
    host.clock = [] { return (double(tick) + 0.5) / 1000.0; };
    SetScriptHost(host);
    ScriptRef<PerlinNoise> noise;
    int32_t zeroRow = -1;
    for (tick = 0; tick < 50000 && zeroRow < 0; ++tick) {
        noise = New<PerlinNoise>();
        for (int32_t i = 0; i < 256 && zeroRow < 0; ++i) {
            const float* g = noise->GetGradient2(i);
            // Also stops at a row that is not a number: such a row differs from 0, so the first
            // test misses it and isfinite catches it. The checks for 0 below then fail.
            if (!(g[0] != 0.0f || g[1] != 0.0f) || !std::isfinite(g[0])) zeroRow = i;
        }
    }
    // The host is global, so it is put back before the first ASSERT, which may leave the test
    // early.
    SetScriptHost(saved);
    ASSERT_GE(zeroRow, 0);
    EXPECT_EQ(noise->GetGradient2(zeroRow)[0], 0.0f);
    EXPECT_EQ(noise->GetGradient2(zeroRow)[1], 0.0f);
    // One point in each of the 256 x 256 cells of a full period, away from the lattice, so the
    // zero row is among the gradients used.
    for (float x = 0.25f; x < 256.0f; x += 1.0f)
        for (float y = 0.25f; y < 256.0f; y += 1.0f) ASSERT_TRUE(std::isfinite(noise->Noise2(x, y))) << x << ", " << y;
}

TEST(FractalNoise, OctaveWeightsFallByTheLacunarityToTheMinusH) {
    ScriptRef<FractalNoise> fractal = New<FractalNoise>(1.0f, 2.0f, 3.0f);
    // Weight i is 2^(-i * 1), so the fourth is 2^-3 = 0.125. Three octaves have four weights, the
    // extra one for a fractional remainder.
    const float expected[] = {1.0f, 0.5f, 0.25f, 0.125f};
    for (int32_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(fractal->GetExponent(i), expected[i]) << i;
}

// The whole part of an octave count that is no number is the device's 0, as a script's cast gives.
TEST(FractalNoise, AnOctaveCountThatIsNoNumberHasNoWholeOctave) {
    ScriptRef<FractalNoise> fractal = New<FractalNoise>(1.0f, 2.0f, std::nanf(""));
    EXPECT_FLOAT_EQ(fractal->GetExponent(0), 1.0f);
}

TEST(FractalNoise, AFractionalOctaveCountAddsThatShareOfTheNextOctave) {
    ScriptRef<PerlinNoise> source = New<PerlinNoise>();
    ScriptRef<FractalNoise> three = New<FractalNoise>(1.0f, 2.0f, 3.0f, source);
    ScriptRef<FractalNoise> threeAndAHalf = New<FractalNoise>(1.0f, 2.0f, 3.5f, source);
    ScriptRef<FractalNoise> four = New<FractalNoise>(1.0f, 2.0f, 4.0f, source);
    const float x = 0.37f, y = 0.81f;
    // Three and four octaves differ by just the last one, which isolates its weighted sample.
    const float fourth = four->BrownianMotion(x, y) - three->BrownianMotion(x, y);
    EXPECT_NE(fourth, 0.0f);
    EXPECT_NEAR(threeAndAHalf->BrownianMotion(x, y), three->BrownianMotion(x, y) + 0.5f * fourth, 1e-6f);
    // The fourth octave's sample, weighted 1/8, is what the hybrid's remainder step scales.
    const float hybridRemainder = threeAndAHalf->HybridMultifractal(x, y, 0.7f) - three->HybridMultifractal(x, y, 0.7f);
    // Octave index 3 samples at 2^3 = 8 times the coordinates and weighs 2^-3 = 0.125; the count
    // of 3.5 takes half of that. The offset 0.7 does not enter the remainder.
    EXPECT_NEAR(hybridRemainder, 0.5f * source->Noise2(x * 8.0f, y * 8.0f) * 0.125f, 1e-6f);
}

TEST(FractalNoise, BrownianMotionIsZeroAtLatticePointsForAnIntegerLacunarity) {
    // Multiplying by 2 keeps whole coordinates whole, so each octave, the half one included,
    // samples a lattice point.
    ScriptRef<FractalNoise> fractal = New<FractalNoise>(0.8f, 2.0f, 5.5f);
    for (float x : {0.0f, 3.0f, -7.0f}) EXPECT_EQ(fractal->BrownianMotion(x, 2.0f), 0.0f) << x;
}

TEST(FractalNoise, RidgedMultifractalOfOneOctaveIsTheSquaredRidge) {
    ScriptRef<PerlinNoise> source = New<PerlinNoise>();
    ScriptRef<FractalNoise> fractal = New<FractalNoise>(1.0f, 2.0f, 1.0f, source);
    const float ridge = 1.0f - std::fabs(source->Noise2(0.4f, 0.9f));
    // The ridge is the offset 1 minus the absolute noise. The last argument, 2, has no effect with
    // a single octave.
    EXPECT_FLOAT_EQ(fractal->RidgedMultifractal(0.4f, 0.9f, 1.0f, 2.0f), ridge * ridge);
}

// Noise motion reads the game clock of the behaviour scene's time manager.
class NoiseMotionClock : public testing::Test {
protected:
    OrvexTest::BehaviourScene scene;
};

TEST_F(NoiseMotionClock, IsTheSameEveryFrameAtSpeedZeroAndOneSharedGenerator) {
    ScriptRef<FractalNoise> shared = Plugins::NoiseMotion::get_SharedNoise();
    EXPECT_EQ(Plugins::NoiseMotion::get_SharedNoise().Get(), shared.Get());
    const OrvexEngine::Vector3 first = Plugins::NoiseMotion::NoiseVector(0.0f);
    // Moves the game clock on, so equal vectors before and after show that speed 0 cancels the
    // time.
    scene.RunFrame(7);
    const OrvexEngine::Vector3 again = Plugins::NoiseMotion::NoiseVector(0.0f);
    EXPECT_NE(Plugins::NoiseMotion::NoiseValue(100.0f), 0.0f);
    EXPECT_EQ(first.x, again.x);
    EXPECT_EQ(first.y, again.y);
    EXPECT_EQ(first.z, again.z);
    // At time 0 each track is the hybrid multifractal at its own fixed y.
    EXPECT_EQ(first.y, shared->HybridMultifractal(0.0f, 63.94f, 0.58f));
}
