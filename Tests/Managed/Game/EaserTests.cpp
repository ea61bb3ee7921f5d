// The nineteen curves' ends and exceptions, the angle wrap, and the spring steps.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/Easer.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/VectorExpect.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EaseCurve;
using Game::Easer;
using OrvexEngine::Vector3;

// The number is cast without a range check, so a caller can also ask for a curve outside the enum,
// as the 19 and -1 cases do.
ScriptRef<Easer> MakeEaser(int32_t curve) {
    ScriptRef<Easer> easer = New<Easer>();
    easer->easeType = static_cast<EaseCurve>(curve);
    return easer;
}

TEST(Easer, EveryCurveRunsFromStartToEndExceptTheExponentialOneAndTheSineRounding) {
    const float a = 10.0f, b = 30.0f, d = b - a;
    for (int32_t curve = 0; curve < Game::kEaseCurveCount; ++curve) {
        // Ends are compared within 1e-4. With a distance of 20 the exponential curve misses each
        // end by 20 / 2048, about 0.0098, so it needs expected values of its own.
        ScriptRef<Easer> easer = MakeEaser(curve);
        float first = a, last = b;
        if (curve == int32_t(EaseCurve::ExpoInOut)) first = a + d / 2048, last = b - d / 2048;
        // The third argument is 999 here and -999 below, yet the results are the plain ends: it
        // has no influence on these curves.
        EXPECT_NEAR(easer->Evaluate(a, b, 999.0f, 0.0f), first, 1e-4f) << curve;
        EXPECT_NEAR(easer->Evaluate(a, b, -999.0f, 1.0f), last, 1e-4f) << curve;
    }
    // Neighbouring floats near 1e8 are 8 apart, so the float sum 1e8 + 4.4 rounds to 100000008. A
    // tolerance of 0.5 accepts that float and rejects 1e8 itself.
    EXPECT_NEAR(Easer::SineIn(0.0f, 1e8f, 1.0f), 1e8f + 4.4f, 0.5f);
}

TEST(Easer, TheConstructorPicksQuintInOutWhichIsHalfWayAtTheMiddle) {
    ScriptRef<Easer> easer = New<Easer>();
    EXPECT_EQ(easer->easeType, EaseCurve::QuintInOut);
    EXPECT_FLOAT_EQ(easer->Evaluate(2.0f, 6.0f, 0.0f, 0.5f), 4.0f);
}

TEST(Easer, BranchesClampsAndAnglesFollowTheirStrictComparisons) {
    // Exactly the first threshold takes the second branch: 7.5625 (t - 0.5454) squared + 0.75.
    const float u = 0.36363637f - 0.54545456f;
    // Here u is about -0.1818 and its square about 0.03306, so the expected value is 0.25 + 0.75 =
    // 1.
    EXPECT_FLOAT_EQ(Easer::BounceOut(0.0f, 1.0f, 0.36363637f), 7.5625f * u * u + 0.75f);
    EXPECT_FLOAT_EQ(Easer::Spring(3.0f, 8.0f, -1.0f), Easer::Spring(3.0f, 8.0f, 0.0f));
    EXPECT_FLOAT_EQ(Easer::Spring(3.0f, 8.0f, 2.0f), Easer::Spring(3.0f, 8.0f, 1.0f));
    EXPECT_FLOAT_EQ(Easer::Spring(3.0f, 8.0f, 0.0f), 3.0f);
    // The difference of -340 is wrapped to +20 and half of it is added to 350. The sum stays 360:
    // only the difference is wrapped, not the result.
    EXPECT_FLOAT_EQ(Easer::AngleLerp(350.0f, 10.0f, 0.5f), 360.0f);
    // The other way round, 340 becomes -20, and 10 - 10 gives 0.
    EXPECT_FLOAT_EQ(Easer::AngleLerp(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Easer::AngleLerp(0.0f, 180.0f, 0.5f), 90.0f);     // d = 180 is not wrapped
    EXPECT_FLOAT_EQ(Easer::AngleLerp(0.0f, 10.0f, 2.0f), 20.0f);      // t is not clamped
    EXPECT_FLOAT_EQ(Easer::QuadIn(0.0f, 1.0f, 2.0f), 4.0f);           // nor here
    EXPECT_FLOAT_EQ(Easer::Linear(0.0f, 1.0f, 2.0f), 1.0f);
    // A number just past either end of the enum falls back to a straight line: a quarter of the
    // way from 0 to 10 is 2.5.
    for (int32_t outside : {19, -1}) EXPECT_FLOAT_EQ(MakeEaser(outside)->Evaluate(0.0f, 10.0f, 0.0f, 0.25f), 2.5f) << outside;
}

TEST(Easer, TheVectorFormEasesEachComponentWithTheSameCurve) {
    ScriptRef<Easer> easer = MakeEaser(int32_t(EaseCurve::QuadIn));
    // QuadIn at 0.5 covers a quarter of the distance: 0 + 4/4, 10 + 10/4 and -4 + 8/4.
    OrvexTest::ExpectNear(easer->Evaluate(Vector3(0, 10, -4), Vector3(4, 20, 4), Vector3(), 0.5f), Vector3(1, 12.5f, -2));
}

TEST(Easer, ASpringStepFromRestMovesTowardTheTargetAndWritesTheVelocityBack) {
    float velocity = 0.0f;
    // The numbers fit a pull of 1 / 0.18 squared = 30.864. Over 0.1 that gives a velocity of
    // 3.0864, and the move uses this new velocity: 3.0864 * 0.1 = 0.30864.
    EXPECT_NEAR(Easer::SpringStep(0.0f, 1.0f, velocity, 0.1f, 0.18f, 1.0f), 0.30864f, 1e-5f);
    EXPECT_NEAR(velocity, 3.0864f, 1e-4f);
    EXPECT_NEAR(Easer::SpringStepValue(0.0f, 1.0f, 0.0f, 0.1f, 0.18f, 1.0f), 0.30864f, 1e-5f);
    OrvexTest::ExpectNear(Easer::SpringStepVector(Vector3(0, 1, 0), Vector3(1, 1, -1), Vector3(), 0.1f, 0.18f, 1.0f),
                          Vector3(0.30864f, 1.0f, -0.30864f));
}

TEST(Easer, AZeroPeriodPutsTheValueAtItsTargetInsteadOfNaN) {
    float velocity = 5.0f;
    // The period acts as a divisor, so zero needs its own path: the value lands exactly on the
    // target and the old velocity of 5 is cleared, leaving no motion for the next step.
    EXPECT_EQ(Easer::SpringStep(2.0f, 7.0f, velocity, 0.1f, 0.0f, 1.0f), 7.0f);
    EXPECT_EQ(velocity, 0.0f);
    const Vector3 v = Easer::SpringStepVector(Vector3(), Vector3(1, 2, 3), Vector3(1, 1, 1), 0.1f, 0.0f, 1.0f);
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    OrvexTest::ExpectNear(v, Vector3(1, 2, 3));
}

}  // namespace ORVEX_FILE_ID
}  // namespace
