/*
 * Turns keyed animation curves into piecewise cubics that can be evaluated, integrated once or
 * twice from time 0, and searched for their range. SegmentCubic converts one pair of keys, and the
 * two-piece and the segmented form store the results with the scale already multiplied in.
 * Integration rewrites the coefficients in place, so a form must be built, integrated once, and
 * then read only with the evaluator that matches. MinMaxCurveIntegral follows that order on its
 * own copies, with index 0 for the lower and 1 for the upper bound, which leaves the source
 * curve's forms usable for plain evaluation.
 */
#include "Runtime/Particles/MinMaxCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace { namespace ORVEX_FILE_ID {

// How far the first and last key may lie from 0 and 1 for the two-piece form still to accept the
// curve.
constexpr float kKeyTimeTolerance = 0.0001f;
// The last segmented piece ends a little past 1, so a normalised time that rounding has pushed
// just above 1 still finds a piece.
constexpr float kSegmentedLastEnd = 1.01f;
constexpr float kRootEpsilon = 0.00001f;

// Coefficients run from the highest power down, so d is the value at the start of the piece and c
// the slope there.
struct Cubic {
    float a, b, c, d;
};

float Horner(const Cubic& q, float u) { return ((q.a * u + q.b) * u + q.c) * u + q.d; }

// The Hermite segment between keys i and i + 1 in local time u = t - time of key i.
Cubic SegmentCubic(const AnimationCurve& curve, int i) {
    const Keyframe& k0 = curve.GetKey(i);
    const Keyframe& k1 = curve.GetKey(i + 1);
    const float dx = k1.time - k0.time;
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope marks a stepped key, which holds its value until the next one. Keys at the
    // same time take this path too, which avoids dividing by a zero dx below.
    if (k0.outSlope == inf || k1.inSlope == inf || !(dx > 0.0f)) return Cubic{0, 0, 0, k0.value};
    const float m1 = k0.outSlope * dx;
    const float m2 = k1.inSlope * dx;
    // a and b are first found for a time running 0 to 1 across the segment; dividing by dx³ and
    // dx² then rescales them to u in curve time. Keys (0, 0) and (1, 1) with flat slopes give a =
    // -2, b = 3, so u = 0.5 yields 0.75 - 0.25 = 0.5.
    const float a = 2.0f * k0.value - 2.0f * k1.value + m1 + m2;
    const float b = -3.0f * k0.value + 3.0f * k1.value - 2.0f * m1 - m2;
    return Cubic{a / (dx * dx * dx), b / (dx * dx), k0.outSlope, k0.value};
}

void Extend(std::pair<float, float>& range, float v) {
    range.first = std::min(range.first, v);
    range.second = std::max(range.second, v);
}

// Values at the curve's turning points and key ends.
void ExtendByCurve(std::pair<float, float>& range, const AnimationCurve& curve) {
    const int keys = curve.GetKeyCount();
    if (keys == 0) return;
    Extend(range, curve.GetKey(0).value);
    for (int i = 0; i + 1 < keys; ++i) {
        const Cubic q = SegmentCubic(curve, i);
        const float length = curve.GetKey(i + 1).time - curve.GetKey(i).time;
        // The derivative of the cubic is 3a·u² + 2b·u + c, and its roots are the possible turning
        // points.
        const float qa = 3.0f * q.a, qb = 2.0f * q.b;
        float roots[2];
        int count = 0;
        // With almost no quadratic term the derivative is a line with one root, or flat with none;
        // dividing by 2·qa would blow up.
        if (std::fabs(qa) < kRootEpsilon) {
            if (std::fabs(qb) > kRootEpsilon) roots[count++] = -q.c / qb;
        } else {
            const float disc = qb * qb - 4.0f * qa * q.c;
            if (disc >= 0.0f) {
                const float root = std::sqrt(disc);
                roots[count++] = (-qb + root) / (2.0f * qa);
                roots[count++] = (-qb - root) / (2.0f * qa);
            }
        }
        // Roots are in the segment's local time, so those outside [0, length) belong to no part of
        // this curve. The end itself is added separately below.
        for (int r = 0; r < count; ++r)
            if (roots[r] >= 0.0f && roots[r] < length) Extend(range, Horner(q, roots[r]));
        Extend(range, Horner(q, length));
    }
}

void Scale(Cubic& q, float scale) {
    q.a *= scale;
    q.b *= scale;
    q.c *= scale;
    q.d *= scale;
}

// Counts what SegmentedCubic::BuildFromCurve needs for two or more keys: the segments between keys
// plus a constant piece before a first key not at 0 and after a last key not at 1. Keys at 0.2 and
// 0.6 give 2 + 1 - 0 = 3; keys at 0, 0.5 and 1 give 3 + 0 - 1 = 2. The time comparisons must stay
// the same as in that method.
int SegmentedPieceCount(const AnimationCurve& curve) {
    const int keys = curve.GetKeyCount();
    if (keys == 0) return 1;
    return keys + (curve.GetKey(keys - 1).time != 1.0f ? 1 : 0) - (curve.GetKey(0).time == 0.0f ? 1 : 0);
}

}}  // namespace ::ORVEX_FILE_ID

// Fast form

bool TwoSegmentCubic::BuildFromCurve(const AnimationCurve& curve, float scale) {
    using namespace ORVEX_FILE_ID;
    const int keys = curve.GetKeyCount();
    // Two pieces can hold at most two segments, hence three keys.
    if (keys > 3) return false;
    if (keys >= 2 && (std::fabs(curve.GetKey(0).time) > kKeyTimeTolerance ||
                      std::fabs(curve.GetKey(keys - 1).time - 1.0f) > kKeyTimeTolerance))
        return false;
    *this = TwoSegmentCubic();
    // An empty curve is left as the reset form, which is zero everywhere.
    if (keys == 0) return true;
    if (keys == 1) {
        d0 = d1 = scale * curve.GetKey(0).value;
        return true;
    }
    Cubic pieces[2];
    float starts[2];
    for (int i = 0; i < 2; ++i) {
        if (i + 1 < keys) {
            pieces[i] = SegmentCubic(curve, i);
            starts[i] = curve.GetKey(i).time;
        } else {
            // Reached with two keys only: the single segment covers the whole range, and a split
            // at 1 means that Evaluate stays on the first piece for x up to 1.
            pieces[i] = pieces[i - 1];
            starts[i] = 1.0f;
        }
        Scale(pieces[i], scale);
    }
    a0 = pieces[0].a, b0 = pieces[0].b, c0 = pieces[0].c, d0 = pieces[0].d;
    a1 = pieces[1].a, b1 = pieces[1].b, c1 = pieces[1].c, d1 = pieces[1].d;
    s = starts[1];
    return true;
}

float TwoSegmentCubic::Evaluate(float x) const {
    if (x <= s) return ((a0 * x + b0) * x + c0) * x + d0;
    const float u = x - s;
    return ((a1 * u + b1) * u + c1) * u + d1;
}

// Divides each coefficient by its new power but leaves one factor of x out, which EvaluateIntegral
// multiplies back in. d needs no change for that reason. A second call would divide again.
void TwoSegmentCubic::Integrate() {
    a0 /= 4, b0 /= 3, c0 /= 2;
    a1 /= 4, b1 /= 3, c1 /= 2;
}

void TwoSegmentCubic::DoubleIntegrate() {
    // Must come before the divisions below, as it needs the original coefficients. Constant 2 with
    // s = 0.5 gives 0.5 · 2 = 1.
    firstIntegral = s * (d0 + s * (c0 / 2 + s * (b0 / 3 + s * a0 / 4)));
    a0 /= 20, b0 /= 12, c0 /= 6, d0 /= 2;
    a1 /= 20, b1 /= 12, c1 /= 6, d1 /= 2;
}

float TwoSegmentCubic::EvaluateIntegral(float x) const {
    // u0 stops at the split and u1 stays 0 before it, so one sum serves both sides. With 2 up to s
    // = 0.5 and 4 after it, x = 0.75 gives 0.5 · 2 + 0.25 · 4 = 2.
    const float u0 = std::min(x, s), u1 = std::max(0.0f, x - s);
    return u0 * (((a0 * u0 + b0) * u0 + c0) * u0 + d0) + u1 * (((a1 * u1 + b1) * u1 + c1) * u1 + d1);
}

float TwoSegmentCubic::EvaluateDoubleIntegral(float x) const {
    const float u0 = std::min(x, s), u1 = std::max(0.0f, x - s);
    // Past the split, the first integral already gathered keeps adding up linearly, which is the
    // u1 · firstIntegral term. For a constant 2 with s = 0.5, d0 and d1 become 1 and x = 1 gives
    // 0.25 + 0.5 + 0.25 = 1, the expected 2 · 1² / 2.
    return u0 * u0 * (((a0 * u0 + b0) * u0 + c0) * u0 + d0) + u1 * firstIntegral +
           u1 * u1 * (((a1 * u1 + b1) * u1 + c1) * u1 + d1);
}

// Segmented form

void SegmentedCubic::Clear() {
    for (int i = 0; i < kMaxPieces; ++i)
        a[i] = b[i] = c[i] = d[i] = integralStart[i] = doubleIntegralStart[i] = end[i] = 0.0f;
    // A cleared form still has one piece, a zero constant over the whole range, so the evaluators
    // find something to read.
    count = 1;
    end[0] = ORVEX_FILE_ID::kSegmentedLastEnd;
}

void SegmentedCubic::BuildFromCurve(const AnimationCurve& curve, float scale) {
    using namespace ORVEX_FILE_ID;
    Clear();
    const int keys = curve.GetKeyCount();
    if (keys == 0) return;
    if (keys == 1) {
        d[0] = scale * curve.GetKey(0).value;
        return;
    }
    int n = 0;
    auto add = [&](const Cubic& q, float pieceEnd) {
        // Pieces beyond the eighth are dropped, which is why callers test IsSegmentedRepresentable
        // first.
        if (n >= kMaxPieces) return;
        a[n] = q.a * scale, b[n] = q.b * scale, c[n] = q.c * scale, d[n] = q.d * scale;
        end[n++] = pieceEnd;
    };
    if (curve.GetKey(0).time != 0.0f) add(Cubic{0, 0, 0, curve.GetKey(0).value}, curve.GetKey(0).time);
    for (int i = 0; i + 1 < keys; ++i) add(SegmentCubic(curve, i), curve.GetKey(i + 1).time);
    if (curve.GetKey(keys - 1).time != 1.0f) add(Cubic{0, 0, 0, curve.GetKey(keys - 1).value}, 1.0f);
    count = n;
    // Replaces the real end of the last piece. The integration loops use only the ends of earlier
    // pieces, so the extra length never enters a sum.
    end[n - 1] = kSegmentedLastEnd;
}

void SegmentedCubic::Integrate() {
    integralStart[0] = 0.0f;
    // Each piece starts with the area of all pieces before it. This loop divides the coefficients
    // itself, so it has to run before they are rewritten below.
    for (int i = 1; i < count; ++i) {
        const float length = end[i - 1] - PieceStart(i - 1);
        const float u = length;
        integralStart[i] = integralStart[i - 1] + u * (((a[i - 1] / 4 * u + b[i - 1] / 3) * u + c[i - 1] / 2) * u + d[i - 1]);
    }
    for (int i = 0; i < count; ++i) a[i] /= 4, b[i] /= 3, c[i] /= 2;
}

void SegmentedCubic::DoubleIntegrate() {
    Integrate();
    // Back from the integrated coefficients to the double-integrated ones.
    for (int i = 0; i < count; ++i) a[i] /= 5, b[i] /= 4, c[i] /= 3, d[i] /= 2;
    doubleIntegralStart[0] = 0.0f;
    for (int i = 1; i < count; ++i) {
        const float length = std::max(0.0f, end[i - 1] - PieceStart(i - 1));
        const float q = ((a[i - 1] * length + b[i - 1]) * length + c[i - 1]) * length + d[i - 1];
        // Works like position under acceleration: the start value, plus the first integral at the
        // piece's start times the length, plus the piece's own double integral.
        doubleIntegralStart[i] = doubleIntegralStart[i - 1] + length * integralStart[i - 1] + length * length * q;
    }
}

float SegmentedCubic::EvaluateIntegral(float x) const {
    for (int i = 0; i < count; ++i) {
        if (x > end[i]) continue;
        const float u = x - PieceStart(i);
        return integralStart[i] + u * (((a[i] * u + b[i]) * u + c[i]) * u + d[i]);
    }
    return 1.0f;
}

float SegmentedCubic::EvaluateDoubleIntegral(float x) const {
    for (int i = 0; i < count; ++i) {
        if (x > end[i]) continue;
        const float u = x - PieceStart(i);
        return doubleIntegralStart[i] + u * integralStart[i] + u * u * (((a[i] * u + b[i]) * u + c[i]) * u + d[i]);
    }
    return 1.0f;
}

// The curve

MinMaxCurve::MinMaxCurve() : maxCurve(kMemParticleCurves), minCurve(kMemParticleCurves) {
    maxCurve.AddKey(Keyframe(0.0f, 1.0f));
    maxCurve.AddKey(Keyframe(1.0f, 1.0f));
    minCurve.AddKey(Keyframe(0.0f, 0.0f));
    minCurve.AddKey(Keyframe(1.0f, 0.0f));
    // The default state is a constant, which does not use minCurve, so both fast forms come from
    // maxCurve just as in BuildTwoSegmentCurves.
    fastMax.BuildFromCurve(maxCurve, 1.0f);
    fastMin.BuildFromCurve(maxCurve, 1.0f);
}

// r = 0 gives the lower bound and r = 1 the upper. The constant states are handled before
// isOptimized is looked at, so they never depend on the fast forms.
float MinMaxCurve::Evaluate(float x, float r) const {
    auto lerp = [r](float a, float b) { return (1.0f - r) * a + r * b; };
    if (minMaxState == kMinMaxTwoScalars) {
        const float low = minCurve.GetKeyCount() > 0 ? minCurve.GetKey(0).value : 0.0f;
        const float high = maxCurve.GetKeyCount() > 0 ? maxCurve.GetKey(0).value : 0.0f;
        return lerp(scalar * low, scalar * high);
    }
    if (minMaxState == kMinMaxScalar) return scalar;
    // The fast forms already contain the scalar, so it is not applied again, and a changed scalar
    // shows only after a rebuild. In the single-curve state both forms come from maxCurve, so r
    // has no effect.
    if (isOptimized) return lerp(fastMin.Evaluate(x), fastMax.Evaluate(x));
    const float m = maxCurve.Evaluate(x) * scalar;
    if (minMaxState == kMinMaxTwoCurves) return lerp(minCurve.Evaluate(x) * scalar, m);
    return m;
}

// Leaves isOptimized to the caller. When it answers false, fastMax may already have been replaced.
bool MinMaxCurve::BuildTwoSegmentCurves() {
    if (!fastMax.BuildFromCurve(maxCurve, scalar)) return false;
    return fastMin.BuildFromCurve(UsesMinCurve() ? minCurve : maxCurve, scalar);
}

std::pair<float, float> MinMaxCurve::FindMinMax() const {
    // A constant is its scalar, whatever the curves it keeps from an earlier form hold.
    if (minMaxState == kMinMaxScalar) return {scalar, scalar};
    // Starts inverted, so that the first value added sets both ends.
    std::pair<float, float> range(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
    ORVEX_FILE_ID::ExtendByCurve(range, maxCurve);
    if (UsesMinCurve()) ORVEX_FILE_ID::ExtendByCurve(range, minCurve);
    return {range.first * scalar, range.second * scalar};
}

bool MinMaxCurve::IsSegmentedRepresentable() const {
    using namespace ORVEX_FILE_ID;
    if (SegmentedPieceCount(maxCurve) > SegmentedCubic::kMaxPieces) return false;
    return !UsesMinCurve() || SegmentedPieceCount(minCurve) <= SegmentedCubic::kMaxPieces;
}

void MinMaxCurve::BuildSegmentedCurves(float scale, SegmentedCubic& maxForm, SegmentedCubic& minForm) const {
    maxForm.BuildFromCurve(maxCurve, scale);
    minForm.BuildFromCurve(UsesMinCurve() ? minCurve : maxCurve, scale);
}

std::pair<float, float> MinMaxCurve::FindMinMaxIntegrated() const { return MinMaxCurveIntegral(*this, false).FindRange(); }

std::pair<float, float> MinMaxCurve::FindMinMaxDoubleIntegrated() const {
    return MinMaxCurveIntegral(*this, true).FindRange();
}

// Integrals

MinMaxCurveIntegral::MinMaxCurveIntegral(const MinMaxCurve& curve, bool twice) : m_Twice(twice) {
    const bool constants = curve.minMaxState == kMinMaxScalar || curve.minMaxState == kMinMaxTwoScalars;
    m_Fast = curve.isOptimized || constants;
    if (constants) {
        // The bounds are the constant (the scalar) or the two constants, whatever the curves do.
        const AnimationCurve* bounds[2] = {&curve.minCurve, &curve.maxCurve};
        for (int i = 0; i < 2; ++i) {
            m_FastForms[i] = TwoSegmentCubic();
            const float value = curve.minMaxState == kMinMaxScalar ? 1.0f
                                : bounds[i]->GetKeyCount() > 0    ? bounds[i]->GetKey(0).value
                                                                  : 0.0f;
            m_FastForms[i].d0 = m_FastForms[i].d1 = value * curve.scalar;
        }
    } else if (m_Fast) {
        m_FastForms[0] = curve.fastMin;
        m_FastForms[1] = curve.fastMax;
    } else {
        // The upper form is the first output parameter, so the indices are passed as 1 and then 0
        // to keep 0 as the lower bound.
        curve.BuildSegmentedCurves(curve.scalar, m_Segmented[1], m_Segmented[0]);
    }
    for (int i = 0; i < 2; ++i) {
        // These are copies, so integrating in place does not disturb the curve's own fast forms.
        if (m_Fast) twice ? m_FastForms[i].DoubleIntegrate() : m_FastForms[i].Integrate();
        else twice ? m_Segmented[i].DoubleIntegrate() : m_Segmented[i].Integrate();
    }
}

float MinMaxCurveIntegral::EvaluateForm(int form, float x) const {
    if (m_Fast) return m_Twice ? m_FastForms[form].EvaluateDoubleIntegral(x) : m_FastForms[form].EvaluateIntegral(x);
    return m_Twice ? m_Segmented[form].EvaluateDoubleIntegral(x) : m_Segmented[form].EvaluateIntegral(x);
}

float MinMaxCurveIntegral::Evaluate(float x, float r) const {
    return (1.0f - r) * EvaluateForm(0, x) + r * EvaluateForm(1, x);
}

std::pair<float, float> MinMaxCurveIntegral::FindRange() const {
    using namespace ORVEX_FILE_ID;
    // An integral from 0 is 0 at time 0, so 0 belongs to every range.
    std::pair<float, float> range(0.0f, 0.0f);
    for (int form = 0; form < 2; ++form) {
        if (m_Twice) {
            // The double integral is sampled at 20 steps of 0.05 instead of solved, so an extreme
            // between two samples is only approximated.
            for (int k = 1; k <= 20; ++k) Extend(range, EvaluateForm(form, float(k) * 0.05f));
            continue;
        }
        // Turning points of the integral lie where the curve itself is zero.
        struct Piece {
            Cubic q;
            float start, end;
        };
        Piece pieces[SegmentedCubic::kMaxPieces];
        int count = 0;
        if (m_Fast) {
            const TwoSegmentCubic& f = m_FastForms[form];
            pieces[count++] = Piece{{f.a0, f.b0, f.c0, f.d0}, 0.0f, f.s};
            pieces[count++] = Piece{{f.a1, f.b1, f.c1, f.d1}, f.s, 1.0f};
        } else {
            const SegmentedCubic& g = m_Segmented[form];
            for (int i = 0; i < g.count; ++i)
                pieces[count++] = Piece{{g.a[i], g.b[i], g.c[i], g.d[i]}, g.PieceStart(i), std::min(g.end[i], 1.0f)};
        }
        for (int i = 0; i < count; ++i) {
            const Piece& p = pieces[i];
            float roots[3];
            // The factors 4, 3 and 2 undo the divisions of Integrate and bring back the original
            // curve. For 1 - 2x the stored c is -1 and d is 1, so -2x + 1 = 0 gives x = 0.5, where
            // the integral peaks at 0.25.
            const int n = SolveCubic(4.0f * p.q.a, 3.0f * p.q.b, 2.0f * p.q.c, p.q.d, roots);
            for (int r = 0; r < n; ++r) {
                const float t = p.start + roots[r];
                if (t >= p.start && t < p.end) Extend(range, EvaluateForm(form, t));
            }
            // Skips an empty piece, such as the second one of a two-piece form split at 1.
            if (p.end > p.start) Extend(range, EvaluateForm(form, p.end));
        }
    }
    return range;
}

// Helpers

int SolveCubic(float p3, float p2, float p1, float p0, float roots[3]) {
    const double a = p3, b = p2, c = p1, d = p0;
    // Writes its roots from index `first` on and answers the total count, so it serves both as the
    // whole solution and as the last step after one cubic root is known. A double root is written
    // twice.
    auto quadratic = [&](double qa, double qb, double qc, int first) {
        if (std::fabs(float(qa)) < 0.00001f) {
            if (std::fabs(qb) > 0.00001) {
                roots[first] = float(-qc / qb);
                return first + 1;
            }
            return first;
        }
        const double disc = qb * qb - 4.0 * qa * qc;
        if (disc < 0.0) return first;
        const double root = std::sqrt(disc);
        roots[first] = float((root - qb) / (2.0 * qa));
        roots[first + 1] = float((-qb - root) / (2.0 * qa));
        return first + 2;
    };
    // The steps below divide by a, so a tiny cubic term is ignored.
    if (std::fabs(a) < 0.0001) return quadratic(b, c, d, 0);
    const double e = c / a, f = b / (3.0 * a);
    const double g = e / 3.0 - f * f, h = g * g * g;
    const double q = d / (2.0 * a) + f * f * f - e * f / 2.0;
    const double w = h + q * q;
    double x;
    if (w >= 0.0) {
        const double v = std::cbrt(std::sqrt(w) - q);
        x = v != 0.0 ? v - f - g / v : -f;
    } else {
        const double m = std::cbrt(std::sqrt(-h));
        // Three real roots: one is taken by the cosine method. The clamp keeps rounding from
        // pushing the argument outside what acos accepts.
        x = (m - g / m) * std::cos(std::acos(std::clamp(-q / std::sqrt(-h), -1.0, 1.0)) / 3.0) - f;
    }
    roots[0] = float(x);
    // Dividing the cubic by (x - root) leaves a quadratic with the other roots. For x³ - x the
    // cosine step gives 1, then r = 1 and t = 0, and x² + x adds 0 and -1.
    const double r = a * x + b, t = a * x * x + b * x + c;
    return quadratic(a, r, t, 1);
}

// The bounds must differ, as their difference is the divisor. For 2 and 6 the scale is 0.25 and
// the offset -0.5, so 2 maps to 0 and 6 to 1.
std::pair<float, float> GetRangeScaleOffset(float minimum, float maximum) {
    const float scale = 1.0f / (maximum - minimum);
    return {scale, -minimum * scale};
}
