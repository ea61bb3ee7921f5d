/*
 * Checks script-side rotations against turns worked out by hand: building them, reading them back,
 * blending, stepping, composing and comparing. Nearly all results pass through the ExpectNear
 * helpers, which compare component by component, so the sign of a quaternion matters even where q
 * and -q turn alike. Zero-length, non-unit and huge inputs recur throughout, because lengths and
 * dot products are formed from squares that can vanish or overflow a float. Where a message may be
 * logged, a capture is opened before the first call and its entries are counted.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

// Standard layout is what makes the offsetof below well defined, and trivial copying lets a value
// be copied byte for byte.
static_assert(std::is_standard_layout_v<Quaternion> && std::is_trivially_copyable_v<Quaternion>);
// Equal size and an equal place for w mean that a field added to only one of the two types stops
// the build.
static_assert(sizeof(Quaternion) == sizeof(Quaternionf) && offsetof(Quaternion, w) == offsetof(Quaternionf, w));

// An absolute tolerance, fit for components of unit rotations, which lie between -1 and 1.
constexpr double kTolerance = 1e-5;

// A component that is not a number fails here as well, since no comparison with it holds.
void ExpectNear(Quaternion q, Quaternion expected) {
    EXPECT_NEAR(q.x, expected.x, kTolerance);
    EXPECT_NEAR(q.y, expected.y, kTolerance);
    EXPECT_NEAR(q.z, expected.z, kTolerance);
    EXPECT_NEAR(q.w, expected.w, kTolerance);
}
// Angles in degrees need a wider tolerance than the default: floats near 350 lie about 3e-5 apart,
// more than 1e-5.
void ExpectNear(Vector3 v, Vector3 expected, double tolerance = kTolerance) {
    EXPECT_NEAR(v.x, expected.x, tolerance);
    EXPECT_NEAR(v.y, expected.y, tolerance);
    EXPECT_NEAR(v.z, expected.z, tolerance);
}

TEST(Quaternions, AngleAxisDividesOutTheAxisLength) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 2, 0)), Quaternion::AngleAxis(90, Vector3(0, 1, 0)));
    // Half of 90 degrees is 45, whose sine and cosine are both sqrt(0.5), about 0.7071; the sine
    // goes to z and the cosine to w.
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 0, 2)), Quaternion(0, 0, std::sqrt(0.5f), std::sqrt(0.5f)));
    // An axis too short to give a direction yields the identity whatever the angle; a real
    // 30-degree turn would have w = cos 15, about 0.966.
    for (Vector3 shortAxis : {Vector3(0, 0, 0), Vector3(1e-7f, 0, 0)}) {
        const Quaternion q = Quaternion::AngleAxis(30, shortAxis);
        EXPECT_EQ(q.x, 0.0f);
        EXPECT_EQ(q.w, 1.0f);
    }
    // Starts at a value the call must overwrite, so an output left untouched would show.
    float angle = -1;
    Vector3 axis;
    // The identity turns about no axis, so the x axis is given as the fall-back.
    Quaternion::get_identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    ExpectNear(axis, Vector3(1, 0, 0));
    Quaternion::AngleAxis(60, Vector3(0, 0, 3)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60, 1e-3);
    ExpectNear(axis, Vector3(0, 0, 1));
    // A full turn, the identity negated (two half-turns about one axis make it): 360 degrees
    // about the fall-back axis, not an axis of no number.
    for (Quaternion fullTurn : {Quaternion(0, 0, 0, -1), Quaternion(0, 1, 0, 0) * Quaternion(0, 1, 0, 0)}) {
        // A w of -1 is the cosine of a 180-degree half angle, hence 360 degrees.
        fullTurn.ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, 360, 1e-3);
        ExpectNear(axis, Vector3(1, 0, 0));
    }
}

// The square of 1e30 is 1e60, far past the float limit of about 3.4e38, so a length taken directly
// would be infinite. Each long input must give what its short copy gives.
TEST(Quaternions, DirectionsTooLongToSquareTurnAsTheirShorterCopies) {
    OrvexTest::LogCapture log;
    ExpectNear(Quaternion::LookRotation(Vector3(1e30f, 1e30f, 1e30f)), Quaternion::LookRotation(Vector3(1, 1, 1)));
    ExpectNear(Quaternion::LookRotation(Vector3(0, 0, 1), Vector3(3e38f, 3e38f, 0)),
               Quaternion::LookRotation(Vector3(0, 0, 1), Vector3(1, 1, 0)));
    // This direction is also opposite to the default up hint, so it covers the parallel case
    // together with the overflow.
    ExpectNear(Quaternion::LookRotation(Vector3(0, -2e20f, 0)), Quaternion::LookRotation(Vector3(0, -1, 0)));
    ExpectNear(Quaternion::FromToRotation(Vector3(1e30f, 0, 0), Vector3(0, 1e30f, 0)),
               Quaternion::FromToRotation(Vector3(1, 0, 0), Vector3(0, 1, 0)));
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 0, 1e30f)), Quaternion::AngleAxis(90, Vector3(0, 0, 1)));
    const Quaternion quarterTurn = Quaternion::AngleAxis(90, Vector3(0, 1, 0));
    // Scaling all four components alike keeps the rotation they stand for, so both ways of reading
    // it must still find 90 degrees about y.
    const Quaternion longQuarterTurn(0, quarterTurn.y * 1e30f, 0, quarterTurn.w * 1e30f);
    EXPECT_NEAR(longQuarterTurn.get_eulerAngles().y, 90, 1e-3);
    float angle = 0;
    Vector3 axis;
    longQuarterTurn.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90, 1e-3);
    EXPECT_NEAR(axis.y, 1, 1e-5);
    // A long direction must not be taken for a zero one, which would log a message.
    EXPECT_TRUE(log.Get().empty());
}

TEST(Quaternions, AZeroLookDirectionIsLoggedAndGivesTheIdentity) {
    OrvexTest::LogCapture log;
    const Quaternion q = Quaternion::LookRotation(Vector3(0, 0, 0));
    EXPECT_EQ(q.w, 1.0f);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Look rotation viewing vector is zero");
    // Parallel to the up hint: the shortest turn from +z, with nothing logged.
    const Quaternion up = Quaternion::LookRotation(Vector3(0, 1, 0));
    ExpectNear(up * Vector3(0, 0, 1), Vector3(0, 1, 0));
    // Still the one entry from the zero direction: the parallel case added none.
    EXPECT_EQ(log.Get().size(), 1u);
    const Quaternion right = Quaternion::LookRotation(Vector3(3, 0, 0), Vector3(0, 1, 0));
    ExpectNear(right * Vector3(0, 0, 1), Vector3(1, 0, 0));
    ExpectNear(right * Vector3(0, 1, 0), Vector3(0, 1, 0));
}

TEST(Quaternions, InterpolationsTakeTheShortArc) {
    const Quaternion q = Quaternion::AngleAxis(40, Vector3(1, 2, 3));
    const Quaternion minusQ(-q.x, -q.y, -q.z, -q.w);
    // The dot product of q and -q is -1. Blended without flipping one end, the halfway point would
    // be (0, 0, 0, 0) instead of q.
    ExpectNear(Quaternion::Lerp(q, minusQ, 0.5f), q);
    const Quaternion a = Quaternion::get_identity(), b = Quaternion::AngleAxis(90, Vector3(0, 1, 0));
    // Slerp holds t at 1, while UnclampedSlerp carries on past the end: 1.5 times 90 is 135
    // degrees.
    ExpectNear(Quaternion::Slerp(a, b, 1.5f), Quaternion::Slerp(a, b, 1));
    ExpectNear(Quaternion::UnclampedSlerp(a, b, 1.5f), Quaternion::AngleAxis(135, Vector3(0, 1, 0)));
    ExpectNear(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3(0, 1, 0)));
}

// A quaternion field left at its default is (0, 0, 0, 0): a blend that lands on no length gives
// the identity, and one of components too large to square its unit direction, never no number.
TEST(Quaternions, ALinearBlendOfNoLengthOrTooLargeToSquareStaysAUnitRotation) {
    const Quaternion none(0, 0, 0, 0), identity = Quaternion::get_identity(), turn = Quaternion::AngleAxis(90, Vector3(0, 1, 0));
    // The 1e-20 end squares to 1e-40, below the smallest normal float, and so counts as having no
    // length. For the huge ends (h, 0, 0, h) and (-h, 0, 0, h) the products cancel to a true dot
    // product of 0, so neither is flipped and halfway is (0, 0, 0, h), the identity. In the last
    // row the dot product is negative, so the goal is flipped and the result is -90 degrees with a
    // positive w.
    const struct { Quaternion from, to; float t; Quaternion expected; } cases[] = {
        {none, none, 0.5f, identity},
        {none, turn, 0.0f, identity},
        {turn, none, 1.0f, identity},
        {Quaternion(0.5f, 0.5f, 0.5f, 0.5f), Quaternion(1e-20f, 0, 0, 0), 1.0f, identity},
        {none, turn, 1.0f, turn},
        {Quaternion(0, 3e38f, 0, 3e38f), Quaternion(0, 3e38f, 0, 3e38f), 0.5f, turn},
        // Huge ends of opposite signs: their difference and dot product overflow.
        {Quaternion(3e38f, 0, 0, 3e38f), Quaternion(-3e38f, 0, 0, 3e38f), 0.5f, identity},
        {Quaternion(3e38f, 0, 0, 3e38f), Quaternion(-3e38f, 0, 0, 3e38f), 0.0f, Quaternion::AngleAxis(90, Vector3(1, 0, 0))},
        {Quaternion(0, -3e38f, 0, 3e38f), Quaternion(0, 3e38f, 0, -3e38f), 1.0f, Quaternion::AngleAxis(-90, Vector3(0, 1, 0))},
    };
    for (const auto& c : cases) ExpectNear(Quaternion::Lerp(c.from, c.to, c.t), c.expected);
}

// Near rotations blend linearly in Slerp too: rotations not of unit length, blended past their
// ends onto no length, or too large to square, come back as Lerp's do.
TEST(Quaternions, ANearlyParallelSlerpOfNoLengthOrTooLargeToSquareStaysAUnitRotation) {
    const Quaternion identity = Quaternion::get_identity(), turn = Quaternion::AngleAxis(90, Vector3(0, 1, 0));
    // These two share a direction and have a dot product of 1, so they count as near. At t = 4/3
    // the blend is 2 + 4/3 * (0.5 - 2) = 0, and from the other end at t = -1/3 it is 0.5 - 1/3 *
    // 1.5 = 0. At t = 0.5 it is 1.25, which is scaled back to 1.
    const Quaternion twice(2, 0, 0, 0), half(0.5f, 0, 0, 0), huge(0, 3e38f, 0, 3e38f);
    const struct { Quaternion result, expected; } cases[] = {
        {Quaternion::UnclampedSlerp(twice, half, 4.0f / 3.0f), identity},
        {Quaternion::UnclampedSlerp(half, twice, -1.0f / 3.0f), identity},
        {Quaternion::UnclampedSlerp(twice, half, 0.5f), Quaternion(1, 0, 0, 0)},
        {Quaternion::Slerp(huge, huge, 0.5f), turn},
        {Quaternion::UnclampedSlerp(huge, huge, 2.0f), turn},
        {Quaternion::Slerp(huge, Quaternion(0, -3e38f, 0, 3e38f), 1.0f), Quaternion::AngleAxis(-90, Vector3(0, 1, 0))},
    };
    for (const auto& c : cases) ExpectNear(c.result, c.expected);
}

// Only the signs of x, y and z change. The input has a squared length of 30, and nothing is
// divided by it, so the results can be compared exactly.
TEST(Quaternions, InverseIsTheConjugate) {
    const Quaternion inverse = Quaternion::Inverse(Quaternion(1, 2, 3, 4));
    EXPECT_EQ(inverse.x, -1.0f);
    EXPECT_EQ(inverse.y, -2.0f);
    EXPECT_EQ(inverse.z, -3.0f);
    EXPECT_EQ(inverse.w, 4.0f);
    // Negating 0 gives -0, which compares equal to 0, so the sign bit has to be asked for.
    EXPECT_TRUE(std::signbit(Quaternion::Inverse(Quaternion(0, 0, 0, 1)).x));
}

TEST(Quaternions, EulerAnglesWrapIntoAFullTurn) {
    // 57.29578 is the number of degrees in a radian, so this is a turn of -0.5 radians; it is read
    // back as 2 pi - 0.5, about 5.783.
    const Vector3 back = Quaternion::Internal_ToEulerRad(Quaternion::AngleAxis(-0.5f * 57.29578f, Vector3(1, 0, 0)));
    EXPECT_NEAR(back.x, 2 * 3.14159265 - 0.5, 1e-4);
    ExpectNear(Quaternion::get_identity().get_eulerAngles(), Vector3(0, 0, 0));
    ExpectNear(Quaternion::AngleAxis(-10, Vector3(0, 1, 0)).get_eulerAngles(), Vector3(0, 350, 0), 1e-3);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3(0, 1, 0), Vector3(0, 0, 1));
    // The angle is in radians here, and the components hold the sine and cosine of its half, 0.25.
    ExpectNear(Quaternion::Internal_FromEulerRad(Vector3(0.5f, 0, 0)), Quaternion(std::sin(0.25f), 0, 0, std::cos(0.25f)));
    // z turns first, then x, then y.
    const Quaternion composed = Quaternion::Euler(30, 40, 50);
    // The rightmost factor of a product acts on a vector first.
    ExpectNear(composed, Quaternion::AngleAxis(40, Vector3(0, 1, 0)) * Quaternion::AngleAxis(30, Vector3(1, 0, 0)) *
                             Quaternion::AngleAxis(50, Vector3(0, 0, 1)));
    Quaternion set = Quaternion::get_identity();
    set.set_eulerAngles(Vector3(10, 20, 30));
    ExpectNear(set.get_eulerAngles(), Vector3(10, 20, 30), 1e-3);
}

TEST(Quaternions, EqualityFollowsTheDotProduct) {
    const Quaternion identity = Quaternion::get_identity();
    // Against the identity the dot product is simply the other w, so the limit for equality lies
    // between 0.999998 and 0.9999995.
    EXPECT_TRUE(identity == Quaternion(0, 0, 0, 0.9999995f));
    EXPECT_FALSE(identity == Quaternion(0, 0, 0, 0.999998f));
    const Quaternion q = Quaternion::AngleAxis(70, Vector3(0, 1, 1));
    const Quaternion minusQ(-q.x, -q.y, -q.z, -q.w);
    // Their dot product is -1, so they are unequal although they turn alike; Angle ignores the
    // sign and finds nothing between them.
    EXPECT_FALSE(q == minusQ);
    EXPECT_EQ(Quaternion::Angle(q, minusQ), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(identity, Quaternion::AngleAxis(90, Vector3(1, 0, 0))), 90, 1e-3);
    EXPECT_TRUE(q.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Quaternion>(), &q)));
    EXPECT_FALSE(q.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Quaternion>(), &minusQ)));
}

TEST(Quaternions, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::get_identity(), to = Quaternion::AngleAxis(90, Vector3(0, 0, 1));
    // Equal ends have no angle between them to divide the step by. The bits are compared because a
    // float comparison would let -0 pass for 0.
    for (Quaternion exact : {Quaternion(0, 0, 0, 1), Quaternion(0, 1, 0, 0), Quaternion(0, 0, -1, 0)}) {
        const Quaternion same = Quaternion::RotateTowards(exact, exact, 5);
        EXPECT_EQ(std::bit_cast<uint32_t>(same.y), std::bit_cast<uint32_t>(exact.y));
        EXPECT_EQ(std::bit_cast<uint32_t>(same.z), std::bit_cast<uint32_t>(exact.z));
        EXPECT_EQ(std::bit_cast<uint32_t>(same.w), std::bit_cast<uint32_t>(exact.w));
    }
    ExpectNear(Quaternion::RotateTowards(from, to, 30), Quaternion::AngleAxis(30, Vector3(0, 0, 1)));
    // The step exceeds the 90 degrees between the ends, so it stops at the goal instead of passing
    // it.
    ExpectNear(Quaternion::RotateTowards(from, to, 200), Quaternion::UnclampedSlerp(from, to, 1));
}

// A step far below zero turns away from the goal through many whole turns: the rotation stays of
// unit length, and turns as far as the step names past whole turns.
TEST(Quaternions, RotateTowardsByAStepFarBelowZeroStaysAUnitRotation) {
    const Quaternion from = Quaternion::get_identity(), to = Quaternion::AngleAxis(60, Vector3(0, 0, 1));
    for (float step : {-360.0f * 1000 - 30, -360.0f * 100000 - 90, -360.0f * 1e7f}) {
        const Quaternion q = Quaternion::RotateTowards(from, to, step);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0, 1e-6) << step;
    }
    // 360030 degrees is 1000 whole turns and 30 more, so the result lies 30 degrees on the far
    // side of the start. Floats of that size are 1/32 of a degree apart, which is why the
    // tolerance is 0.05.
    const Quaternion away = Quaternion::RotateTowards(from, to, -360.0f * 1000 - 30);
    EXPECT_NEAR(Quaternion::Angle(away, Quaternion::AngleAxis(-30, Vector3(0, 0, 1))), 0.0, 0.05);
}

// A t near the float range's end, or a step so large that the step over the angle leaves it,
// still gives a rotation: the turn, or the linear blend of near rotations, overflowed to no number.
TEST(Quaternions, BlendsFarPastTheFloatRangeStayUnitRotations) {
    const Quaternion from = Quaternion::get_identity();
    // The ends run from nearly opposite to nearly equal: at 0.1 degrees their dot product is about
    // 0.9999996.
    for (float degrees : {170.0f, 10.0f, 0.1f}) {
        const Quaternion to = Quaternion::AngleAxis(degrees, Vector3(0, 0, 1));
        for (float t : {3e38f, -3e38f, 1e38f}) {
            const Quaternion q = Quaternion::UnclampedSlerp(from, to, t);
            EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0, 1e-6) << degrees << " " << t;
        }
        // -3e38 divided by 0.1 is -3e39, which no float can hold.
        for (float step : {-3e38f, 3e38f}) {
            const Quaternion q = Quaternion::RotateTowards(from, to, step);
            EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0, 1e-6) << degrees << " " << step;
        }
    }
}

TEST(Quaternions, ProductsComposeAndRotateWithoutNormalising) {
    const Quaternion a = Quaternion::AngleAxis(90, Vector3(0, 1, 0)), b = Quaternion::AngleAxis(90, Vector3(1, 0, 0));
    // b first, then a.
    ExpectNear((a * b) * Vector3(0, 1, 0), a * (b * Vector3(0, 1, 0)));
    // b takes +y to +z, then a takes +z to +x. In the other order +y would stay put under a and
    // end at +z.
    ExpectNear((a * b) * Vector3(0, 1, 0), Vector3(1, 0, 0));
    // In the rotation formula w appears only multiplied by x, y or z, so with those at zero its
    // size has no effect.
    ExpectNear(Quaternion(0, 0, 0, 2) * Vector3(1, 2, 3), Vector3(1, 2, 3));
    ExpectNear(Quaternion(1, 0, 0, 0) * Vector3(1, 2, 3), Vector3(1, -2, -3));
    ExpectNear(Quaternion(0, 0, 0, 0) * Vector3(1, 2, 3), Vector3(1, 2, 3));
    // Without normalising, x becomes 1 - 2 * 1 = -1 and z becomes -2 * 1 * 1 = -2, so the vector
    // is stretched as well as turned.
    ExpectNear(Quaternion(0, 1, 0, 1) * Vector3(1, 0, 0), Vector3(-1, 0, -2));
    // Opposite directions have a zero cross product and so name no axis; a half-turn about y is
    // expected.
    ExpectNear(Quaternion::FromToRotation(Vector3(1, 0, 0), Vector3(-1, 0, 0)), Quaternion(0, 1, 0, 0));
}

}}  // namespace ::ORVEX_FILE_ID
