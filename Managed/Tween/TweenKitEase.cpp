// The ease curves (start, end, value at 0..1), their choice by ease type, the angle interpolation
// and the punch curve. Single precision throughout, with the constants as given.
#include "Managed/Tween/TweenKit.h"
#include "Managed/Tween/TweenKitDefaults.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

// The elastic shift is a quarter of the period, 0.075, so the shifted sine stands at -1 where its
// argument is 0. kBackInOut is kBack times 1.525.
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949095f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = kElasticPeriod / 4;

float Pow2(float exponent) { return std::pow(2.0f, exponent); }

// The curve of each ease type 0 to 31, by its registered name.
constexpr const char* kCurveNames[] = {
    "EaseQuadraticIn", "EaseQuadraticOut", "EaseQuadraticInOut", "EaseCubicIn", "EaseCubicOut", "EaseCubicInOut",
    "EaseQuarticIn", "EaseQuarticOut", "EaseQuarticInOut", "EaseQuinticIn", "EaseQuinticOut", "EaseQuinticInOut",
    "EaseSineIn", "EaseSineOut", "EaseSineInOut", "EaseExponentialIn", "EaseExponentialOut", "EaseExponentialInOut",
    "EaseCircularIn", "EaseCircularOut", "EaseCircularInOut", "EaseLinear", "EaseSpringSettle", "EaseBounceIn",
    "EaseBounceOut", "EaseBounceInOut", "EaseBackIn", "EaseBackOut", "EaseBackInOut", "EaseElasticIn",
    "EaseElasticOut", "EaseElasticInOut"};
// Taken from the table, 32 at present, so the range checks in SelectEase follow when a name is
// added.
constexpr int32_t kCurveCount = int32_t(sizeof(kCurveNames) / sizeof(kCurveNames[0]));

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

// Binds the curve by its registered name, with the ease type as the index, so the order of the
// names has to match the ease type's values.
void TweenKit::SelectEase() {
    using namespace ORVEX_FILE_ID;
    const int32_t curve = static_cast<int32_t>(easeCurve);
    if (curve >= 0 && curve < kCurveCount) {
        easeFn = BindStaticDelegate<EaseFunction, TweenKit>(kCurveNames[curve]);
        return;
    }
    // The impulse type has no curve; a kind that eases anyway gets the default one.
    if (!easeFn) {
        Defaults::EnsureStaticFields();
        // A script may have set the default to a type with no curve, or to no type, as well.
        const int32_t fallback = Defaults::easeCurve >= 0 && Defaults::easeCurve < kCurveCount ? Defaults::easeCurve
                                                                                              : Defaults::kInitialEaseCurve;
        easeFn = BindStaticDelegate<EaseFunction, TweenKit>(kCurveNames[fallback]);
    }
}

// The curves map value 0 to start and 1 to end, a few of them only nearly. From 0 to 10 at value
// 0.5 this one gives 2.5 and the Out form below 7.5.
float TweenKit::EaseQuadraticIn(float start, float end, float value) { return (end - start) * value * value + start; }
float TweenKit::EaseQuadraticOut(float start, float end, float value) { return -(end - start) * value * (value - 2) + start; }
float TweenKit::EaseQuadraticInOut(float start, float end, float value) {
    const float c = end - start;
    // The InOut curves double the value so that each half of the time covers half of the distance.
    // From 0 to 10, value 0.25 gives h 0.5 and 1.25; value 0.75 gives h 1.5, then 0.5 after the
    // shift, and 8.75.
    float h = value / 0.5f;
    if (h < 1) return c / 2 * h * h + start;
    h -= 1;
    return -c / 2 * (h * (h - 2) - 1) + start;
}

float TweenKit::EaseCubicIn(float start, float end, float value) { return (end - start) * value * value * value + start; }
float TweenKit::EaseCubicOut(float start, float end, float value) {
    // Shifting by 1 makes u run from -1 to 0, so the cubic flattens out at the end: 0 to 10 at 0.5
    // gives 10 * (1 - 0.125) = 8.75.
    const float u = value - 1;
    return (end - start) * (u * u * u + 1) + start;
}
float TweenKit::EaseCubicInOut(float start, float end, float value) {
    const float c = end - start;
    float h = value / 0.5f;
    if (h < 1) return c / 2 * h * h * h + start;
    // After this h runs from -1 to 0 over the second half, and the + 2 below joins it to the first
    // half at the midpoint.
    h -= 2;
    return c / 2 * (h * h * h + 2) + start;
}

float TweenKit::EaseQuarticIn(float start, float end, float value) { return (end - start) * value * value * value * value + start; }
float TweenKit::EaseQuarticOut(float start, float end, float value) {
    const float u = value - 1;
    // The fourth power loses the sign of u, so the signs are turned round here compared with the
    // cubic and quintic forms.
    return -(end - start) * (u * u * u * u - 1) + start;
}
float TweenKit::EaseQuarticInOut(float start, float end, float value) {
    const float c = end - start;
    float h = value / 0.5f;
    if (h < 1) return c / 2 * h * h * h * h + start;
    h -= 2;
    return -c / 2 * (h * h * h * h - 2) + start;
}

float TweenKit::EaseQuinticIn(float start, float end, float value) {
    return (end - start) * value * value * value * value * value + start;
}
float TweenKit::EaseQuinticOut(float start, float end, float value) {
    const float u = value - 1;
    return (end - start) * (u * u * u * u * u + 1) + start;
}
float TweenKit::EaseQuinticInOut(float start, float end, float value) {
    const float c = end - start;
    float h = value / 0.5f;
    if (h < 1) return c / 2 * h * h * h * h * h + start;
    h -= 2;
    return c / 2 * (h * h * h * h * h + 2) + start;
}

float TweenKit::EaseSineIn(float start, float end, float value) {
    const float c = end - start;
    // The cosine falls from 1 to 0, so c is added back to begin at start: 0 to 10 at 0.5 gives
    // about 2.93.
    return -c * std::cos(value * (ORVEX_FILE_ID::kPi / 2)) + c + start;
}
float TweenKit::EaseSineOut(float start, float end, float value) {
    return (end - start) * std::sin(value * (ORVEX_FILE_ID::kPi / 2)) + start;
}
float TweenKit::EaseSineInOut(float start, float end, float value) {
    return -(end - start) / 2 * (std::cos(ORVEX_FILE_ID::kPi * value) - 1) + start;
}

float TweenKit::EaseExponentialIn(float start, float end, float value) {
    // At value 0 this is 2 to the power -10, so the curve begins about a thousandth of the
    // distance past start. The Out form likewise ends that much short of end, about 9.99 for 0 to
    // 10.
    return (end - start) * ORVEX_FILE_ID::Pow2(10 * (value - 1)) + start;
}
float TweenKit::EaseExponentialOut(float start, float end, float value) {
    return (end - start) * (-ORVEX_FILE_ID::Pow2(-10 * value) + 1) + start;
}
float TweenKit::EaseExponentialInOut(float start, float end, float value) {
    const float c = end - start;
    float h = value / 0.5f;
    if (h < 1) return c / 2 * ORVEX_FILE_ID::Pow2(10 * (h - 1)) + start;
    h -= 1;
    return c / 2 * (-ORVEX_FILE_ID::Pow2(-10 * h) + 2) + start;
}

float TweenKit::EaseCircularIn(float start, float end, float value) {
    // Needs a value from -1 to 1; beyond that the root is of a negative number and the result is
    // no number. From 0 to 10 at 0.6 the root is 0.8 and the result 2.
    return -(end - start) * (std::sqrt(1 - value * value) - 1) + start;
}
float TweenKit::EaseCircularOut(float start, float end, float value) {
    const float u = value - 1;
    return (end - start) * std::sqrt(1 - u * u) + start;
}
float TweenKit::EaseCircularInOut(float start, float end, float value) {
    const float c = end - start;
    float h = value / 0.5f;
    if (h < 1) return -c / 2 * (std::sqrt(1 - h * h) - 1) + start;
    h -= 2;
    return c / 2 * (std::sqrt(1 - h * h) + 1) + start;
}

float TweenKit::EaseLinear(float start, float end, float value) {
    // Clamps the value, unlike the polynomial curves, which run on past their ends. A value that
    // is no number comes out of fmax as 0 and gives start.
    return start + (end - start) * std::fmin(std::fmax(value, 0.0f), 1.0f);
}

float TweenKit::EaseSpringSettle(float start, float end, float value) {
    // The clamp also keeps 1 - t from going negative, for which the fractional power below has no
    // real result.
    const float t = std::fmin(std::fmax(value, 0.0f), 1.0f);
    const float v = (std::sin(t * ORVEX_FILE_ID::kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return start + (end - start) * v;
}

float TweenKit::EaseBounceIn(float start, float end, float value) {
    const float c = end - start;
    // The bounce out played backwards: time and distance are both turned round, and start is added
    // only once, at the end.
    return c - EaseBounceOut(0, c, 1 - value) + start;
}
float TweenKit::EaseBounceOut(float start, float end, float value) {
    const float c = end - start;
    // Four parabolas in turn, each shifted to its own lowest point and raised by a constant so
    // that they meet at the full distance. From 0 to 10 at 0.5 the second applies: t becomes about
    // -0.045 and the result is 7.65625.
    float t = value;
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + start;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + start;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + start;
}
float TweenKit::EaseBounceInOut(float start, float end, float value) {
    const float c = end - start;
    // Each half runs a whole bounce curve over the full distance and then halves it, the second
    // half starting from the middle.
    if (value < 0.5f) return EaseBounceIn(0, c, value * 2) * 0.5f + start;
    return EaseBounceOut(0, c, value * 2 - 1) * 0.5f + c * 0.5f + start;
}

float TweenKit::EaseBackIn(float start, float end, float value) {
    using ORVEX_FILE_ID::kBack;
    // Dips below start before it rises: 0 to 10 at 0.5 gives about -0.88. The Out form overshoots
    // end by the same amount, about 10.88.
    return (end - start) * value * value * ((kBack + 1) * value - kBack) + start;
}
float TweenKit::EaseBackOut(float start, float end, float value) {
    using ORVEX_FILE_ID::kBack;
    const float u = value - 1;
    return (end - start) * (u * u * ((kBack + 1) * u + kBack) + 1) + start;
}
float TweenKit::EaseBackInOut(float start, float end, float value) {
    using ORVEX_FILE_ID::kBackInOut;
    const float c = end - start;
    float h = value / 0.5f;
    if (h < 1) return c / 2 * (h * h * ((kBackInOut + 1) * h - kBackInOut)) + start;
    h -= 2;
    return c / 2 * (h * h * ((kBackInOut + 1) * h + kBackInOut) + 2) + start;
}

float TweenKit::EaseElasticIn(float start, float end, float value) {
    using namespace ORVEX_FILE_ID;
    const float c = end - start;
    // The exact ends are returned directly, since the formula at 0 leaves a small remainder of the
    // oscillation.
    if (value == 0) return start;
    if (value == 1) return start + c;
    const float u = value - 1;
    return -(c * Pow2(10 * u) * std::sin((u - kElasticShift) * (2 * kPi) / kElasticPeriod)) + start;
}
float TweenKit::EaseElasticOut(float start, float end, float value) {
    using namespace ORVEX_FILE_ID;
    const float c = end - start;
    if (value == 0) return start;
    if (value == 1) return start + c;
    return c * Pow2(-10 * value) * std::sin((value - kElasticShift) * (2 * kPi) / kElasticPeriod) + c + start;
}
float TweenKit::EaseElasticInOut(float start, float end, float value) {
    using namespace ORVEX_FILE_ID;
    const float c = end - start;
    if (value == 0) return start;
    const float h = value / 0.5f;
    if (h == 2) return start + c;
    const float u = h - 1;
    // Both branches give half of the distance at h = 1, where u is 0 and the shifted sine is -1,
    // so the halves join without a jump.
    if (h < 1) return -0.5f * (c * Pow2(10 * u) * std::sin((u - kElasticShift) * (2 * kPi) / kElasticPeriod)) + start;
    return c * Pow2(-10 * u) * std::sin((u - kElasticShift) * (2 * kPi) / kElasticPeriod) * 0.5f + c + start;
}

// Goes the short way round for angles within 0 to 360. From 350 to 10 it adds 20 degrees and is at
// 360 halfway; from 10 to 350 it takes 20 away and ends at -10. The result is therefore not
// brought back into 0 to 360. A difference of exactly 180 goes straight.
float TweenKit::AngleLerp(float start, float end, float value) {
    constexpr float kHalfCircle = 180.0f;
    if (end - start < -kHalfCircle) return start + ((360 - start) + end) * value;
    if (end - start > kHalfCircle) return start - ((360 - end) + start) * value;
    return start + (end - start) * value;
}

// A fading oscillation around 0, not a path from start to end. With amplitude 1 the first peak
// region at value 0.075 gives about 0.59, and the sign changes every 0.15. The ends are exactly 0,
// so the object finishes where it began.
float TweenKit::PunchCurve(float amplitude, float value) {
    using namespace ORVEX_FILE_ID;
    if (value == 0 || value == 1) return 0;
    return amplitude * Pow2(-10 * value) * std::sin(value * (2 * kPi) / kElasticPeriod);
}

}  // namespace Tween
