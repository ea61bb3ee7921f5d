/*
 * Mixes typed value arrays kind by kind: a weighted blend of several inputs, the stacking of one
 * layer over a result, the subtraction of a reference, and the addition of a weighted difference.
 * Positions and floats combine linearly, rotations as quaternions and scales as products of
 * powers, while integers are picked whole or left alone. A mask flag gates each write, so a value
 * that is masked out keeps what the output already held; booleans are not handled here.
 * SubtractValueArray leaves differences in the form that the additive branch of
 * BlendValueArrayLayer puts back onto a base. Arrays and masks are indexed without checks, so they
 * must share one shape.
 */
#include "Runtime/Animator/ValueArrayBlending.h"

#include <cmath>

#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/QuaternionLanes.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

float4 Absolute(const float4& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)}; }
// The base must not be negative, since std::pow gives NaN for a negative base with a fractional
// exponent. Callers therefore pass absolute values and carry the sign separately. A weight of 0
// gives 1, the neutral factor.
float4 Power(const float4& v, float w) { return {std::pow(v.x, w), std::pow(v.y, w), std::pow(v.z, w), std::pow(v.w, w)}; }

// The weighted rotation blend keeps a hemisphere-aligned running sum, sum - w q where the dot of
// the two is negative and sum + w q otherwise, and normalises it.
#if defined(__SSE__)
inline __attribute__((always_inline)) __m128 AddOrSubtract(__m128 negative, __m128 sum, __m128 step) {
    // Each lane of `negative` is all ones or all zeros, so both results are computed and the bit
    // masks pick one per lane without a branch.
    return _mm_or_ps(_mm_and_ps(negative, _mm_sub_ps(sum, step)), _mm_andnot_ps(negative, _mm_add_ps(sum, step)));
}

// The first step from a zero sum: no dot is negative, so the sum is 0 + w q.
inline __attribute__((always_inline)) QuaternionLanes FirstRotationLanes(const QuaternionLanes& q, float weight) {
    const __m128 w = _mm_set1_ps(weight), zero = _mm_setzero_ps();
    // Adding to zero is not redundant: it turns a product of -0 into +0, just as the general step
    // does when it starts from a zero sum.
    return {_mm_add_ps(zero, _mm_mul_ps(w, q.x)), _mm_add_ps(zero, _mm_mul_ps(w, q.y)), _mm_add_ps(zero, _mm_mul_ps(w, q.z)),
            _mm_add_ps(zero, _mm_mul_ps(w, q.w))};
}

inline __attribute__((always_inline)) void AddRotationLanes(QuaternionLanes& sum, const QuaternionLanes& q, float weight) {
    // The comparison is made once, before the sum changes, so the four components of a quaternion
    // take the same sign. With sum (0, 0, 0, 0.5), q (0, 0, 0, -1) and weight 0.5, the dot is -0.5
    // and subtracting gives w = 1, where adding would cancel to zero.
    const __m128 negative = _mm_cmplt_ps(DotLanes(sum, q), _mm_setzero_ps());
    const __m128 w = _mm_set1_ps(weight);
    sum.x = AddOrSubtract(negative, sum.x, _mm_mul_ps(w, q.x));
    sum.y = AddOrSubtract(negative, sum.y, _mm_mul_ps(w, q.y));
    sum.z = AddOrSubtract(negative, sum.z, _mm_mul_ps(w, q.z));
    sum.w = AddOrSubtract(negative, sum.w, _mm_mul_ps(w, q.w));
}
#else
constexpr auto AddRotation = [](const float4& sum, const float4& q, float w) { return Dot(sum, q) < 0.0f ? sum - w * q : sum + w * q; };
#endif

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

void BlendValueArrays(const ValueArray* defaults, ValueArray& output, const ValueArray* const* inputs, const float* weights,
                      uint32_t count, const ValueArrayMask& mask) {
    using namespace ORVEX_FILE_ID;
    float total = 0.0f;
    for (uint32_t k = 0; k < count; ++k) total += weights[k];
    // Defaults fill up what the weights leave short of one. Weights 0.5 and 0.2 leave a rest of
    // 0.3, so floats 10 and 20 over a default of 5 give 5 + 4 + 1.5 = 10.5. Weights that exceed
    // one are not scaled down.
    const bool fillDefault = defaults != nullptr && total < 1.0f;
    const float rest = 1.0f - total;
    // The arrays of the two common sections resolved once rather than per value.
    count = count < kMaxBlendInputs ? count : kMaxBlendInputs;
    const float4* positions[kMaxBlendInputs];
    const float4* rotations[kMaxBlendInputs];
    for (uint32_t k = 0; k < count; ++k) {
        positions[k] = inputs[k]->m_PositionValues.begin();
        rotations[k] = inputs[k]->m_QuaternionValues.begin();
    }
    float4* positionOut = output.m_PositionValues.begin();
    const bool* positionMask = mask.m_PositionValues.begin();
#if defined(__SSE__)
    // Lane by lane the scalar sum's operations in its order.
    for (uint32_t i = 0; i < output.m_PositionValues.m_Count; ++i) {
        if (!positionMask[i]) continue;
        __m128 sum = _mm_setzero_ps();
        // The aligned load and the aligned store below require positions at 16-byte boundaries, in
        // the inputs, the defaults and the output alike.
        for (uint32_t k = 0; k < count; ++k) sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(weights[k]), _mm_load_ps(&positions[k][i].x)));
        if (fillDefault) sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(rest), _mm_load_ps(&defaults->m_PositionValues[i].x)));
        _mm_store_ps(&positionOut[i].x, sum);
    }
#else
    for (uint32_t i = 0; i < output.m_PositionValues.m_Count; ++i) {
        if (!positionMask[i]) continue;
        float4 sum;
        for (uint32_t k = 0; k < count; ++k) sum = sum + weights[k] * positions[k][i];
        positionOut[i] = fillDefault ? sum + rest * defaults->m_PositionValues[i] : sum;
    }
#endif
    float4* rotationOut = output.m_QuaternionValues.begin();
    const bool* rotationMask = mask.m_QuaternionValues.begin();
    const uint32_t rotationCount = output.m_QuaternionValues.m_Count;
#if defined(__SSE__)
    for (uint32_t i = 0; i < rotationCount; i += 4) {
        QuaternionLanes sum{_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
        if (count > 0) sum = FirstRotationLanes(LoadQuaternionLanes(rotations[0], i, rotationCount), weights[0]);
        // Each input is aligned to the sum of those before it, so the order of the inputs can
        // affect which hemisphere is chosen.
        for (uint32_t k = 1; k < count; ++k) AddRotationLanes(sum, LoadQuaternionLanes(rotations[k], i, rotationCount), weights[k]);
        if (fillDefault) AddRotationLanes(sum, LoadQuaternionLanes(defaults->m_QuaternionValues.begin(), i, rotationCount), rest);
        __m128 rows[4];
        NormalizeQuaternionLanes(sum, rows);
        // Four rotations are computed together whatever their flags, and the mask is applied at
        // the store. With 6 rotations, the second group starts at 4 and stores two rows, which
        // keeps writes inside the output.
        for (uint32_t j = 0; j < 4 && i + j < rotationCount; ++j)
            if (rotationMask[i + j]) _mm_storeu_ps(&rotationOut[i + j].x, rows[j]);
    }
#else
    for (uint32_t i = 0; i < rotationCount; ++i) {
        if (!rotationMask[i]) continue;
        float4 sum;
        for (uint32_t k = 0; k < count; ++k) sum = AddRotation(sum, rotations[k][i], weights[k]);
        if (fillDefault) sum = AddRotation(sum, defaults->m_QuaternionValues[i], rest);
        rotationOut[i] = QuatNormalize(sum);
    }
#endif
    for (uint32_t i = 0; i < output.m_ScaleValues.m_Count; ++i) {
        if (!mask.m_ScaleValues[i]) continue;
        float4 magnitude{1.0f, 1.0f, 1.0f, 1.0f}, sign{1.0f, 1.0f, 1.0f, 1.0f};
        for (uint32_t k = 0; k < count; ++k) {
            const float4& v = inputs[k]->m_ScaleValues[i];
            // Scales blend geometrically: 4 and 1 at weight 0.5 each give 2 * 1 = 2, not the 2.5
            // of a linear mean. Signs are not multiplied together; the last one assigned is
            // applied at the end.
            magnitude = magnitude * Power(Absolute(v), weights[k]);
            sign = SignOf(v);
        }
        if (fillDefault) {
            magnitude = magnitude * Power(Absolute(defaults->m_ScaleValues[i]), rest);
            sign = SignOf(defaults->m_ScaleValues[i]);
        }
        output.m_ScaleValues[i] = sign * magnitude;
    }
    for (uint32_t i = 0; i < output.m_FloatValues.m_Count; ++i) {
        if (!mask.m_FloatValues[i]) continue;
        float sum = 0.0f;
        for (uint32_t k = 0; k < count; ++k) sum += weights[k] * inputs[k]->m_FloatValues[i];
        output.m_FloatValues[i] = fillDefault ? sum + rest * defaults->m_FloatValues[i] : sum;
    }
    for (uint32_t i = 0; i < output.m_IntValues.m_Count; ++i) {
        if (!mask.m_IntValues[i]) continue;
        uint32_t heaviest = 0;
        for (uint32_t k = 1; k < count; ++k)
            if (weights[k] > weights[heaviest]) heaviest = k;
        output.m_IntValues[i] = inputs[heaviest]->m_IntValues[i];
    }
}

void BlendValueArrayLayer(const ValueArray& defaults, const ValueArray& layer, const ValueArrayMask& mask, float w,
                          int additive, ValueArray& output, ValueArrayMask& untouched) {
    using namespace ORVEX_FILE_ID;
    // An additive layer is applied by weight even at one or above, since this flag is tested
    // before `copies` in the branches below.
    const bool adds = additive == 1;
    const bool copies = w >= 1.0f;
    for (uint32_t i = 0; i < layer.m_PositionValues.m_Count; ++i) {
        if (!mask.m_PositionValues[i]) continue;
        // A set flag in `untouched` means no layer has written this value yet, so the base comes
        // from the defaults and the output's old content is ignored. Clearing it after the write
        // makes the next layer build on this result, so the same mask must be passed through the
        // whole stack.
        const float4 b = untouched.m_PositionValues[i] ? defaults.m_PositionValues[i] : output.m_PositionValues[i];
        const float4& v = layer.m_PositionValues[i];
        // With base 2, layer value 6 and w 0.25, overriding gives 2 + 0.25 * 4 = 3 and adding
        // gives 2 + 1.5 = 3.5. At full weight the value is copied, which avoids rounding through
        // the difference.
        output.m_PositionValues[i] = adds ? b + w * v : (copies ? v : b + w * (v - b));
        untouched.m_PositionValues[i] = false;
    }
    for (uint32_t i = 0; i < layer.m_QuaternionValues.m_Count; ++i) {
        if (!mask.m_QuaternionValues[i]) continue;
        const float4 b = untouched.m_QuaternionValues[i] ? defaults.m_QuaternionValues[i] : output.m_QuaternionValues[i];
        const float4& v = layer.m_QuaternionValues[i];
        float4 result;
        if (adds) {
            // The weighted delta goes on the right of the base, matching the conjugate of the
            // reference on the left in SubtractValueArray.
            result = QuatMul(b, QuatWeight(v, w));
        } else if (copies) {
            result = v;
        } else {
            // q and -q are the same rotation, so the layer's value is flipped into the base's
            // hemisphere to blend along the shorter way. The mix of two unit quaternions is
            // generally shorter than one, hence the normalisation.
            const float s = std::signbit(Dot(v, b)) ? -1.0f : 1.0f;
            result = QuatNormalize(b + w * (s * v - b));
        }
        output.m_QuaternionValues[i] = result;
        untouched.m_QuaternionValues[i] = false;
    }
    for (uint32_t i = 0; i < layer.m_ScaleValues.m_Count; ++i) {
        if (!mask.m_ScaleValues[i]) continue;
        const float4 b = untouched.m_ScaleValues[i] ? defaults.m_ScaleValues[i] : output.m_ScaleValues[i];
        const float4& v = layer.m_ScaleValues[i];
        float4 result;
        if (adds)
            result = b * SignedPower(v, w);
        else if (copies)
            result = v;
        else
            result = (w > 0.5f ? SignOf(v) : SignOf(b)) * Power(Absolute(b), 1.0f - w) * Power(Absolute(v), w);
        output.m_ScaleValues[i] = result;
        untouched.m_ScaleValues[i] = false;
    }
    for (uint32_t i = 0; i < layer.m_FloatValues.m_Count; ++i) {
        if (!mask.m_FloatValues[i]) continue;
        const float b = untouched.m_FloatValues[i] ? defaults.m_FloatValues[i] : output.m_FloatValues[i];
        const float v = layer.m_FloatValues[i];
        output.m_FloatValues[i] = adds ? b + w * v : (copies ? v : w * v + (1.0f - w) * b);
        untouched.m_FloatValues[i] = false;
    }
    for (uint32_t i = 0; i < layer.m_IntValues.m_Count; ++i) {
        if (!mask.m_IntValues[i]) continue;
        const int32_t b = untouched.m_IntValues[i] ? defaults.m_IntValues[i] : output.m_IntValues[i];
        // Integers switch over past one half and disregard the additive mode. The base is written
        // even when the layer loses, so a default reaches the output and the flag can be cleared.
        output.m_IntValues[i] = w > 0.5f ? layer.m_IntValues[i] : b;
        untouched.m_IntValues[i] = false;
    }
}

void SubtractValueArray(const ValueArray& reference, ValueArray& values, const ValueArrayMask& mask) {
    for (uint32_t i = 0; i < values.m_PositionValues.m_Count; ++i)
        if (mask.m_PositionValues[i]) values.m_PositionValues[i] = values.m_PositionValues[i] - reference.m_PositionValues[i];
    for (uint32_t i = 0; i < values.m_QuaternionValues.m_Count; ++i)
        if (mask.m_QuaternionValues[i])
            values.m_QuaternionValues[i] = QuatNormalize(QuatMul(QuatConj(reference.m_QuaternionValues[i]), values.m_QuaternionValues[i]));
    for (uint32_t i = 0; i < values.m_ScaleValues.m_Count; ++i)
        if (mask.m_ScaleValues[i]) values.m_ScaleValues[i] = values.m_ScaleValues[i] * Reciprocal(reference.m_ScaleValues[i]);
    for (uint32_t i = 0; i < values.m_FloatValues.m_Count; ++i)
        if (mask.m_FloatValues[i]) values.m_FloatValues[i] -= reference.m_FloatValues[i];
}

void AddWeightedValueArrayDelta(const ValueArray& a, const ValueArray& b, ValueArray& output, float w, const ValueArrayMask& mask) {
    for (uint32_t i = 0; i < output.m_PositionValues.m_Count; ++i)
        if (mask.m_PositionValues[i])
            output.m_PositionValues[i] = output.m_PositionValues[i] + w * (a.m_PositionValues[i] - b.m_PositionValues[i]);
    for (uint32_t i = 0; i < output.m_QuaternionValues.m_Count; ++i) {
        if (!mask.m_QuaternionValues[i]) continue;
        const float4 delta = QuatMul(QuatConj(b.m_QuaternionValues[i]), a.m_QuaternionValues[i]);
        // The delta is scaled by weight before it is applied, and normalising afterwards keeps
        // rounding errors from building up when several deltas are added to one output.
        output.m_QuaternionValues[i] = QuatNormalize(QuatMul(output.m_QuaternionValues[i], QuatWeight(delta, w)));
    }
    for (uint32_t i = 0; i < output.m_ScaleValues.m_Count; ++i)
        if (mask.m_ScaleValues[i])
            output.m_ScaleValues[i] =
                output.m_ScaleValues[i] * SignedPower(a.m_ScaleValues[i] * Reciprocal(b.m_ScaleValues[i]), w);
    for (uint32_t i = 0; i < output.m_FloatValues.m_Count; ++i)
        if (mask.m_FloatValues[i]) output.m_FloatValues[i] += w * (a.m_FloatValues[i] - b.m_FloatValues[i]);
}

}  // namespace kinemar
