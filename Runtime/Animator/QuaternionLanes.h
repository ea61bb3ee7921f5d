// Four quaternions at a time, one per SSE lane, for the loops that normalise every animated
// rotation. The operations are QuatNormalize's in the same order, so each lane's result is the
// one-at-a-time result to the bit.
#pragma once
#include <cstdint>

#include "Runtime/Animator/PosePrimitives.h"

namespace kinemar {

#if defined(__SSE__)
struct QuaternionLanes {
    __m128 x, y, z, w;
};

// Values from `first` on; lanes past `count` repeat the last value.
inline __attribute__((always_inline)) QuaternionLanes LoadQuaternionLanes(const float4* values, uint32_t first, uint32_t count) {
    const uint32_t last = count - 1;
    QuaternionLanes q{_mm_loadu_ps(&values[first].x), _mm_loadu_ps(&values[first + 1 < count ? first + 1 : last].x),
                      _mm_loadu_ps(&values[first + 2 < count ? first + 2 : last].x),
                      _mm_loadu_ps(&values[first + 3 < count ? first + 3 : last].x)};
    _MM_TRANSPOSE4_PS(q.x, q.y, q.z, q.w);
    return q;
}

inline __attribute__((always_inline)) __m128 DotLanes(const QuaternionLanes& a, const QuaternionLanes& b) {
    return _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(a.x, b.x), _mm_mul_ps(a.y, b.y)), _mm_mul_ps(a.z, b.z)), _mm_mul_ps(a.w, b.w));
}

// The four quaternions normalised, back in one register each.
inline __attribute__((always_inline)) void NormalizeQuaternionLanes(QuaternionLanes q, __m128 rows[4]) {
    const __m128 value = DotLanes(q, q), three = _mm_set1_ps(3.0f), half = _mm_set1_ps(0.5f);
    __m128 s = _mm_rsqrt_ps(value);
    s = _mm_mul_ps(_mm_mul_ps(s, _mm_sub_ps(three, _mm_mul_ps(_mm_mul_ps(value, s), s))), half);
    s = _mm_mul_ps(_mm_mul_ps(s, _mm_sub_ps(three, _mm_mul_ps(_mm_mul_ps(value, s), s))), half);
    rows[0] = _mm_mul_ps(s, q.x);
    rows[1] = _mm_mul_ps(s, q.y);
    rows[2] = _mm_mul_ps(s, q.z);
    rows[3] = _mm_mul_ps(s, q.w);
    _MM_TRANSPOSE4_PS(rows[0], rows[1], rows[2], rows[3]);
}
#endif

// QuatNormalize of values[first] to values[first + 3] into out; lanes past `count` repeat the last.
inline __attribute__((always_inline)) void NormalizeFourQuaternions(const float4* values, uint32_t first, uint32_t count, float4 out[4]) {
#if defined(__SSE__)
    __m128 rows[4];
    NormalizeQuaternionLanes(LoadQuaternionLanes(values, first, count), rows);
    for (int j = 0; j < 4; ++j) _mm_storeu_ps(&out[j].x, rows[j]);
#else
    for (uint32_t j = 0; j < 4; ++j) out[j] = QuatNormalize(values[first + j < count ? first + j : count - 1]);
#endif
}

}  // namespace kinemar
