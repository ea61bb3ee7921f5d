// Time-to-value curves of cubic Hermite segments between sorted keys, for float, Vector3f and
// Quaternionf values. A slope of +infinity marks a stepped segment. Evaluation keeps a one-segment
// cache of cubic coefficients, so sampling forward in time costs one polynomial; the clamped form
// keeps a second cache of its own. Because evaluation writes a cache, one curve must not be
// evaluated from two threads at once.
#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/DynamicArray.h"

template <class T>
struct KeyframeTpl {
    float time;
    T value;
    T inSlope;
    T outSlope;

    // All fields zero.
    KeyframeTpl();
    // Slopes zero.
    KeyframeTpl(float inTime, const T& inValue);
};

using Keyframe = KeyframeTpl<float>;

// A key at a time of no number has no place in the time order: it would break the sort and the
// segment search of every later evaluation. One at an infinite time ends a segment of infinite
// length, every sample of which is no number.
template <class T>
bool HasKeyTime(const KeyframeTpl<T>& key) { return std::isfinite(key.time); }

template <class T>
class AnimationCurveTpl {
public:
    using KeyframeType = KeyframeTpl<T>;
    using KeyframeContainer = dynamic_array<KeyframeType>;
    // Wrap codes as stored and serialized.
    enum WrapCode : int32_t { kPingPong = 0, kRepeat = 1, kClamp = 2 };

    // One cached segment: value(t) = d + u·(c + u·(b + u·a)) with u = t − time, for time ≤ t < timeEnd.
    struct Cache {
        int32_t index;
        float time;
        float timeEnd;
        T a, b, c, d;
    };

    // The keys are allocated under the caller's label.
    explicit AnimationCurveTpl(MemoryLabel label);

    void ResetCaches();
    // (first key time, last key time); (+inf, -inf) for an empty curve.
    std::pair<float, float> GetTimeRange() const;

    // Value under the wrap rules.
    T Evaluate(float time) const requires std::is_same_v<T, float>;
    // Value with both ends clamped. Quaternion values are the raw cubic, not normalised.
    T EvaluateClamped(float time) const;

    // Inserts in time order and returns the index, or -1 (keys unchanged) when a key already has
    // exactly that time or the time is no finite number. Resets the caches either way.
    int AddKey(const KeyframeType& key);
    // Erases the keys in [first, last).
    void RemoveKeys(int first, int last) requires std::is_same_v<T, float>;
    // Erases the keys at a time of no finite number (as read from a file) and returns how many went.
    size_t RemoveKeysWithoutTime();
    // The same after a read, with an error saying how many went.
    void DropKeysReadWithoutTime();
    // Every key's time × factor, slopes / factor.
    void ScaleTime(float factor) requires std::is_same_v<T, float>;

    // Index i with keys[i].time < time <= keys[i + 1].time, clamped to [0, count - 2]; -1 when time
    // is at or outside either end. The second form looks next to the hint first.
    int FindIndex(float time) const;
    int FindIndex(int hint, float time) const;
    // The keys around time, using the cache's index as a hint. A time equal to a key's time
    // selects the segment that starts at that key.
    void FindSegment(const Cache& cache, float time, int& left, int& right) const;

    // The managed API's wrap modes: set 2 (repeat), 4 (ping-pong) or anything else (clamp); get
    // 2, 4 or 8 (clamp).
    void SetPreInfinity(int wrapMode);
    void SetPostInfinity(int wrapMode);
    int GetPreInfinity() const requires std::is_same_v<T, float>;
    int GetPostInfinity() const requires std::is_same_v<T, float>;
    // Stored codes, as serialized.
    int32_t GetPreInfinityCode() const { return m_PreInfinity; }
    int32_t GetPostInfinityCode() const { return m_PostInfinity; }

    int GetKeyCount() const { return static_cast<int>(m_Curve.size()); }
    const KeyframeType& GetKey(int index) const { return m_Curve[static_cast<size_t>(index)]; }
    const KeyframeContainer& GetKeys() const { return m_Curve; }
    // For replacing the keys wholesale; call ResetCaches afterwards.
    KeyframeContainer& GetKeys() { return m_Curve; }

    const Cache& GetEvaluationCache() const { return m_Cache; }
    const Cache& GetClampCache() const { return m_ClampCache; }

private:
    void FillSegmentCache(Cache& cache, int left, int right, float offset) const;
    T EvaluateUncached(float time) const requires std::is_same_v<T, float>;
    float WrapTime(float time) const requires std::is_same_v<T, float>;

    mutable Cache m_Cache;
    mutable Cache m_ClampCache;
    KeyframeContainer m_Curve;
    int32_t m_PreInfinity;
    int32_t m_PostInfinity;
};

using AnimationCurve = AnimationCurveTpl<float>;
using AnimationCurveVec3 = AnimationCurveTpl<Vector3f>;
using AnimationCurveQuat = AnimationCurveTpl<Quaternionf>;

// For inserting a key inside a segment: keep a stepped segment stepped. Float and Vector3f values
// step per component; a Quaternionf value is replaced whole when any component is stepped.
template <class T>
void ApplySteppedValue(const KeyframeTpl<T>& left, const KeyframeTpl<T>& right, T& value);
// Sets each stepped component of the slope to +infinity.
template <class T>
void ApplySteppedSlope(const KeyframeTpl<T>& left, const KeyframeTpl<T>& right, T& slope);
