// The lane-wise vector, quaternion and transform operations all pose mathematics of the animator
// is written in. Quaternions are (x, y, z, w); normalisation and reciprocals are refined
// estimates, good to a few units in the last place.
#pragma once
#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "Runtime/Animation/ClipMuscleConstant.h"

namespace kinemar {

struct Skeleton;

inline float4 operator+(const float4& a, const float4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline float4 operator-(const float4& a, const float4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline float4 operator*(const float4& a, const float4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
inline float4 operator*(float s, const float4& a) { return {s * a.x, s * a.y, s * a.z, s * a.w}; }
inline float Dot(const float4& a, const float4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float4 Cross(const float4& a, const float4& b);

// Reciprocal and reciprocal square root: an estimate held in the finite range, then two
// Newton-Raphson steps; zero gives infinity.
float4 Reciprocal(const float4& value);
// Inline: the evaluation normalises every animated rotation, several times a frame.
inline float ReciprocalSqrt(float value) {
#if defined(__SSE__)
    float y = _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(value)));
#else
    float y = 1.0f / std::sqrt(value);
#endif
    y = y * (3.0f - value * y * y) * 0.5f;
    return y * (3.0f - value * y * y) * 0.5f;
}

float4 QuatMul(const float4& a, const float4& b);
inline float4 QuatConj(const float4& q) { return {-q.x, -q.y, -q.z, q.w}; }
inline float4 QuatNormalize(const float4& q) { return ReciprocalSqrt(Dot(q, q)) * q; }
// q (v.x, v.y, v.z, 0) conj(q); lane w 0.
float4 QuatRotate(const float4& q, const float4& v);
// +1 or -1 lane by lane from the sign bit (so -0 is negative).
float4 SignOf(const float4& value);
// sign(s) |s|^w lane by lane.
float4 SignedPower(const float4& s, float w);
// q with its vector part scaled by w, normalised: the identity for 0, q for 1.
float4 QuatWeight(const float4& q, float w);

xform xformCompose(const xform& a, const xform& b);
// b relative to a, scale ignored.
xform xformRelativeNoScale(const xform& a, const xform& b);
// b relative to a, keeping scale: a^-1 b.
xform xformRelative(const xform& a, const xform& b);
xform xformScaleByWeight(const xform& a, float w);
// From a towards b, for 0 < w < 1.
xform xformInterpolate(const xform& a, const xform& b, float w);
// The weighted accumulation of n transforms; the missing weight pulls the rotation to identity.
xform xformWeightedSum(const xform* transforms, const float* weights, int count);
// The same over the transforms that get(i) returns.
template <class Get>
xform xformWeightedSumOf(const float* weights, int count, Get get) {
    xform sum{{}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        const xform& x = get(i);
        const float w = weights[i];
        sum.t = sum.t + w * x.t;
        sum.q = Dot(sum.q, x.q) < 0.0f ? sum.q - w * x.q : sum.q + w * x.q;
        sum.s = sum.s * SignedPower(x.s, w);
        total += w;
    }
    const float missing = std::fmin(1.0f, std::fmax(0.0f, 1.0f - total));
    sum.q = QuatNormalize(sum.q + float4{0.0f, 0.0f, 0.0f, missing});
    return sum;
}

// A node's rotation into and out of the frame of its limb axes (its post rotation).
float4 AxesApplyPostQ(const Skeleton& skeleton, int node, const float4& q);
float4 AxesRemovePostQ(const Skeleton& skeleton, int node, const float4& q);

}  // namespace kinemar
