#include "Runtime/Core/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kMinSegmentLength = 0.0001f;
// The lower clamp segment starts this far below the time that filled it, so decreasing times hit it too.
constexpr float kLowerClampReach = 1000.0f;
constexpr int kWrapModeLoop = 2;
constexpr int kWrapModePingPong = 4;
constexpr int kWrapModeClampForever = 8;

// Keys and coefficients are handled component by component as float arrays.
template <class T>
constexpr int kComponents = sizeof(T) / sizeof(float);

template <class T>
struct Components {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0, "float components only");
    float v[kComponents<T>];

    explicit Components(const T& value) { std::memcpy(v, &value, sizeof(T)); }
    Components() : v() {}
    T Get() const {
        T value;
        std::memcpy(&value, v, sizeof(T));
        return value;
    }
};

template <class T>
T Zero() {
    return Components<T>().Get();
}

// Which components of the segment from left to right are stepped. A rotation steps as a whole.
template <class T>
Components<T> SteppedMask(const KeyframeTpl<T>& left, const KeyframeTpl<T>& right) {
    const Components<T> out(left.outSlope), in(right.inSlope);
    Components<T> mask;
    bool any = false;
    for (int i = 0; i < kComponents<T>; ++i) {
        mask.v[i] = (out.v[i] == kInfinity || in.v[i] == kInfinity) ? 1.0f : 0.0f;
        any = any || mask.v[i] != 0.0f;
    }
    if (std::is_same_v<T, Quaternionf> && any)
        for (float& m : mask.v) m = 1.0f;
    return mask;
}

template <class T>
T EvaluateCache(const typename AnimationCurveTpl<T>::Cache& cache, float time) {
    const float u = time - cache.time;
    // At the segment's start the cubic is its key's value, even where huge slopes overflowed a
    // coefficient and the products would be 0 times infinity.
    if (u == 0.0f) return cache.d;
    return cache.d + (cache.c + (cache.b + cache.a * u) * u) * u;
}

template <class T>
void SetConstantSegment(typename AnimationCurveTpl<T>::Cache& cache, float time, float timeEnd, const T& value) {
    cache.time = time;
    cache.timeEnd = timeEnd;
    cache.a = cache.b = cache.c = Zero<T>();
    cache.d = value;
}

// An infinite time would start the lower clamp segment at -infinity, and every later time before
// the first key would read it at 0 times infinity.
float LowerClampStart(float time) {
    return std::max(time - kLowerClampReach, std::numeric_limits<float>::lowest());
}

int32_t WrapCodeFromMode(int wrapMode) {
    if (wrapMode == kWrapModeLoop) return AnimationCurve::kRepeat;
    if (wrapMode == kWrapModePingPong) return AnimationCurve::kPingPong;
    return AnimationCurve::kClamp;
}

int WrapModeFromCode(int32_t code) {
    if (code == AnimationCurve::kRepeat) return kWrapModeLoop;
    if (code == AnimationCurve::kPingPong) return kWrapModePingPong;
    return kWrapModeClampForever;
}

// first + (time - first) mod (last - first); keys that share one time give the first time. Far
// from the keys the remainder rounds, or the quotient overflows, out of the keys' range: it is
// kept inside it.
float RepeatTime(float time, float first, float last) {
    const float range = last - first;
    if (!(range > 0.0f)) return first;
    const float x = time - first;
    return std::clamp(first + (x - range * std::floor(x / range)), first, last);
}

// The first float in (lo, hi] at which a predicate that rises once holds, given that it fails at
// lo and holds at hi.
template <class Predicate>
float FirstHolding(float lo, float hi, Predicate holds) {
    while (std::nextafter(lo, hi) < hi) {
        float mid = lo * 0.5f + hi * 0.5f;
        if (!(lo < mid && mid < hi)) mid = std::nextafter(lo, hi);
        (holds(mid) ? hi : lo) = mid;
    }
    return hi;
}

// The ends of a segment shifted into the period of `time` round; a time just past one of them has
// wrapped into the next period (or the one before), where the segment does not hold.
template <class Cache>
void KeepInPeriod(Cache& cache, float time, float first, float last) {
    const float range = last - first;
    if (!(range > 0.0f)) return;
    const float period = std::floor((time - first) / range);
    const auto inPeriod = [&](float t) { return std::floor((t - first) / range) == period; };
    if (cache.time < time && !inPeriod(cache.time)) cache.time = FirstHolding(cache.time, time, inPeriod);
    const float end = std::nextafter(cache.timeEnd, -kInfinity);
    if (end > time && !inPeriod(end)) cache.timeEnd = FirstHolding(time, end, [&](float t) { return !inPeriod(t); });
}

}}  // namespace ::ORVEX_FILE_ID

template <class T>
KeyframeTpl<T>::KeyframeTpl() : KeyframeTpl(0.0f, ORVEX_FILE_ID::Zero<T>()) {}

template <class T>
KeyframeTpl<T>::KeyframeTpl(float inTime, const T& inValue)
    : time(inTime), value(inValue), inSlope(ORVEX_FILE_ID::Zero<T>()), outSlope(ORVEX_FILE_ID::Zero<T>()) {}

template <class T>
AnimationCurveTpl<T>::AnimationCurveTpl(MemoryLabel label)
    : m_Curve(label), m_PreInfinity(kClamp), m_PostInfinity(kClamp) {
    using namespace ORVEX_FILE_ID;
    for (Cache* cache : {&m_Cache, &m_ClampCache}) {
        cache->timeEnd = 0.0f;
        cache->a = cache->b = cache->c = cache->d = Zero<T>();
    }
    ResetCaches();
}

template <class T>
void AnimationCurveTpl<T>::ResetCaches() {
    using namespace ORVEX_FILE_ID;
    m_Cache.time = kInfinity;
    m_Cache.index = 0;
    m_ClampCache.time = kInfinity;
    m_ClampCache.index = 0;
}

template <class T>
std::pair<float, float> AnimationCurveTpl<T>::GetTimeRange() const {
    using namespace ORVEX_FILE_ID;
    if (m_Curve.empty()) return {kInfinity, -kInfinity};
    return {m_Curve.front().time, m_Curve.back().time};
}

template <class T>
T AnimationCurveTpl<T>::Evaluate(float time) const requires std::is_same_v<T, float> {
    using namespace ORVEX_FILE_ID;
    if (m_Cache.time <= time && time < m_Cache.timeEnd) return EvaluateCache<T>(m_Cache, time);
    const size_t count = m_Curve.size();
    if (count == 0) return 0.0f;
    if (count == 1) return m_Curve[0].value;

    const KeyframeType& first = m_Curve.front();
    const KeyframeType& last = m_Curve.back();
    // A clamped end gives its key's value as is: read through the cubic, an infinite time gives
    // 0 times infinity.
    int32_t wrap = -1;
    if (time >= last.time) {
        wrap = m_PostInfinity;
        if (wrap != kRepeat && wrap != kPingPong) {
            SetConstantSegment<T>(m_Cache, last.time, kInfinity, last.value);
            return last.value;
        }
    } else if (time < first.time) {
        wrap = m_PreInfinity;
        if (wrap != kRepeat && wrap != kPingPong) {
            SetConstantSegment<T>(m_Cache, LowerClampStart(time), first.time, first.value);
            return first.value;
        }
    }

    int left, right;
    if (wrap == -1) {
        FindSegment(m_Cache, time, left, right);
        FillSegmentCache(m_Cache, left, right, 0.0f);
    } else if (wrap == kPingPong) {
        return EvaluateUncached(time);
    } else if (wrap == kRepeat) {
        // The segment is cached shifted into the current period, so the period's later times hit it.
        const float wrapped = RepeatTime(time, first.time, last.time);
        FindSegment(m_Cache, wrapped, left, right);
        FillSegmentCache(m_Cache, left, right, time - wrapped);
        KeepInPeriod(m_Cache, time, first.time, last.time);
        // The period's quotient rounds: a time just before the last key can count as the next
        // period's, yet it reads its own segment.
        if (time >= last.time) m_Cache.time = std::max(m_Cache.time, last.time);
        // Far from the keys the shifted segment rounds away from the time it was made for, and
        // its cubic would be read far outside the segment.
        if (!(m_Cache.time <= time && time < m_Cache.timeEnd)) {
            FillSegmentCache(m_Cache, left, right, 0.0f);
            return EvaluateCache<T>(m_Cache, wrapped);
        }
    }
    return EvaluateCache<T>(m_Cache, time);
}

template <class T>
T AnimationCurveTpl<T>::EvaluateClamped(float time) const {
    using namespace ORVEX_FILE_ID;
    if (m_ClampCache.time <= time && time < m_ClampCache.timeEnd) return EvaluateCache<T>(m_ClampCache, time);
    if (m_Curve.empty()) return Zero<T>();
    const KeyframeType& first = m_Curve.front();
    const KeyframeType& last = m_Curve.back();
    // As in Evaluate, the ends give their keys' values as they are.
    if (time > last.time) {
        SetConstantSegment<T>(m_ClampCache, last.time, kInfinity, last.value);
        return last.value;
    }
    if (time < first.time) {
        SetConstantSegment<T>(m_ClampCache, LowerClampStart(time), first.time, first.value);
        return first.value;
    }
    int left, right;
    FindSegment(m_ClampCache, time, left, right);
    FillSegmentCache(m_ClampCache, left, right, 0.0f);
    return EvaluateCache<T>(m_ClampCache, time);
}

template <class T>
int AnimationCurveTpl<T>::AddKey(const KeyframeType& key) {
    ResetCaches();
    if (!HasKeyTime(key)) return -1;
    const auto found = std::lower_bound(m_Curve.begin(), m_Curve.end(), key.time,
                                        [](const KeyframeType& k, float t) { return k.time < t; });
    if (found != m_Curve.end() && found->time == key.time) return -1;
    const auto index = found - m_Curve.begin();
    m_Curve.insert(found, key);
    return static_cast<int>(index);
}

template <class T>
void AnimationCurveTpl<T>::RemoveKeys(int first, int last) requires std::is_same_v<T, float> {
    if (first < 0 || last < first || last > GetKeyCount()) {
        ErrorString(FormatString("Cannot remove keys %d to %d from a curve of %d keys", first, last, GetKeyCount()));
        return;
    }
    m_Curve.erase(m_Curve.begin() + first, m_Curve.begin() + last);
    ResetCaches();
}

template <class T>
size_t AnimationCurveTpl<T>::RemoveKeysWithoutTime() {
    const auto kept = std::remove_if(m_Curve.begin(), m_Curve.end(), [](const KeyframeType& key) { return !HasKeyTime(key); });
    const size_t removed = size_t(m_Curve.end() - kept);
    m_Curve.erase(kept, m_Curve.end());
    ResetCaches();
    return removed;
}

template <class T>
void AnimationCurveTpl<T>::DropKeysReadWithoutTime() {
    // Such a key made every sample of its segment no number, and a time of no number left the
    // keys unsorted; the count takes in the infinite times.
    if (const size_t dropped = RemoveKeysWithoutTime())
        ErrorString(FormatString("%zu curve keys read at a time that is no number were dropped.", dropped));
}

template <class T>
void AnimationCurveTpl<T>::ScaleTime(float factor) requires std::is_same_v<T, float> {
    for (KeyframeType& key : m_Curve) {
        key.time *= factor;
        key.inSlope /= factor;
        key.outSlope /= factor;
    }
    ResetCaches();
}

template <class T>
int AnimationCurveTpl<T>::FindIndex(float time) const {
    return FindIndex(-1, time);
}

template <class T>
int AnimationCurveTpl<T>::FindIndex(int hint, float time) const {
    const int n = GetKeyCount();
    if (n < 2 || time <= m_Curve[0].time || time >= m_Curve[n - 1].time) return -1;
    const auto keyTime = [this](int i) { return m_Curve[static_cast<size_t>(i)].time; };
    if (hint >= 0 && hint < n) {
        if (time > keyTime(hint) && hint + 3 < n) {
            for (int j = 0; j < 3; ++j)
                if (time <= keyTime(hint + j + 1)) return hint + j;
        } else if (time <= keyTime(hint) && hint - 3 >= 0) {
            for (int i = 0; i < 3; ++i)
                if (time > keyTime(hint - i - 1)) return hint - i - 1;
        }
    }
    const auto found = std::lower_bound(m_Curve.begin(), m_Curve.end(), time,
                                        [](const KeyframeType& k, float t) { return k.time < t; });
    const int index = static_cast<int>(found - m_Curve.begin()) - 1;
    return std::clamp(index, 0, n - 2);
}

template <class T>
void AnimationCurveTpl<T>::FindSegment(const Cache& cache, float time, int& left, int& right) const {
    const int n = GetKeyCount();
    const auto keyTime = [this](int i) { return m_Curve[static_cast<size_t>(i)].time; };
    const int h = cache.index;
    if (h >= 0 && h < n) {
        if (keyTime(h) < time) {
            for (int k = 0; k < 3; ++k) {
                const int j = h + k + 1;
                if (j < n && keyTime(j) > time) {
                    left = h + k;
                    right = std::min(j, n - 1);
                    return;
                }
            }
        } else {
            for (int k = 0; k < 3; ++k) {
                const int i = h - k;
                if (i >= 0 && keyTime(i) <= time) {
                    left = i;
                    right = std::min(i + 1, n - 1);
                    return;
                }
            }
        }
    }
    const auto found = std::upper_bound(m_Curve.begin(), m_Curve.end(), time,
                                        [](float t, const KeyframeType& k) { return t < k.time; });
    const int index = static_cast<int>(found - m_Curve.begin());
    // Callers pass times at or after the first key; a time before it is clamped onto key 0.
    left = std::max(index - 1, 0);
    right = std::min(index, n - 1);
}

template <class T>
void AnimationCurveTpl<T>::FillSegmentCache(Cache& cache, int left, int right, float offset) const {
    using namespace ORVEX_FILE_ID;
    const KeyframeType& l = m_Curve[static_cast<size_t>(left)];
    const KeyframeType& r = m_Curve[static_cast<size_t>(right)];
    cache.index = left;
    cache.time = l.time + offset;
    cache.timeEnd = r.time + offset;

    const float dx = std::max(r.time - l.time, kMinSegmentLength);
    const float inv = 1.0f / (dx * dx);
    const Components<T> lv(l.value), rv(r.value), out(l.outSlope), in(r.inSlope);
    const Components<T> stepped = SteppedMask(l, r);
    Components<T> a, b, c, d;
    // The empty segment on the last key holds its value: its slopes over the widened length
    // could overflow, and the cubic is read there at 0 times infinity.
    const bool empty = left == right;
    for (int i = 0; i < kComponents<T>; ++i) {
        d.v[i] = lv.v[i];
        if (empty || stepped.v[i] != 0.0f) continue;
        const float dy = rv.v[i] - lv.v[i];
        const float m1 = out.v[i], m2 = in.v[i];
        a.v[i] = ((dx * m1 + dx * m2 - dy - dy) * inv) / dx;
        b.v[i] = (3.0f * dy - dx * m1 - dx * m1 - dx * m2) * inv;
        c.v[i] = m1;
    }
    cache.a = a.Get();
    cache.b = b.Get();
    cache.c = c.Get();
    cache.d = d.Get();
}

template <class T>
T AnimationCurveTpl<T>::EvaluateUncached(float time) const requires std::is_same_v<T, float> {
    const float wrapped = WrapTime(time);
    int leftIndex, rightIndex;
    FindSegment(m_Cache, wrapped, leftIndex, rightIndex);
    const KeyframeType& left = m_Curve[static_cast<size_t>(leftIndex)];
    const KeyframeType& right = m_Curve[static_cast<size_t>(rightIndex)];
    // At the key itself the Hermite is its value; a slope times the length may have overflowed.
    if (left.outSlope == ORVEX_FILE_ID::kInfinity || right.inSlope == ORVEX_FILE_ID::kInfinity || wrapped == left.time)
        return left.value;

    const float dx = right.time - left.time;
    float s = 0.0f, m1 = 0.0f, m2 = 0.0f;
    if (dx != 0.0f) {
        s = (wrapped - left.time) / dx;
        m1 = left.outSlope * dx;
        m2 = right.inSlope * dx;
    }
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = 3.0f * s2 - 2.0f * s3;
    const float h11 = s3 - s2;
    return h01 * right.value + (h11 * m2 + (h10 * m1 + h00 * left.value));
}

template <class T>
float AnimationCurveTpl<T>::WrapTime(float time) const requires std::is_same_v<T, float> {
    using namespace ORVEX_FILE_ID;
    const float first = m_Curve.front().time;
    const float last = m_Curve.back().time;
    int32_t mode;
    float bound;
    if (time < first) {
        mode = m_PreInfinity;
        bound = first;
    } else if (time > last) {
        mode = m_PostInfinity;
        bound = last;
    } else {
        return time;
    }
    if (mode == kRepeat) return RepeatTime(time, first, last);
    const float range = last - first;
    if (mode != kPingPong || !(range > 0.0f)) return bound;
    const float x = time - first;
    const float n = std::floor(x / (2.0f * range));
    const float e = std::fabs(x - 2.0f * range * n - range);
    return first + (range - e);
}

template <class T>
void AnimationCurveTpl<T>::SetPreInfinity(int wrapMode) {
    m_PreInfinity = ORVEX_FILE_ID::WrapCodeFromMode(wrapMode);
    ResetCaches();
}

template <class T>
void AnimationCurveTpl<T>::SetPostInfinity(int wrapMode) {
    m_PostInfinity = ORVEX_FILE_ID::WrapCodeFromMode(wrapMode);
    ResetCaches();
}

template <class T>
int AnimationCurveTpl<T>::GetPreInfinity() const requires std::is_same_v<T, float> {
    return ORVEX_FILE_ID::WrapModeFromCode(m_PreInfinity);
}

template <class T>
int AnimationCurveTpl<T>::GetPostInfinity() const requires std::is_same_v<T, float> {
    return ORVEX_FILE_ID::WrapModeFromCode(m_PostInfinity);
}

template <class T>
void ApplySteppedValue(const KeyframeTpl<T>& left, const KeyframeTpl<T>& right, T& value) {
    using namespace ORVEX_FILE_ID;
    const Components<T> stepped = SteppedMask(left, right);
    const Components<T> leftValue(left.value);
    Components<T> result(value);
    for (int i = 0; i < kComponents<T>; ++i)
        if (stepped.v[i] != 0.0f) result.v[i] = leftValue.v[i];
    value = result.Get();
}

template <class T>
void ApplySteppedSlope(const KeyframeTpl<T>& left, const KeyframeTpl<T>& right, T& slope) {
    using namespace ORVEX_FILE_ID;
    // Slopes step component by component, rotations included.
    const Components<T> out(left.outSlope), in(right.inSlope);
    Components<T> result(slope);
    for (int i = 0; i < kComponents<T>; ++i)
        if (out.v[i] == kInfinity || in.v[i] == kInfinity) result.v[i] = kInfinity;
    slope = result.Get();
}

// The float curve is instantiated whole; the other value types lack the float-only operations.
#define ORVEX_INSTANTIATE_KEY_HELPERS(T)                                                  \
    template struct KeyframeTpl<T>;                                                        \
    template void ApplySteppedValue<T>(const KeyframeTpl<T>&, const KeyframeTpl<T>&, T&); \
    template void ApplySteppedSlope<T>(const KeyframeTpl<T>&, const KeyframeTpl<T>&, T&);
#define ORVEX_INSTANTIATE_CURVE_MEMBERS(T)                                                                     \
    template AnimationCurveTpl<T>::AnimationCurveTpl(MemoryLabel);                                             \
    template void AnimationCurveTpl<T>::ResetCaches();                                                         \
    template std::pair<float, float> AnimationCurveTpl<T>::GetTimeRange() const;                               \
    template T AnimationCurveTpl<T>::EvaluateClamped(float) const;                                             \
    template int AnimationCurveTpl<T>::AddKey(const KeyframeTpl<T>&);                                         \
    template size_t AnimationCurveTpl<T>::RemoveKeysWithoutTime();                                             \
    template void AnimationCurveTpl<T>::DropKeysReadWithoutTime();                                             \
    template int AnimationCurveTpl<T>::FindIndex(float) const;                                                 \
    template int AnimationCurveTpl<T>::FindIndex(int, float) const;                                            \
    template void AnimationCurveTpl<T>::FindSegment(const AnimationCurveTpl<T>::Cache&, float, int&, int&) const; \
    template void AnimationCurveTpl<T>::SetPreInfinity(int);                                                   \
    template void AnimationCurveTpl<T>::SetPostInfinity(int);

template class AnimationCurveTpl<float>;
ORVEX_INSTANTIATE_KEY_HELPERS(float)
ORVEX_INSTANTIATE_KEY_HELPERS(Vector3f)
ORVEX_INSTANTIATE_KEY_HELPERS(Quaternionf)
ORVEX_INSTANTIATE_CURVE_MEMBERS(Vector3f)
ORVEX_INSTANTIATE_CURVE_MEMBERS(Quaternionf)
#undef ORVEX_INSTANTIATE_KEY_HELPERS
#undef ORVEX_INSTANTIATE_CURVE_MEMBERS
