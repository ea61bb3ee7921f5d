/*
 * Checks the random numbers scripts draw, both as an exact sequence and by the bounds each member
 * keeps. The generator's state is static and shared by all callers, so each test sets a seed
 * before it draws. Reference repeats the same steps separately: after equal seeds and equal
 * numbers of steps, the two must give the same next word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Managed/OrvexEngine/Random.h"
#include "Runtime/Mono/ScriptRandom.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Random;

// An independent xorshift128 with the engine's seeding, to check the generator against.
struct Reference {
    // The order of declaration matters: members are initialised in this order, and each later word
    // is computed from the one before it.
    uint32_t x, y, z, w;
    explicit Reference(uint32_t seed) : x(seed), y(x * 1812433253u + 1), z(y * 1812433253u + 1), w(z * 1812433253u + 1) {}
    uint32_t Next() {
        // The words move down one place and only w is new, mixed from the old x and the old w; t
        // must be taken before x is overwritten.
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

// The first seed whose first step's low 23 bits are `bits`.
int32_t SeedWithFirstBits(uint32_t bits) {
    // The search has no upper limit and ends only when a seed fits, so it must be asked for bits
    // that some seed produces.
    for (uint32_t seed = 0;; ++seed)
        if ((Reference(seed).Next() & 0x7FFFFFu) == bits) return static_cast<int32_t>(seed);
}

TEST(Random, SeedZeroSetsTheDocumentedWordsAndTheFirstValueFollowsFromThem) {
    Random::set_seed(0);
    const ScriptRandom::State state = ScriptRandom::GetState();
    EXPECT_EQ(state.x, 0u);
    EXPECT_EQ(state.y, 1u);
    // Each word is the one before it times 1812433253 plus 1, modulo 2^32: 0, 1, 1812433254 and so
    // on.
    EXPECT_EQ(state.z, 1812433254u);
    EXPECT_EQ(state.w, 1900727103u);
    Reference reference(0);
    // The low 23 bits are scaled so that the largest, 8388607, gives 1: the range includes both 0
    // and 1.
    EXPECT_EQ(Random::get_value(), static_cast<float>(reference.Next() & 0x7FFFFFu) * 1.19209304e-7f);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ScriptRandom::Next(), reference.Next());
}

// Each member takes a fixed number of steps, so a seed repeats the same mixed sequence.
TEST(Random, EachMemberConsumesItsFixedNumberOfSteps) {
    struct Case {
        const char* name;
        int steps;
        // A lambda that captures nothing converts to this plain function pointer.
        void (*draw)();
    };
    const Case cases[] = {
        {"Range(float)", 1, [] { Random::Range(0.0f, 1.0f); }},
        {"Range(int)", 1, [] { Random::Range(0, 10); }},
        {"Range(5, 5)", 0, [] { EXPECT_EQ(Random::Range(5, 5), 5); }},
        {"value", 1, [] { Random::get_value(); }},
        {"insideUnitSphere", 3, [] { Random::get_insideUnitSphere(); }},
        {"insideUnitCircle", 2, [] { Random::get_insideUnitCircle(); }},
        {"onUnitSphere", 2, [] { Random::get_onUnitSphere(); }},
        {"rotation", 4, [] { Random::get_rotation(); }},
    };
    for (const Case& c : cases) {
        Random::set_seed(1234);
        c.draw();
        Reference reference(1234);
        for (int i = 0; i < c.steps; ++i) reference.Next();
        // A draw that took one step too many or too few would leave the two sequences out of line
        // here.
        EXPECT_EQ(ScriptRandom::Next(), reference.Next()) << c.name;
    }
}

TEST(Random, IntegerRangesExcludeTheSecondBoundInEitherOrder) {
    Random::set_seed(7);
    std::set<int32_t> upwards, downwards, wide;
    for (int i = 0; i < 2000; ++i) {
        upwards.insert(Random::Range(0, 10));
        // The first bound is included and the second is not, so counting down from 10 gives 10 to
        // 1 and never 0.
        downwards.insert(Random::Range(10, 0));
        wide.insert(Random::Range(-5, 5));
    }
    EXPECT_EQ(upwards, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(downwards, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(wide, (std::set<int32_t>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
    Random::set_seed(3);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(0, 1), 0);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN), INT32_MIN);
    // The span here is 2^32 - 1, more than an int32_t can hold.
    const int32_t widest = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(widest, INT32_MAX);
}

TEST(Random, AFloatRangeReachesBothEnds) {
    // Low bits of 0 give the second bound and low bits all set give the first, so the drawn
    // fraction weighs the first bound.
    Random::set_seed(SeedWithFirstBits(0));
    EXPECT_EQ(Random::Range(0.0f, 10.0f), 10.0f);
    Random::set_seed(SeedWithFirstBits(0x7FFFFF));
    EXPECT_EQ(Random::Range(0.0f, 10.0f), 0.0f);
    // Seeded again because the Range call above has used up the first step.
    Random::set_seed(SeedWithFirstBits(0x7FFFFF));
    EXPECT_EQ(Random::get_value(), 1.0f);
}

// Equal bounds, and bounds one float apart, in either order: the weighted sum of the two rounded
// products lands a step outside them for many draws.
TEST(Random, AFloatRangeOfOneOrTwoNeighbouringValuesStaysWithinThem) {
    const float cases[][2] = {{5.3f, 5.3f}, {0.1f, 0.1f}, {-62.7479591f, -62.7479553f}, {7.76335192f, 7.76335144f}};
    Random::set_seed(17);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " to " << c[1]);
        const float low = std::min(c[0], c[1]), high = std::max(c[0], c[1]);
        int outside = 0;
        for (int i = 0; i < 4000; ++i) {
            const float value = Random::Range(c[0], c[1]);
            // Written as a negated test so that a value that is not a number counts as outside
            // too.
            if (!(value >= low && value <= high)) ++outside;
        }
        EXPECT_EQ(outside, 0);
    }
}

TEST(Random, PointsLieInTheirShapesAndRotationsAreUnitWithNonNegativeW) {
    Random::set_seed(99);
    for (int i = 0; i < 500; ++i) {
        const OrvexEngine::Vector3 on = Random::get_onUnitSphere();
        EXPECT_NEAR(std::sqrt(on.x * on.x + on.y * on.y + on.z * on.z), 1.0f, 1e-5f);
        const OrvexEngine::Vector3 in = Random::get_insideUnitSphere();
        EXPECT_LE(std::sqrt(in.x * in.x + in.y * in.y + in.z * in.z), 1.0f + 1e-6f);
        const OrvexEngine::Vector2 disc = Random::get_insideUnitCircle();
        EXPECT_LE(std::sqrt(disc.x * disc.x + disc.y * disc.y), 1.0f + 1e-6f);
        const OrvexEngine::Quaternion q = Random::get_rotation();
        // q and -q are the same rotation, and the one with w not below zero is expected.
        EXPECT_GE(q.w, 0.0f);
        EXPECT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1.0f, 1e-5f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
