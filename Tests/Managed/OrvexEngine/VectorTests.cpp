/*
 * Pins down the arithmetic of the two, three and four component vectors: normalising, equality,
 * hashing, indexing, interpolation, stepping, smoothing and text. Much of it works at the edges of
 * float, where a square overflows once a component passes about 1.8e19, a difference overflows
 * past about 3.4e38, and NaN and negative zero break the usual rules of comparison. Results that
 * must be exact are compared bit by bit, the others within a tolerance. Each test builds its own
 * values and leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

// offsetof, used in the next assertion, is only guaranteed for standard-layout types, and being
// trivially copyable is what permits copying the vector as raw bytes.
static_assert(std::is_standard_layout_v<Vector3> && std::is_trivially_copyable_v<Vector3>);
// Equal size and an equal offset of z keep the script vector and the engine's Vector3f in step; a
// field added to or moved in one of them stops the build here.
static_assert(sizeof(Vector3) == sizeof(Vector3f) && offsetof(Vector3, z) == offsetof(Vector3f, z));
static_assert(std::is_standard_layout_v<Vector2> && std::is_standard_layout_v<Vector4>);

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

template <class T> ScriptRef<ScriptObject> Boxed(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

// Differs from the vectors' own operator== both ways: it tells 0 from -0 and rejects the slightest
// rounding, yet accepts NaN against a NaN of the same pattern.
bool BitEqual(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) && std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

TEST(Vectors, NormalisingIsStrictlyAboveTheThreshold) {
    // 9.99999975e-6 is the float nearest to 1e-5 and still gives the zero vector, so a length
    // equal to the threshold counts as too short. 2e-5 lies above it and gives a full unit. The
    // last row has length 5, hence 3/5 and 4/5.
    struct Case { Vector3 v; Vector3 expected; } cases[] = {
        {{1e-6f, 0, 0}, {0, 0, 0}},
        {{9.99999975e-6f, 0, 0}, {0, 0, 0}},
        {{2e-5f, 0, 0}, {1, 0, 0}},
        {{0, 3, 4}, {0, 0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        // The static form and the in-place form must agree to the bit.
        EXPECT_TRUE(BitEqual(Vector3::Normalize(c.v), c.expected)) << c.v.x;
        Vector3 inPlace = c.v;
        inPlace.Normalize();
        EXPECT_TRUE(BitEqual(inPlace, c.expected));
    }
    // Lengths past the float range.
    const Vector3 longUnit = Vector3(0, 3e30f, 4e30f).get_normalized();
    // 3e30 squared is 9e60, infinite as a float, and dividing by an infinite length would give 0.
    // The true length is 5e30, so the parts are 0.6 and 0.8.
    EXPECT_NEAR(longUnit.y, 0.6f, 1e-6);
    EXPECT_NEAR(longUnit.z, 0.8f, 1e-6);
    EXPECT_EQ(Vector3::Normalize(Vector3(-2e38f, 0, 0)).x, -1.0f);
    const Vector2 longUnit2 = Vector2(3e30f, -4e30f).get_normalized();
    EXPECT_NEAR(longUnit2.x, 0.6f, 1e-6);
    EXPECT_NEAR(longUnit2.y, -0.8f, 1e-6);
    // The two component vector keeps the same threshold as the three component one.
    EXPECT_EQ(Vector2(1e-6f, 0).get_normalized().x, 0.0f);
    EXPECT_EQ(Vector2(2e-5f, 0).get_normalized().x, 1.0f);
}

TEST(Vectors, EqualityOperatorsUseTheSquaredDistance) {
    // Three differences of 5e-6 give a squared distance of 7.5e-11, which counts as equal; three
    // of 1e-5 give 3e-10, which does not. The limit lies between the two.
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(5e-6f, 5e-6f, 5e-6f));
    EXPECT_FALSE(Vector3(0, 0, 0) != Vector3(5e-6f, 5e-6f, 5e-6f));
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(1e-5f, 1e-5f, 1e-5f));
    EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(1e-5f, 1e-5f, 1e-5f));
    const Vector3 nan(kNaN, 0, 0);
    // Both operators are false for NaN, since any ordered comparison with it is false. So !=
    // cannot be written as the negation of ==; that would make the second expectation fail.
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan != nan);
    EXPECT_TRUE(Vector2(0, 0) == Vector2(5e-6f, 5e-6f));
    EXPECT_FALSE(Vector4(0, 0, 0, 0) != Vector4(5e-6f, 5e-6f, 0, 0));
    EXPECT_TRUE(Vector4(0, 0, 0, 0) != Vector4(1e-5f, 1e-5f, 1e-5f, 0));
}

TEST(Vectors, HashCodesCombineTheBitPatterns) {
    const int32_t hx = std::bit_cast<int32_t>(1.0f), hy = std::bit_cast<int32_t>(-2.0f), hz = std::bit_cast<int32_t>(3.0f),
                  hw = std::bit_cast<int32_t>(-4.0f);
    // The left shift is done on the unsigned pattern, where high bits simply drop off. The right
    // shifts further on stay signed, so a negative component fills from the left with ones.
    EXPECT_EQ(Vector2(1, -2).GetHashCode(), hx ^ int32_t(uint32_t(hy) << 2));
    EXPECT_EQ(Vector3(1, -2, 3).GetHashCode(), hx ^ int32_t(uint32_t(hy) << 2) ^ (hz >> 2));
    EXPECT_EQ(Vector4(1, -2, 3, -4).GetHashCode(), hx ^ int32_t(uint32_t(hy) << 2) ^ (hz >> 2) ^ (hw >> 1));
    // -4.0's pattern is negative, so the right shift brings in ones.
    EXPECT_LT(hw >> 1, 0);
    // The hash is made from the bits, so the sign bit of -0.0f shows in it.
    EXPECT_NE(Vector3(0, 0, 0).GetHashCode(), Vector3(-0.0f, 0, 0).GetHashCode());
}

TEST(Vectors, EqualityWithAnObjectTestsTheTypeThenEveryComponent) {
    // Equals goes by component, not by distance: -0 matches 0, and unlike operator== a NaN matches
    // a NaN.
    EXPECT_TRUE(Vector3(0, 0, 0).Equals(Boxed(Vector3(-0.0f, 0, 0))));
    EXPECT_TRUE(Vector3(kNaN, 0, 0).Equals(Boxed(Vector3(kNaN, 0, 0))));
    // The first three components agree, so only the type test can refuse this one.
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(Boxed(Vector4(1, 2, 3, 0))));
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(nullptr));
    // The two differ by about 5e-7 in z, which operator== would let pass; Equals does not.
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(Boxed(Vector3(1, 2, 3.0000005f))));
    EXPECT_TRUE(Vector2(1, 2).Equals(Boxed(Vector2(1, 2))));
    EXPECT_TRUE(Vector4(1, 2, 3, kNaN).Equals(Boxed(Vector4(1, 2, 3, kNaN))));
    EXPECT_FALSE(Vector4(1, 2, 3, 4).Equals(Boxed(Vector3(1, 2, 3))));
}

TEST(Vectors, IndexersRefuseComponentsOutsideTheType) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v.get_Item(2), 3.0f);
    // One past the last component and one below the first, so both ends of the range are tried.
    for (int32_t index : {3, -1}) {
        EXPECT_NE(OrvexTest::RaisedMessage([&] { v.get_Item(index); }), "");
        EXPECT_NE(OrvexTest::RaisedMessage([&] { v.set_Item(index, 9); }), "");
    }
    // The refused writes of 9 must not have touched any component.
    EXPECT_TRUE(BitEqual(v, Vector3(1, 2, 3)));
    Vector4 w(1, 2, 3, 4);
    w.set_Item(3, 8);
    EXPECT_EQ(w.get_Item(3), 8.0f);
    EXPECT_NE(OrvexTest::RaisedMessage([&] { w.get_Item(4); }), "");
}

TEST(Vectors, MoveTowardsReachesTheTargetExactly) {
    const Vector3 from(0.1f, 0.2f, 0.3f), to(1.7f, -2.9f, 0.35f);
    const float distance = Vector3::Distance(from, to);
    // A step as long as the distance must return the target itself; scaling a direction and adding
    // it to the start could miss by a rounding. With no distance left, as in the next line, there
    // is no direction to divide out either.
    EXPECT_TRUE(BitEqual(Vector3::MoveTowards(from, to, distance), to));
    EXPECT_TRUE(BitEqual(Vector3::MoveTowards(to, to, 0), to));
    const Vector3 half = Vector3::MoveTowards(Vector3(0, 0, 0), Vector3(10, 0, 0), 4);
    EXPECT_FLOAT_EQ(half.x, 4);
    // A negative step moves away from the target, here from 0 to -1.
    EXPECT_FLOAT_EQ(Vector3::MoveTowards(Vector3(0, 0, 0), Vector3(10, 0, 0), -1).x, -1);
}

TEST(Vectors, InterpolationsClampTheParameter) {
    const Vector3 a(1, 2, 3), b(5, -6, 7);
    EXPECT_TRUE(BitEqual(Vector3::Lerp(a, b, 2), b));
    EXPECT_TRUE(BitEqual(Vector3::Lerp(a, b, -1), a));
    // Without the clamp, 5 would carry y from 2 to 12, and the -5 below would carry w from 4 to
    // -6.
    EXPECT_EQ(Vector2::Lerp({1, 2}, {3, 4}, 5).y, 4.0f);
    EXPECT_EQ(Vector4::Lerp({1, 2, 3, 4}, {3, 4, 5, 6}, -5).w, 4.0f);
    // The parameter 2 is held to 1, so the result has both the direction and the length of the
    // second vector.
    const Vector3 s = Vector3::Slerp(Vector3(1, 0, 0), Vector3(0, 2, 0), 2);
    EXPECT_NEAR(s.x, 0, 1e-6);
    EXPECT_NEAR(s.y, 2, 1e-6);
    // Halfway between two perpendicular unit vectors is a turn of 45 degrees, which leaves the
    // square root of one half on each axis.
    const Vector3 quarter = Vector3::Slerp(Vector3(1, 0, 0), Vector3(0, 1, 0), 0.5f);
    EXPECT_NEAR(quarter.x, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(quarter.y, std::sqrt(0.5), 1e-6);
}

TEST(Vectors, ProjectionAngleAndClampHandleZeroVectors) {
    // The squared length of a zero normal is 0, and dividing by it would give NaN; the answer has
    // to be the zero vector. In the next line the dot product 4 over the squared length 4 leaves
    // the normal as it is.
    EXPECT_TRUE(BitEqual(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 0, 0)), Vector3(0, 0, 0)));
    EXPECT_TRUE(BitEqual(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(0, 2, 0)));
    // A zero vector has no direction, and the angle to it reads as a right angle.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(0, 0, 0), Vector3(1, 2, 3)), 90);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1, 0, 0), Vector3(0, 0, 5)), 90);
    // A length equal to the bound is kept bit for bit. Against a bound of 1 the same vector is
    // scaled to 3/5 and 4/5.
    EXPECT_TRUE(BitEqual(Vector3::ClampMagnitude(Vector3(3, 4, 0), 5), Vector3(3, 4, 0)));
    const Vector3 clamped = Vector3::ClampMagnitude(Vector3(3, 4, 0), 1);
    EXPECT_FLOAT_EQ(clamped.x, 0.6f);
    EXPECT_FLOAT_EQ(clamped.y, 0.8f);
}

TEST(Vectors, OrthoNormalizeMakesAUnitFrame) {
    Vector3 normal(0, 3, 0), tangent(2, 5, 0);
    // Both vectors are changed in place. The normal shrinks to (0, 1, 0); the tangent loses its 5
    // along the normal, which leaves (2, 0, 0), and is then scaled to (1, 0, 0).
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_NEAR(normal.y, 1, 1e-6);
    EXPECT_NEAR(tangent.x, 1, 1e-6);
    EXPECT_NEAR(Vector3::Dot(normal, tangent), 0, 1e-6);
    // The third argument limits the turn in radians, the fourth the change in length. A quarter of
    // pi is half of the right angle between the two.
    const Vector3 turned = Vector3::RotateTowards(Vector3(1, 0, 0), Vector3(0, 0, 1), 3.14159265f / 4, 0);
    EXPECT_NEAR(turned.x, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(turned.z, std::sqrt(0.5), 1e-6);
}

// Lengths whose squares overflow a float turn and blend as their shorter copies do.
TEST(Vectors, RotationsOfVectorsTooLongToSquareKeepTheirDirection) {
    const float big = 1e30f;
    const Vector3 half = Vector3::Slerp(Vector3(big, 0, 0), Vector3(0, 2 * big, 0), 0.5f);
    // Slerp blends length apart from direction: halfway between 1 and 2 is 1.5, spread over two
    // axes at 45 degrees. Dividing by big brings the result down to where the tolerance means
    // something.
    EXPECT_NEAR(half.x / big, 1.5f * std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(half.y / big, 1.5f * std::sqrt(0.5f), 1e-5);
    EXPECT_EQ(half.z, 0.0f);

    const Vector3 turned = Vector3::RotateTowards(Vector3(big, 0, 0), Vector3(0, 0, big), 3.14159265f / 4, 0);
    EXPECT_NEAR(turned.x / big, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(turned.z / big, std::sqrt(0.5f), 1e-5);
    // The directions already agree, so only the length can change: it grows from 1e30 by the
    // allowed 5e29 and stops short of 2e30.
    const Vector3 grown = Vector3::RotateTowards(Vector3(big, 0, 0), Vector3(2 * big, 0, 0), 0, big / 2);
    EXPECT_NEAR(grown.x / big, 1.5f, 1e-5);

    Vector3 normal(0, big, 0), tangent(big, big, 0);
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_NEAR(normal.y, 1, 1e-6);
    EXPECT_NEAR(tangent.x, 1, 1e-6);
    EXPECT_NEAR(tangent.y, 0, 1e-6);
}

TEST(Vectors, RotateTowardsWithoutALimitReachesTheTargetDirection) {
    const float endless = std::numeric_limits<float>::infinity();
    // Opposite vectors have a zero cross product and so name no axis to turn about; one must be
    // picked. The nearly opposite pair does name one, but only through its tiny components.
    struct Case { Vector3 current, target; } cases[] = {
        {{1, 0, 0}, {-2, 0, 0}},          // opposite
        {{0, -1, 2e-5f}, {2e-5f, 2, 0}},  // nearly opposite
        {{0, 0, 3}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 turned = Vector3::RotateTowards(c.current, c.target, endless, endless);
        // The whole vector is compared, so the length must arrive too: from 1 to 2 in the first
        // two rows and from 3 to 5 in the last.
        const Vector3 expected = c.target;
        EXPECT_NEAR(turned.x, expected.x, 1e-2) << c.target.x;
        EXPECT_NEAR(turned.y, expected.y, 1e-2) << c.target.y;
        EXPECT_NEAR(turned.z, expected.z, 1e-2) << c.target.z;
    }
    // A finite turn between opposite vectors is not limited to half a turn.
    const Vector3 past = Vector3::RotateTowards(Vector3(1, 0, 0), Vector3(-1, 0, 0), 3 * 3.14159265f / 2, 0);
    // The turn is 270 degrees. Stopping at half a turn would leave x at -1, while going on brings
    // it back to 0.
    EXPECT_NEAR(past.x, 0.0f, 1e-5);
    // Either perpendicular axis and either sign will do, but the absolute values of a unit vector
    // add up to 1 only when it lies along y or z.
    EXPECT_NEAR(std::fabs(past.y) + std::fabs(past.z), 1.0f, 1e-5);
}

// Squared lengths past the float range belong to lengths within it: those read back as numbers,
// and the steps and clamps that measure them act on them.
TEST(Vectors, LengthsWhoseSquareIsPastTheFloatRangeAreMeasured) {
    const float big = 1e20f;
    // Kept as doubles, so the expected lengths are worked out without the overflow under test:
    // 1e20 squared is 1e40.
    const double root3 = std::sqrt(3.0), root2 = std::sqrt(2.0);
    EXPECT_FLOAT_EQ(Vector3(big, big, big).get_magnitude(), float(root3 * big));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(-big, 0, 0), Vector3(big, 0, 0)), 2 * big);
    EXPECT_FLOAT_EQ(Vector2(big, -big).get_magnitude(), float(root2 * big));
    EXPECT_FLOAT_EQ(Vector4(big, big, big, big).get_magnitude(), 2 * big);

    // Shorter than the bound: kept as it is, not stretched to the bound.
    const Vector3 kept = Vector3::ClampMagnitude(Vector3(big, big, big), 1e30f);
    EXPECT_TRUE(BitEqual(kept, Vector3(big, big, big)));
    // The length of about 1.73e20 is over the bound here, so the vector is cut down to 1e10.
    EXPECT_FLOAT_EQ(Vector3::ClampMagnitude(Vector3(big, big, big), 1e10f).get_magnitude(), 1e10f);

    // A step toward a point that far moves by the step.
    const Vector3 stepped = Vector3::MoveTowards(Vector3(0, 0, 0), Vector3(big, big, big), 5);
    EXPECT_FLOAT_EQ(stepped.get_magnitude(), 5.0f);
    // The step of 5 is shared evenly by three equal axes, about 2.887 on each.
    EXPECT_FLOAT_EQ(stepped.x, float(5 / root3));

    // A normal too long to square projects as its shorter copies do.
    for (const Vector3 normal : {Vector3(0, big, 0), Vector3(0, -3e38f, 0)})
        EXPECT_TRUE(Vector3::Project(Vector3(1, 2, 3), normal) == Vector3(0, 2, 0));
    // The dot product and the squared length are both 1e40 and would each overflow, and infinity
    // over infinity is NaN; the true quotient is 1.
    EXPECT_FLOAT_EQ(Vector3::Project(Vector3(big, big, 0), Vector3(big, 0, 0)).x, big);
}

// Points farther apart than the float range: their difference rounded to infinity, and a step
// toward the other point came back as no number.
TEST(Vectors, MoveTowardsAcrossMoreThanTheFloatRangeSteps) {
    // The points lie 6e38 apart, beyond the largest float of about 3.4e38. Floats near 3e38 are
    // some 2e31 apart, so the 1e30 step of the first row rounds away and the start is the right
    // answer. In the second row a step of 3e38 covers half the way and ends at 0. The last row
    // steps backwards, to -3.1e38, which still fits.
    const struct {
        Vector3 from, to;
        float step;
        Vector3 expected;
    } cases[] = {
        {Vector3(3e38f, 0, 0), Vector3(-3e38f, 0, 0), 1e30f, Vector3(3e38f - 1e30f, 0, 0)},
        {Vector3(0, -3e38f, 1), Vector3(0, 3e38f, 1), 3e38f, Vector3(0, 0, 1)},
        {Vector3(3e38f, 3e38f, 0), Vector3(-3e38f, -3e38f, 0), 0, Vector3(3e38f, 3e38f, 0)},
        {Vector3(-3e38f, 0, 2), Vector3(3e38f, 0, 2), -1e37f, Vector3(-3.1e38f, 0, 2)},
    };
    for (const auto& c : cases) {
        const Vector3 at = Vector3::MoveTowards(c.from, c.to, c.step);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.step;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.step;
        EXPECT_FLOAT_EQ(at.z, c.expected.z) << c.step;
    }
    // A step without end still lands on the target itself.
    const Vector3 far(-3e38f, 3e38f, -3e38f);
    EXPECT_TRUE(BitEqual(Vector3::MoveTowards(Vector3(3e38f, -3e38f, 3e38f), far, std::numeric_limits<float>::infinity()), far));
}

TEST(Vectors, SmoothDampNeverPassesTheTarget) {
    Vector3 velocity(0, 0, 0);
    Vector3 at(0, 0, 0);
    const Vector3 target(1, 0, 0);
    // 200 steps of 0.05 are 10 units of time against a smoothing time of 0.1, enough for the
    // position to settle on exactly 1. The fatal check inside the loop stops at the first step
    // that passes the target.
    for (int i = 0; i < 200; ++i) {
        at = Vector3::SmoothDamp(at, target, velocity, 0.1f, std::numeric_limits<float>::infinity(), 0.05f);
        ASSERT_LE(at.x, 1.0f);
    }
    EXPECT_EQ(at.x, 1.0f);
    Vector3 still(2, 0, 0);
    // With a time step of 0 nothing may change: the position stays and the velocity passed by
    // reference keeps its 2.
    const Vector3 same = Vector3::SmoothDamp(Vector3(0, 0, 0), target, still, 0.3f, 10, 0);
    EXPECT_TRUE(BitEqual(same, Vector3(0, 0, 0)));
    EXPECT_EQ(still.x, 2.0f);
    // A large step lands exactly on the target with no velocity left.
    Vector3 fast(100, 0, 0);
    // One whole unit of time at speed 100 would shoot past 1, so the result is held at the target
    // and the velocity is cleared.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3(0, 0, 0), target, fast, 0.1f, 1000, 1).x, 1.0f);
    EXPECT_EQ(fast.x, 0.0f);
}

// Along one axis the vector smoothing is the float smoothing. A large change times omega passed
// the float range in the vector operators, and the step came back infinite or as no number.
TEST(Vectors, SmoothDampAlongOneAxisIsTheFloatSmoothing) {
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    // Besides the large changes, the rows cover a finite speed limit of 10 in the second and a
    // smoothing time of 0 in the fourth.
    const struct {
        float current, target, velocity, smoothTime, maxSpeed, deltaTime;
    } cases[] = {
        {0, 1, 0, 0.3f, kNoLimit, 0.02f},
        {5, -5, 0, 0.1f, 10, 0.05f},
        {2e34f, 0, 0, 1e-4f, kNoLimit, 0.016f},
        {-3e34f, 1e34f, 5e33f, 0, kNoLimit, 0.02f},
        {1e30f, -1e30f, 1e35f, 0.001f, kNoLimit, 0.5f},
    };
    for (const auto& c : cases) {
        // The velocity is both read and written by the smoothing, so the float call and the vector
        // call each start from their own copy.
        float floatVelocity = c.velocity;
        const float expected = OrvexEngine::Mathf::SmoothDamp(c.current, c.target, floatVelocity, c.smoothTime, c.maxSpeed, c.deltaTime);
        // Two equal infinities would pass EXPECT_FLOAT_EQ, so the reference values must be shown
        // to be finite first.
        ASSERT_TRUE(std::isfinite(expected) && std::isfinite(floatVelocity)) << c.current;
        Vector3 velocity(0, 0, c.velocity);
        const Vector3 at = Vector3::SmoothDamp(Vector3(0, 0, c.current), Vector3(0, 0, c.target), velocity, c.smoothTime, c.maxSpeed,
                                               c.deltaTime);
        EXPECT_FLOAT_EQ(at.z, expected) << c.current;
        EXPECT_FLOAT_EQ(velocity.z, floatVelocity) << c.current;
        // The motion is along z alone. An infinite factor meeting the zeros of the other axes
        // would turn them into NaN, and these two checks would catch it.
        EXPECT_EQ(at.x, 0.0f);
        EXPECT_EQ(velocity.y, 0.0f);
    }
}

TEST(Vectors, TextFormsAndConversions) {
    // Each component is rounded to one decimal, 2.26 to 2.3, and whole numbers keep their ".0".
    EXPECT_EQ(ToUtf8(Vector3(1, 2.26f, -3).ToString()), "(1.0, 2.3, -3.0)");
    EXPECT_EQ(ToUtf8(Vector2(0.5f, 2).ToString()), "(0.5, 2.0)");
    EXPECT_EQ(ToUtf8(Vector4(1, 2, 3, 4).ToString()), "(1.0, 2.0, 3.0, 4.0)");
    // Going through two components loses z, which comes back as 0; going through four, as in the
    // next line, keeps all three.
    EXPECT_TRUE(BitEqual(Vector2::ToVector3(Vector2::FromVector3(Vector3(1, 2, 3))), Vector3(1, 2, 0)));
    EXPECT_TRUE(BitEqual(Vector4::ToVector3(Vector4::FromVector3(Vector3(1, 2, 3))), Vector3(1, 2, 3)));
    EXPECT_EQ(Vector4::FromVector2(Vector2(1, 2)).z, 0.0f);
    EXPECT_TRUE(BitEqual(Vector3::Cross(Vector3(1, 0, 0), Vector3(0, 1, 0)), Vector3(0, 0, 1)));
}

}}  // namespace ::ORVEX_FILE_ID
