// Key-level edits of animation curves: smoothed insertion, moving, tangent smoothing (plain and
// looped), quaternion sign continuity, merging a float curve into one component of a vector or
// quaternion curve, and the key a segment has at a time. Every edit resets the curve's caches.
#pragma once
#include "Runtime/Core/Math/AnimationCurve.h"

// The key index, or -1 (nothing added) when a key has exactly that time.
int AddKeySmoothed(AnimationCurve& curve, float time, float value);
// The key's new index; the key keeps its old time where the new one would crowd a neighbour, and
// stays as it was (-1) where a key of equal time refuses it.
int MoveCurveKey(AnimationCurve& curve, int index, const Keyframe& key);
void SmoothKeyTangent(AnimationCurve& curve, int index, float weight);

// The tangents of key `index` from its neighbours, wrapping around the ends (loop frames).
template <class T>
void SmoothLoopedKeyTangent(AnimationCurveTpl<T>& curve, int index, float weight);
template <class T>
void MergeComponentCurve(const AnimationCurve& source, int component, AnimationCurveTpl<T>& target);
void EnsureCurveQuaternionContinuity(AnimationCurveQuat& curve);
// The key that the segment k0-k1 has at `time`.
template <class T>
KeyframeTpl<T> InterpolateKeys(const KeyframeTpl<T>& k0, const KeyframeTpl<T>& k1, float time);
// The index of the segment for `time`, the first or the last for times outside the keys; the
// curve has at least two keys.
template <class T>
int SegmentForTime(const AnimationCurveTpl<T>& curve, float time);
