// The value type of the particle modules' settings: a constant, a curve, or a random blend
// between two curves or two constants, over a normalised time. Its curves keep a fast form of
// two cubic pieces for per-particle evaluation; for closed-form motion and bounds they can be
// cut into up to eight pieces and integrated once or twice.
#pragma once
#include <cstdint>
#include <utility>

#include "Runtime/Core/Math/AnimationCurve.h"

constexpr MemoryLabel kMemParticleCurves = kMemDynamicArray;

// Two cubics over [0, 1], split at s: P0(x) for x <= s, P1(x - s) beyond.
struct TwoSegmentCubic {
    float a0 = 0, b0 = 0, c0 = 0, d0 = 0;
    float a1 = 0, b1 = 0, c1 = 0, d1 = 0;
    float s = 1;
    float firstIntegral = 0;  // integral of the first cubic over [0, s], set by DoubleIntegrate

    // False (and unchanged) for a curve of more than three keys or whose ends are not at 0 and 1.
    bool BuildFromCurve(const AnimationCurve& curve, float scale);
    float Evaluate(float x) const;
    void Integrate();
    void DoubleIntegrate();
    float EvaluateIntegral(float x) const;
    float EvaluateDoubleIntegral(float x) const;
};

// Up to eight cubics; piece i covers (E[i-1], E[i]] in local time x - E[i-1], with E[-1] = 0.
struct SegmentedCubic {
    static constexpr int kMaxPieces = 8;
    float a[kMaxPieces], b[kMaxPieces], c[kMaxPieces], d[kMaxPieces];
    float integralStart[kMaxPieces];
    float doubleIntegralStart[kMaxPieces];
    float end[kMaxPieces];
    int32_t count;

    SegmentedCubic() { Clear(); }
    void Clear();
    // The caller has checked that the curve is representable.
    void BuildFromCurve(const AnimationCurve& curve, float scale);
    void Integrate();
    void DoubleIntegrate();
    float EvaluateIntegral(float x) const;
    float EvaluateDoubleIntegral(float x) const;
    float PieceStart(int i) const { return i == 0 ? 0.0f : end[i - 1]; }
};

enum MinMaxCurveState : int16_t {
    kMinMaxScalar = 0,
    kMinMaxCurve = 1,
    kMinMaxTwoCurves = 2,
    kMinMaxTwoScalars = 3,
};

class MinMaxCurve {
public:
    MinMaxCurve();

    // Value at normalised time x for the random fraction r.
    float Evaluate(float x, float r) const;
    // Rebuilds both fast forms with the current scalar; true when both have one.
    bool BuildTwoSegmentCurves();
    // The values the curve can take (both bounds times the scalar, so a negative scalar swaps them).
    std::pair<float, float> FindMinMax() const;
    bool IsSegmentedRepresentable() const;
    // From maxCurve, and from minCurve in the two random states (else maxCurve again).
    void BuildSegmentedCurves(float scale, SegmentedCubic& maxForm, SegmentedCubic& minForm) const;
    // Ranges over [0, 1] of the first and the second integral from time 0.
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;

    bool UsesMinCurve() const { return minMaxState == kMinMaxTwoCurves || minMaxState == kMinMaxTwoScalars; }

    static const char* GetTypeString() { return "MinMaxCurve"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    TwoSegmentCubic fastMax;
    TwoSegmentCubic fastMin;
    float scalar = 1.0f;
    int16_t minMaxState = kMinMaxScalar;
    bool isOptimized = false;
    AnimationCurve maxCurve;
    AnimationCurve minCurve;
};

// The integral (or the double integral) from 0 of a curve's lower and upper bound, built once per
// pass over the particles: the fast forms when the curve has them, else the segmented forms.
class MinMaxCurveIntegral {
public:
    MinMaxCurveIntegral(const MinMaxCurve& curve, bool twice);
    // The bounds' integrals at x blended by r: (1 - r)·lower + r·upper.
    float Evaluate(float x, float r) const;
    // Per form, over [0, 1]: the smallest and the largest value.
    std::pair<float, float> FindRange() const;

private:
    float EvaluateForm(int form, float x) const;

    bool m_Twice;
    bool m_Fast;
    TwoSegmentCubic m_FastForms[2];
    SegmentedCubic m_Segmented[2];
};

// The real roots of p3·x³ + p2·x² + p1·x + p0; answers their count.
int SolveCubic(float p3, float p2, float p1, float p0, float roots[3]);
// scale = 1 / (max - min) and offset = -min·scale, mapping [min, max] onto [0, 1].
std::pair<float, float> GetRangeScaleOffset(float minimum, float maximum);
