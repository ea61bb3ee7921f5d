/*
 * Copies a time range of a clip's rotation, position, scale and float curves into another clip,
 * moved so that the range starts at 0. Each curve is cut at both ends, on an existing key where
 * one is close enough and on an interpolated one otherwise, and can get an extra closing key that
 * repeats its first value for looping. The finiteness check uses the same time arithmetic as the
 * copy, so a caller can test its arguments beforehand.
 */
#include "Runtime/Animation/ClipRangeCopy.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/CurveKeyEditing.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kKeyTolerance = 0.001f;

// Index of the key nearest to `time`, found by binary search, so keys must be sorted by time. With
// keys at 0, 1 and 2, time 1.4 gives index 1; a tie such as 1.5 goes to the earlier key. An empty
// curve gives -1.
template <class T>
int ClosestKey(const AnimationCurveTpl<T>& curve, float time) {
    const auto& keys = curve.GetKeys();
    auto after = std::lower_bound(keys.begin(), keys.end(), time, [](const auto& key, float t) { return key.time < t; });
    const int upper = static_cast<int>(after - keys.begin());
    if (upper >= curve.GetKeyCount()) return curve.GetKeyCount() - 1;
    if (upper == 0) return 0;
    return time - keys[size_t(upper - 1)].time <= keys[size_t(upper)].time - time ? upper - 1 : upper;
}

template <class T>
KeyframeTpl<T> KeyAt(const AnimationCurveTpl<T>& curve, int closest, float time) {
    // A key this close is taken whole, with its own time and slopes, so a cut end may lie up to
    // the tolerance off the requested time.
    if (std::fabs(curve.GetKey(closest).time - time) <= kKeyTolerance) return curve.GetKey(closest);
    const int segment = SegmentForTime(curve, time);
    KeyframeTpl<T> key = InterpolateKeys(curve.GetKey(segment), curve.GetKey(segment + 1), time);
    // A float curve gives the value as it evaluates; the slopes keep the segment's shape on either side of the cut.
    if constexpr (std::is_same_v<T, float>) key.value = curve.Evaluate(time);
    return key;
}

// The part of `curve` in [from, to], shifted by -offset; false when too little of it is there.
template <class T>
bool CopyRange(const AnimationCurveTpl<T>& curve, float from, float to, float offset, float loopTime, bool addLoopFrame,
               AnimationCurveTpl<T>& out) {
    if (curve.GetKeyCount() < 2) return false;
    // The range is narrowed to what the curve covers: keys from 0 to 2 and a range of 1.5 to 3
    // leave 1.5 to 2.
    const float s = std::max(from, curve.GetKey(0).time);
    const float e = std::min(to, curve.GetKey(curve.GetKeyCount() - 1).time);
    if (e - s < kKeyTolerance) return false;
    const int first = ClosestKey(curve, s);
    const int last = ClosestKey(curve, e);
    auto& keys = out.GetKeys();
    keys.clear();
    keys.push_back(KeyAt(curve, first, s));
    const KeyframeTpl<T> end = KeyAt(curve, last, e);
    // The nearest keys may lie outside the cut, hence the strict time tests. For keys 0, 1, 2, 3
    // and a range of 0.4 to 2.6, `first` is 0 and `last` is 3; only 1 and 2 pass.
    for (int i = first; i <= last; ++i)
        if (curve.GetKey(i).time > keys.front().time && curve.GetKey(i).time < end.time) keys.push_back(curve.GetKey(i));
    // Both ends can snap to the same key; it is then kept once, and the loop frame below is
    // skipped for want of two keys.
    if (end.time > keys.back().time) keys.push_back(end);
    // The offset is the start of the range, not of the curve: a curve beginning at 1.5 in a range
    // from 1 starts at 0.5 in the copy.
    for (auto& key : keys) key.time -= offset;
    out.SetPreInfinity(8);
    out.SetPostInfinity(8);
    if (addLoopFrame && keys.size() >= 2) {
        KeyframeTpl<T> loop = keys.front();
        loop.time = loopTime;
        loop.inSlope = loop.outSlope = keys.front().outSlope;
        keys.push_back(loop);
        const int lastIndex = static_cast<int>(keys.size()) - 1;
        SmoothLoopedKeyTangent(out, 0, 0.0f);
        SmoothLoopedKeyTangent(out, lastIndex, 0.0f);
        if constexpr (std::is_same_v<T, Quaternionf>) {
            // A quaternion and its negative are the same rotation, but a negative dot product
            // would interpolate the long way round. Flipping the sign changes the key's value, so
            // its tangent is smoothed again.
            if (Dot(keys[size_t(lastIndex)].value, keys[size_t(lastIndex - 1)].value) < 0.0f)
                keys[size_t(lastIndex)].value = -keys[size_t(lastIndex)].value;
            SmoothLoopedKeyTangent(out, lastIndex, 0.0f);
        }
    }
    // The keys were edited directly through the reference, so caches built from the old ones must
    // go.
    out.ResetCaches();
    return true;
}

// One sample after the end of the range, which the copy starts at 0.
float LoopFrameTime(float from, float to, float sampleRate) { return (to - from) + 1.0f / sampleRate; }

// Appends to `to`, leaving out curves with too little in the range. `from` and `to` must be
// different vectors, as appending could invalidate the loop's iterators.
template <class Record>
void CopyRecords(std::vector<Record>& from, std::vector<Record>& to, float a, float b, float loopTime, bool addLoopFrame) {
    for (const Record& record : from) {
        Record copy = record;
        if (CopyRange(record.curve, a, b, a, loopTime, addLoopFrame, copy.curve)) to.push_back(std::move(copy));
    }
}

}}  // namespace ::ORVEX_FILE_ID

void CopyClipRange(AnimationClip& source, AnimationClip& destination, float a, float b, bool addLoopFrame) {
    using namespace ORVEX_FILE_ID;
    const float from = std::min(a, b), to = std::max(a, b);
    // A range of 1 to 3 at 30 samples per second puts the loop key at 2 + 1/30, about 2.033.
    const float loopTime = LoopFrameTime(from, to, source.GetSampleRate());
    CopyRecords(source.GetRotationCurves(), destination.GetRotationCurves(), from, to, loopTime, addLoopFrame);
    CopyRecords(source.GetPositionCurves(), destination.GetPositionCurves(), from, to, loopTime, addLoopFrame);
    CopyRecords(source.GetScaleCurves(), destination.GetScaleCurves(), from, to, loopTime, addLoopFrame);
    CopyRecords(source.GetFloatCurves(), destination.GetFloatCurves(), from, to, loopTime, addLoopFrame);
}

// The sample rate counts only with a loop frame, where a rate of 0 makes the time infinite and the
// result false.
bool ClipRangeTimesAreFinite(float a, float b, float sampleRate, bool addLoopFrame) {
    const float from = std::min(a, b), to = std::max(a, b);
    return std::isfinite(addLoopFrame ? ORVEX_FILE_ID::LoopFrameTime(from, to, sampleRate) : to - from);
}
