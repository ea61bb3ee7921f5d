/*
 * Edits the keys of animation curves and derives their tangents from neighbouring keys. Tangents
 * are worked out one float component at a time, so the same templates serve floats, vectors and
 * quaternions. Merging joins separate float curves into one vector or quaternion curve: it first
 * gives the target a key for the source's key times, then fills one component on all target keys,
 * reading the source between its own keys with the Hermite interpolation that also shapes the
 * inserted keys.
 */
#include "Runtime/Animation/CurveKeyEditing.h"

#include <cmath>
#include <limits>

namespace { namespace ORVEX_FILE_ID {

// Serves both as a time, for the shortest span a slope is divided by and the closest a moved key
// may come to a neighbour, and as a tolerance on the 0..1 position within a segment.
constexpr float kTimeEpsilon = 1e-5f;
constexpr float kMergeEpsilon = 2e-6f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Counts and reaches components by viewing the value as an array of floats, so a key type must
// consist of nothing but packed floats.
template <class T>
constexpr int kComponents = sizeof(T) / sizeof(float);

template <class T>
float* Components(T& value) { return reinterpret_cast<float*>(&value); }
template <class T>
const float* Components(const T& value) { return reinterpret_cast<const float*>(&value); }

// (to - from) / dt, or 0 when the time difference is too small to divide by.
float GuardedSlope(float from, float to, float dt) { return dt > kTimeEpsilon ? (to - from) / dt : 0.0f; }

// Sets both tangents of a key to a mix of the slopes on its two sides; a negative neighbour index
// means there is none, and the other side's slope is used alone. Weight 0 averages, 1 takes only
// the incoming slope and -1 only the outgoing one: with incoming 2 and outgoing 4, weight 0 gives
// 3 and weight 0.5 gives 1 + 1.5 = 2.5.
template <class T>
void SmoothWith(AnimationCurveTpl<T>& curve, int index, float weight, int previous, int next) {
    auto& keys = curve.GetKeys();
    KeyframeTpl<T>& key = keys[size_t(index)];
    for (int c = 0; c < kComponents<T>; ++c) {
        float incoming = 0.0f, outgoing = 0.0f;
        if (previous >= 0) {
            const KeyframeTpl<T>& before = keys[size_t(previous)];
            incoming = GuardedSlope(Components(before.value)[c], Components(key.value)[c], key.time - before.time);
        }
        if (next >= 0) {
            const KeyframeTpl<T>& after = keys[size_t(next)];
            outgoing = GuardedSlope(Components(key.value)[c], Components(after.value)[c], after.time - key.time);
        }
        float slope;
        if (previous < 0)
            slope = outgoing;
        else if (next < 0)
            slope = incoming;
        else
            slope = (1.0f - weight) * 0.5f * outgoing + (1.0f + weight) * 0.5f * incoming;
        Components(key.inSlope)[c] = slope;
        Components(key.outSlope)[c] = slope;
    }
    curve.ResetCaches();
}

template <class T>
void SmoothPlain(AnimationCurveTpl<T>& curve, int index, float weight) {
    const int count = curve.GetKeyCount();
    if (count < 2 || index < 0 || index >= count) return;
    SmoothWith(curve, index, weight, index - 1, index + 1 < count ? index + 1 : -1);
}

// Hermite value and slope of one component.
void HermiteComponent(float v0, float out0, float v1, float in1, float dt, float u, float& value, float& slope) {
    // An infinite tangent marks a stepped segment: it holds the first value, and the infinite
    // slope handed back keeps a key inserted there stepped too. Leaving early also keeps infinity
    // times zero, a NaN, out of the sums below.
    if (out0 == kInfinity || in1 == kInfinity) {
        value = v0;
        slope = kInfinity;
        return;
    }
    const float m0 = dt * out0;
    const float m1 = dt * in1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Slopes are per unit of time while u runs from 0 to 1, so they are scaled by dt here and the
    // derivative is divided by it below. From 0 to 1 with flat ends and dt 2, u = 0.5 gives value
    // 0.5, derivative 1.5 and slope 0.75.
    value = (2 * u3 - 3 * u2 + 1) * v0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * v1 + (u3 - u2) * m1;
    const float derivative = (6 * u2 - 6 * u) * v0 + (3 * u2 - 4 * u + 1) * m0 + (-6 * u2 + 6 * u) * v1 + (3 * u2 - 2 * u) * m1;
    slope = dt <= 1.7453293e-7f ? 5729578.0f : derivative / dt;
}

template <class T>
KeyframeTpl<T> KeyWithValue(float time, const T& value) { return KeyframeTpl<T>(time, value); }

// The key of a curve of two keys or more that a merged key at that time stands for: the nearer of
// its segment's two keys within the merge's reach (keys a hair apart both lie within it), or -1.
int KeyAtTime(const AnimationCurve& source, float time) {
    const int segment = SegmentForTime(source, time);
    const float toStart = std::fabs(time - source.GetKey(segment).time), toEnd = std::fabs(time - source.GetKey(segment + 1).time);
    // On a tie the earlier key wins.
    if (toStart <= kMergeEpsilon && toStart <= toEnd) return segment;
    if (toEnd <= kMergeEpsilon) return segment + 1;
    return -1;
}

}}  // namespace ::ORVEX_FILE_ID

int AddKeySmoothed(AnimationCurve& curve, float time, float value) {
    const int index = curve.AddKey(Keyframe(time, value));
    if (index < 0) return -1;
    // The neighbours' slopes depend on the new key as well. Indices off either end are ignored by
    // SmoothPlain, so a key added first or last needs no special case.
    ORVEX_FILE_ID::SmoothPlain(curve, index, 0.0f);
    ORVEX_FILE_ID::SmoothPlain(curve, index - 1, 0.0f);
    ORVEX_FILE_ID::SmoothPlain(curve, index + 1, 0.0f);
    return index;
}

void SmoothKeyTangent(AnimationCurve& curve, int index, float weight) { ORVEX_FILE_ID::SmoothPlain(curve, index, weight); }

int MoveCurveKey(AnimationCurve& curve, int index, const Keyframe& key) {
    using namespace ORVEX_FILE_ID;
    const Keyframe original = curve.GetKey(index);
    const float oldTime = original.time;
    // Taken out first, so that the key does not count as its own neighbour when it moves only
    // slightly or not at all.
    curve.RemoveKeys(index, index + 1);
    Keyframe moved = key;
    const int count = curve.GetKeyCount();
    if (count > 0) {
        const auto& keys = curve.GetKeys();
        auto near = [&](int i) { return i >= 0 && i < count && std::fabs(keys[size_t(i)].time - moved.time) <= kTimeEpsilon; };
        const int segment = curve.FindIndex(moved.time);
        if (segment >= 0) {
            // Only the time falls back; the new value and tangents still apply. With keys at 0, 1
            // and 2, moving the middle one to 1.999995 comes within 1e-5 of the last, so it stays
            // at 1.
            if (near(segment - 1) || near(segment) || near(segment + 1) || near(count - 1)) moved.time = oldTime;
        } else if (moved.time == keys[0].time || moved.time == keys[size_t(count - 1)].time) {
            moved.time = oldTime;
        }
    }
    const int added = curve.AddKey(moved);
    // Keys of one time (as SetKeys takes them) refuse the old time too: the key stays as it was.
    if (added < 0) {
        // The index is still right here, because the refused AddKey left the remaining keys as
        // they were after the removal.
        curve.GetKeys().insert(curve.GetKeys().begin() + index, original);
        curve.ResetCaches();
    }
    return added;
}

template <class T>
void SmoothLoopedKeyTangent(AnimationCurveTpl<T>& curve, int index, float weight) {
    const int count = curve.GetKeyCount();
    if (count < 2 || index < 0 || index >= count) return;
    // Both neighbours exist: the ends wrap to the key before the last and the key after the first.
    const int previous = index == 0 ? count - 2 : index - 1;
    const int next = index == count - 1 ? 1 : index + 1;
    ORVEX_FILE_ID::SmoothWith(curve, index, weight, previous, next);
}

void EnsureCurveQuaternionContinuity(AnimationCurveQuat& curve) {
    const int count = curve.GetKeyCount();
    if (count < 2) return;
    auto& keys = curve.GetKeys();
    // q and -q are the same rotation, but interpolating components between opposite signs passes
    // near zero. Starting from the last key lines the first key up with it, and each later key
    // then follows the one before.
    Quaternionf reference = keys[size_t(count - 1)].value;
    for (auto& key : keys) {
        if (Dot(key.value, reference) < 0.0f) key.value = -key.value;
        reference = key.value;
    }
    // Runs after the sign changes because slopes come from the values. It replaces the tangents of
    // all keys, including ones set by hand and those of curves where no sign changed.
    for (int i = 0; i < count; ++i) ORVEX_FILE_ID::SmoothPlain(curve, i, 0.0f);
}

template <class T>
KeyframeTpl<T> InterpolateKeys(const KeyframeTpl<T>& k0, const KeyframeTpl<T>& k1, float time) {
    using namespace ORVEX_FILE_ID;
    const float dt = k1.time - k0.time;
    // Two keys at one time give u = 0, which avoids a division by zero.
    const float u = dt > 0.0f ? (time - k0.time) / dt : 0.0f;
    if (u < -kTimeEpsilon) return KeyWithValue(time, k0.value);
    if (u > 1.00001f) return KeyWithValue(time, k1.value);
    KeyframeTpl<T> result(time, k0.value);
    for (int c = 0; c < kComponents<T>; ++c) {
        float value, slope;
        HermiteComponent(Components(k0.value)[c], Components(k0.outSlope)[c], Components(k1.value)[c],
                         Components(k1.inSlope)[c], dt, u, value, slope);
        Components(result.value)[c] = value;
        Components(result.inSlope)[c] = slope;
        Components(result.outSlope)[c] = slope;
    }
    return result;
}

template <class T>
int SegmentForTime(const AnimationCurveTpl<T>& curve, float time) {
    const int count = curve.GetKeyCount();
    if (time <= curve.GetKey(0).time) return 0;
    // A time at or past the last key gives the last segment, not the last key, so that segment + 1
    // is a valid index: 2 for four keys.
    if (time >= curve.GetKey(count - 1).time) return count - 2;
    return curve.FindIndex(time);
}

template <class T>
void MergeComponentCurve(const AnimationCurve& source, int component, AnimationCurveTpl<T>& target) {
    using namespace ORVEX_FILE_ID;
    // The curve has one pair of infinity modes for all its components, and the first component's
    // source decides it.
    if (component == 0) {
        target.SetPreInfinity(source.GetPreInfinity());
        target.SetPostInfinity(source.GetPostInfinity());
    }
    const int sourceCount = source.GetKeyCount();
    if (target.GetKeyCount() == 0) {
        for (const Keyframe& key : source.GetKeys()) {
            KeyframeTpl<T> added;  // every component zero
            added.time = key.time;
            target.AddKey(added);
        }
    } else {
        for (int i = 0; i < sourceCount; ++i) {
            const Keyframe& key = source.GetKey(i);
            // One key makes no segment to interpolate, so its value is carried to the source's
            // time, which leaves the other components constant.
            if (target.GetKeyCount() < 2) {
                KeyframeTpl<T> copy = target.GetKey(0);
                copy.time = key.time;
                target.AddKey(copy);
                continue;
            }
            const int segment = SegmentForTime(target, key.time);
            const KeyframeTpl<T>& start = target.GetKey(segment);
            const KeyframeTpl<T>& end = target.GetKey(segment + 1);
            // A key within reach of the source key takes its value, unless it stands for another
            // source key a hair away: that pair is an instant change, and needs a key for each.
            const auto standsForThis = [&](float time) {
                return std::fabs(key.time - time) <= kMergeEpsilon && (sourceCount < 2 || KeyAtTime(source, time) == i);
            };
            if (standsForThis(start.time) || standsForThis(end.time)) continue;
            // Interpolated from the target itself, so the components merged earlier keep their
            // value and slope at this time. The result is a copy, as adding a key may move the
            // storage that start and end refer to.
            const KeyframeTpl<T> inserted = InterpolateKeys(start, end, key.time);
            target.AddKey(inserted);
        }
    }
    // Covers keys that only other components brought: with source keys at 0 and 2 and target keys
    // at 0, 1 and 2, the key at 1 gets the source's interpolated value and slope. A source of one
    // key gives its value with flat tangents, and an empty one gives zeros.
    for (auto& key : target.GetKeys()) {
        Keyframe value(key.time, 0.0f);
        if (sourceCount == 1) {
            value.value = source.GetKey(0).value;
        } else if (sourceCount > 1) {
            // A matching source key is copied whole because its in and out tangents may differ,
            // while interpolation yields one slope for both.
            const int at = KeyAtTime(source, key.time);
            if (at >= 0) {
                value = source.GetKey(at);
            } else {
                const int segment = SegmentForTime(source, key.time);
                value = InterpolateKeys(source.GetKey(segment), source.GetKey(segment + 1), key.time);
            }
        }
        Components(key.value)[component] = value.value;
        Components(key.inSlope)[component] = value.inSlope;
        Components(key.outSlope)[component] = value.outSlope;
    }
    target.ResetCaches();
}

// The templates are defined in this source file, so a type used elsewhere needs its own line here
// or the program will not link.
template void SmoothLoopedKeyTangent<float>(AnimationCurve&, int, float);
template void SmoothLoopedKeyTangent<Vector3f>(AnimationCurveVec3&, int, float);
template void SmoothLoopedKeyTangent<Quaternionf>(AnimationCurveQuat&, int, float);
template void MergeComponentCurve<Vector3f>(const AnimationCurve&, int, AnimationCurveVec3&);
template void MergeComponentCurve<Quaternionf>(const AnimationCurve&, int, AnimationCurveQuat&);
template Keyframe InterpolateKeys<float>(const Keyframe&, const Keyframe&, float);
template KeyframeTpl<Vector3f> InterpolateKeys<Vector3f>(const KeyframeTpl<Vector3f>&, const KeyframeTpl<Vector3f>&, float);
template KeyframeTpl<Quaternionf> InterpolateKeys<Quaternionf>(const KeyframeTpl<Quaternionf>&,
                                                                const KeyframeTpl<Quaternionf>&, float);
template int SegmentForTime<float>(const AnimationCurve&, float);
template int SegmentForTime<Vector3f>(const AnimationCurveVec3&, float);
template int SegmentForTime<Quaternionf>(const AnimationCurveQuat&, float);
