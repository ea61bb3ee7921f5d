/*
 * Checks the easing curves of TweenKit as pure functions, without a scene or a running tween. One
 * table of named function pointers drives the shared end-point check. Curves that miss their ends,
 * overshoot or clamp get tests of their own with worked values. The last test covers the two
 * helpers beside the curves, the angle blend and the punch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Tween/TweenKit.h"

namespace { namespace ORVEX_FILE_ID {

using Tween::TweenKit;
using Curve = float (*)(float, float, float);

struct CurveCase {
    const char* name;
    Curve curve;
};

// The exponential curves are left out because they would fail the shared check: over the range 2
// to 12, stopping 2^-10 short leaves a gap of about 0.0098, far above the 1e-4 allowed.
const CurveCase kCurves[] = {
    {"QuadraticIn", &TweenKit::EaseQuadraticIn}, {"QuadraticOut", &TweenKit::EaseQuadraticOut},
    {"QuadraticInOut", &TweenKit::EaseQuadraticInOut}, {"CubicIn", &TweenKit::EaseCubicIn},
    {"CubicOut", &TweenKit::EaseCubicOut}, {"CubicInOut", &TweenKit::EaseCubicInOut},
    {"QuarticIn", &TweenKit::EaseQuarticIn}, {"QuarticOut", &TweenKit::EaseQuarticOut},
    {"QuarticInOut", &TweenKit::EaseQuarticInOut}, {"QuinticIn", &TweenKit::EaseQuinticIn},
    {"QuinticOut", &TweenKit::EaseQuinticOut}, {"QuinticInOut", &TweenKit::EaseQuinticInOut},
    {"SineIn", &TweenKit::EaseSineIn}, {"SineOut", &TweenKit::EaseSineOut}, {"SineInOut", &TweenKit::EaseSineInOut},
    {"CircularIn", &TweenKit::EaseCircularIn}, {"CircularOut", &TweenKit::EaseCircularOut},
    {"CircularInOut", &TweenKit::EaseCircularInOut}, {"Linear", &TweenKit::EaseLinear},
    {"SpringSettle", &TweenKit::EaseSpringSettle}, {"BounceIn", &TweenKit::EaseBounceIn},
    {"BounceOut", &TweenKit::EaseBounceOut}, {"BounceInOut", &TweenKit::EaseBounceInOut},
    {"BackIn", &TweenKit::EaseBackIn}, {"BackOut", &TweenKit::EaseBackOut}, {"BackInOut", &TweenKit::EaseBackInOut},
    {"ElasticIn", &TweenKit::EaseElasticIn}, {"ElasticOut", &TweenKit::EaseElasticOut},
    {"ElasticInOut", &TweenKit::EaseElasticInOut},
};

TEST(TweenEase, EveryCurveRunsFromStartToEnd) {
    for (const CurveCase& c : kCurves) {
        EXPECT_NEAR(c.curve(2, 12, 0), 2, 1e-5f) << c.name;
        EXPECT_NEAR(c.curve(2, 12, 1), 12, 1e-4f) << c.name;
    }
}

TEST(TweenEase, TheExponentialCurvesStopShortOfTheirEnds) {
    // 1 - 2^-10 = 0.9990234, so the curve ends just under its target.
    EXPECT_NEAR(TweenKit::EaseExponentialOut(0, 1, 1), 0.9990234f, 1e-7f);
    EXPECT_NEAR(TweenKit::EaseExponentialIn(0, 1, 0), std::pow(2.0f, -10.0f), 1e-7f);
    EXPECT_NEAR(TweenKit::EaseExponentialInOut(0, 1, 0), std::pow(2.0f, -10.0f) / 2, 1e-7f);
}

TEST(TweenEase, BackCurvesOvershootAndLinearClamps) {
    // Starting from 0 and 1 means a curve that stays within its range leaves both unchanged and
    // fails the checks below.
    float lowest = 0, highest = 1;
    for (int i = 0; i <= 100; ++i) {
        lowest = std::fmin(lowest, TweenKit::EaseBackIn(0, 1, i / 100.0f));
        highest = std::fmax(highest, TweenKit::EaseBackOut(0, 1, i / 100.0f));
    }
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    // Progress 1.2 counts as 1; without the clamp the result would be 12.
    EXPECT_EQ(TweenKit::EaseLinear(0, 10, 1.2f), 10.0f);
    EXPECT_EQ(TweenKit::EaseElasticOut(3, 5, 1), 5.0f);
    EXPECT_EQ(TweenKit::EaseElasticInOut(3, 5, 0), 3.0f);
}

TEST(TweenEase, AnglesTakeTheShortWayAndThePunchRingsOut) {
    // From 350 to 10 the difference of -340 wraps to +20, and half of that gives 360, which is not
    // folded back to 0.
    EXPECT_FLOAT_EQ(TweenKit::AngleLerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(TweenKit::AngleLerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(TweenKit::AngleLerp(10, 50, 0.5f), 30);
    // Negative here and positive at 0.075: the punch swings through zero before it rests.
    EXPECT_NEAR(TweenKit::PunchCurve(1, 0.5f), -0.027f, 0.001f);
    EXPECT_NEAR(TweenKit::PunchCurve(1, 0.075f), 0.5946f, 0.0001f);
    EXPECT_EQ(TweenKit::PunchCurve(1, 0), 0.0f);
    EXPECT_EQ(TweenKit::PunchCurve(1, 1), 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
