/*
 * Keeps a clip's curves and events in a state that can be sampled, and passes on the news when
 * that state changes. FinishLoad filters and sorts what was read, SetCurve, ClearCurves and
 * AddEvent edit it, and GetRange and FireAnimationEvents rely on the time order of the keys and
 * events. Edits of curves end in ClipWasModified, which drops the compiled muscle clip, notifies
 * the motion's users, resets the cached range and calls the registered hook. The range is worked
 * out at the first request after a reset. A clip needs FinishLoad before its range is read: the
 * member starts as (0, 0), which counts as a computed answer.
 */
#include "Runtime/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "Runtime/Animation/CurveKeyEditing.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const std::pair<float, float> kRangeNotComputed{kInfinity, -kInfinity};
// One hook for all clips. Setting another replaces it, and while it is null changes are not
// reported to the legacy states.
DidModifyClipCallback s_DidModifyClip = nullptr;

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The pointer goes into the vector's storage: it is good only until a record is added or erased.
// With several records of one path the first wins.
template <class Record>
Record* FindByPath(std::vector<Record>& records, const std::string& path) {
    for (Record& record : records)
        if (record.path == path) return &record;
    return nullptr;
}

// The component a transform property's last letter selects; -1 for anything else.
int ComponentOfProperty(const std::string& property, bool rotation) {
    // "localPosition.y" gives 1. A whole name such as "localRotation" ends in 'n' and gives -1, so
    // a curve can be assigned to single components only, and 'w' is accepted for rotations alone.
    switch (property.empty() ? '\0' : property.back()) {
        case 'x': return 0;
        case 'y': return 1;
        case 'z': return 2;
        case 'w': return rotation ? 3 : -1;
        default: return -1;
    }
}

// The two spellings under which SetCurve accepts a property, the serialized one and the script
// one, and the start of the message for a refused removal.
struct TransformKind {
    const char* fieldName;
    const char* scriptName;
    const char* removalErrorStart;  // the property follows, then the end
};
const TransformKind kRotationKind{"m_LocalRotation", "localRotation", "Can't remove individual animation rotation curve "};
const TransformKind kPositionKind{"m_LocalPosition", "localPosition", "Can't remove individual position animation curve "};
const TransformKind kScaleKind{"m_LocalScale", "localScale", "Can't remove individual scale animation curve "};

// A prefix test, so that "m_LocalScale.x" and "localScale" are both of the scale kind; which
// component is meant is settled later.
bool IsOfKind(const std::string& property, const TransformKind& kind) {
    return StartsWith(property, kind.fieldName) || StartsWith(property, kind.scriptName);
}

// Merges into or removes one transform record; the clip then reports the change.
template <class Record>
void SetTransformCurve(std::vector<Record>& records, const TransformKind& kind, bool rotation, const std::string& path,
                       const std::string& property, const AnimationCurve* curve) {
    Record* record = FindByPath(records, path);
    if (curve == nullptr) {
        // One record holds all components of the property, so a removal must name it whole:
        // "m_LocalPosition" or "localPosition" erases the record, "m_LocalPosition.x" is refused
        // and the record stays.
        if (property != kind.fieldName && property != kind.scriptName) {
            ErrorString(kind.removalErrorStart + property + " you must remove the entire animation curve with " +
                        kind.fieldName + ".");
            return;
        }
        // The pointer's distance from the first element turns it into the iterator that erase
        // needs.
        if (record != nullptr) records.erase(records.begin() + (record - records.data()));
        return;
    }
    if (record == nullptr) {
        records.emplace_back();
        records.back().path = path;
        // Taken afresh from the vector, since adding a record may have moved all of them.
        record = &records.back();
    }
    const int component = ComponentOfProperty(property, rotation);
    if (component < 0) {
        ErrorString("Can't assign curve because " + property + " is not a valid Transform property.");
        return;
    }
    MergeComponentCurve(*curve, component, record->curve);
}

template <class Curve>
void FoldRange(const Curve& curve, std::pair<float, float>& range) {
    // Reads only the first and last key, so the keys must be in time order. A curve without keys
    // leaves the range as it was; curves over 0.5 to 2 and 0 to 1 fold to (0, 2).
    if (curve.GetKeyCount() == 0) return;
    range.first = std::min(range.first, curve.GetKey(0).time);
    range.second = std::max(range.second, curve.GetKey(curve.GetKeyCount() - 1).time);
}

// Keys or events read out of order are put in time order: the range takes each curve's first and
// last keys and the first and last events, and out of order they ended the clip before it started.
template <class Keys>
void SortByTime(Keys& keys) {
    // Data already in order is left untouched, and a stable sort keeps keys of equal time in the
    // order they were read. Callers drop times that are no number first, because with those this
    // comparison is no valid ordering.
    const auto earlier = [](const auto& a, const auto& b) { return a.time < b.time; };
    if (!std::is_sorted(keys.begin(), keys.end(), earlier)) std::stable_sort(keys.begin(), keys.end(), earlier);
}

// Keys read at a time of no finite number made every sample of their curve no number; returns how
// many went.
template <class Record>
size_t DropKeysAtNoTime(std::vector<Record>& records) {
    size_t dropped = 0;
    for (Record& record : records) {
        // The order matters: keys without a usable time go first, the rest can then be sorted, and
        // the caches are reset last because the keys were changed in place behind the curve's
        // back.
        dropped += record.curve.RemoveKeysWithoutTime();
        SortByTime(record.curve.GetKeys());
        record.curve.ResetCaches();
    }
    return dropped;
}

// A value that is no finite number, or a slope of no number or of -infinity (+infinity marks a
// step), made the samples of the key's segments no number, which reached the bones.
template <class Key>
bool HoldsNumbers(const Key& key) {
    // Treats the value as a plain row of floats, so one test serves float, vector and quaternion
    // keys. It requires a value type made of floats alone and slopes of the same type as the
    // value.
    constexpr size_t kCount = sizeof(key.value) / sizeof(float);
    float value[kCount], in[kCount], out[kCount];
    std::memcpy(value, &key.value, sizeof(value));
    std::memcpy(in, &key.inSlope, sizeof(in));
    std::memcpy(out, &key.outSlope, sizeof(out));
    const auto slope = [](float s) { return !std::isnan(s) && s != -kInfinity; };
    for (size_t i = 0; i < kCount; ++i)
        if (!std::isfinite(value[i]) || !slope(in[i]) || !slope(out[i])) return false;
    return true;
}

template <class Curve>
size_t DropCurveKeysOfNoNumber(Curve& curve) {
    auto& keys = curve.GetKeys();
    // remove_if keeps the order of the remaining keys, so a curve sorted before is still sorted
    // afterwards. The count has to be taken before the erase makes these iterators invalid.
    const auto kept = std::remove_if(keys.begin(), keys.end(), [](const auto& key) { return !HoldsNumbers(key); });
    const size_t dropped = size_t(keys.end() - kept);
    keys.erase(kept, keys.end());
    curve.ResetCaches();
    return dropped;
}

template <class Record>
size_t DropKeysOfNoNumber(std::vector<Record>& records) {
    size_t dropped = 0;
    for (Record& record : records) dropped += DropCurveKeysOfNoNumber(record.curve);
    return dropped;
}

// Visits every float a muscle clip transfers, and the key coefficients of its key stream: whether
// each is a finite number. The animator writes them into bones and root motion as they are.
class FiniteNumberCheck {
public:
    // Once false it stays false, so each clip needs a check of its own.
    bool finite = true;
    void SetVersion(int) {}
    void Align() {}
    void Transfer(float& value, const char*) { finite = finite && std::isfinite(value); }
    void Transfer(kinemar::StreamedClip& stream, const char*) {
        // A frame is a header of two words, the second being its key count, followed by five words
        // per key. A frame with 2 keys thus takes 2 + 2 * 5 = 12 words. The bounds tests end the
        // walk when a count promises more keys than the data holds.
        constexpr size_t kFrameHeaderWords = 2, kKeyWords = 5;
        const std::vector<uint32_t>& words = stream.data;
        size_t position = 0;
        while (finite && position + kFrameHeaderWords <= words.size()) {
            const size_t keys = words[position + 1];
            position += kFrameHeaderWords;
            for (size_t k = 0; k < keys && position + kKeyWords <= words.size(); ++k, position += kKeyWords)
                for (size_t c = 1; c < kKeyWords; ++c) {
                    // The words are stored as integers, so the bits are copied into a float.
                    // Counting from 1 passes over the key's first word, which is not one of its
                    // coefficients.
                    float coefficient;
                    std::memcpy(&coefficient, &words[position + c], sizeof(coefficient));
                    Transfer(coefficient, "");
                }
        }
    }
    template <class T>
    void Transfer(std::vector<T>& elements, const char*) {
        for (T& element : elements) Transfer(element, "");
    }
    template <class T, size_t N>
    void Transfer(kinemar::StaticVector<T, N>& elements, const char*) {
        for (T& element : elements.elements) Transfer(element, "");
    }
    template <class T>
    void Transfer(T& record, const char*) {
        // Integers, bools and other arithmetic types have nothing to check; floats never come
        // here, as the plain overload is preferred. Any other type is a record, whose own Transfer
        // hands its members back to this check.
        if constexpr (!std::is_arithmetic_v<T>) record.Transfer(*this);
    }
};

bool HoldsFiniteNumbers(ClipMuscleConstant& muscle) {
    FiniteNumberCheck check;
    muscle.Transfer(check);
    return check.finite;
}

// Object keys are a bare vector with no slopes and no caches, so only their times are tested
// before they are sorted.
size_t DropObjectKeysAtNoTime(std::vector<PPtrCurve>& records) {
    size_t dropped = 0;
    for (PPtrCurve& record : records) {
        auto& keys = record.curve;
        const auto kept = std::remove_if(keys.begin(), keys.end(), [](const PPtrKeyframe& key) { return !std::isfinite(key.time); });
        dropped += size_t(keys.end() - kept);
        keys.erase(kept, keys.end());
        SortByTime(keys);
    }
    return dropped;
}

}}  // namespace ::ORVEX_FILE_ID

void SetDidModifyClipCallback(DidModifyClipCallback callback) { ORVEX_FILE_ID::s_DidModifyClip = callback; }

AnimationClip::AnimationClip(MemoryLabel label) : Motion(label) {}

AnimationClip::~AnimationClip() {
    // The hook gets null in place of the dying clip but still the full list of states, so it has
    // to run before the list is cleared.
    if (ORVEX_FILE_ID::s_DidModifyClip != nullptr) ORVEX_FILE_ID::s_DidModifyClip(nullptr, m_AnimationStates);
    DropMuscleClip();
    NotifyUsers();
    m_AnimationStates.Clear();
}

void AnimationClip::CallModifyHook() {
    if (ORVEX_FILE_ID::s_DidModifyClip != nullptr) ORVEX_FILE_ID::s_DidModifyClip(this, m_AnimationStates);
}

void AnimationClip::ResetRange() { m_CachedRange = ORVEX_FILE_ID::kRangeNotComputed; }

// Pointer, size and bindings go together, so that no binding table remains for a clip that is
// gone. Nobody is told here; the callers report the change themselves where they need to.
void AnimationClip::DropMuscleClip() {
    m_MuscleClip.reset();
    m_MuscleClipSize = 0;
    m_ClipBindingConstant.Clear();
}

// The stale data goes before anyone is told. The hook comes last, so a callback that asks for the
// range gets it computed from the new curves.
void AnimationClip::ClipWasModified(bool dropMuscleClip) {
    if (dropMuscleClip) DropMuscleClip();
    NotifyUsers();
    ResetRange();
    CallModifyHook();
}

void AnimationClip::FinishLoad(int) {
    using namespace ORVEX_FILE_ID;
    // Times are dealt with first, which also sorts the keys; the pass over values and slopes below
    // only takes keys away and so keeps that order.
    const size_t dropped = DropKeysAtNoTime(m_RotationCurves) + DropKeysAtNoTime(m_PositionCurves) +
                           DropKeysAtNoTime(m_ScaleCurves) + DropKeysAtNoTime(m_FloatCurves) +
                           DropObjectKeysAtNoTime(m_PPtrCurves);
    if (dropped > 0)
        ErrorStringObject(FormatString("Animation Clip %s has %zu curve keys at a time that is no number or infinite; they were dropped.",
                                       GetName(), dropped),
                          GetInstanceID());
    const size_t unsound = DropKeysOfNoNumber(m_RotationCurves) + DropKeysOfNoNumber(m_PositionCurves) +
                           DropKeysOfNoNumber(m_ScaleCurves) + DropKeysOfNoNumber(m_FloatCurves);
    if (unsound > 0)
        ErrorStringObject(FormatString("Animation Clip %s has %zu curve keys whose value or slope is no number or infinite; they were dropped.",
                                       GetName(), unsound),
                          GetInstanceID());
    // Must precede the sort below, for the same reason as with keys: a time that is no number
    // cannot be ordered.
    const auto keptEvents = std::remove_if(m_Events.begin(), m_Events.end(), [](const AnimationEvent& event) { return !std::isfinite(event.time); });
    if (keptEvents != m_Events.end()) {
        ErrorStringObject(FormatString("Animation Clip %s has %zu events at a time that is no number or infinite; they were dropped.", GetName(),
                                       size_t(m_Events.end() - keptEvents)),
                          GetInstanceID());
        m_Events.erase(keptEvents, m_Events.end());
    }
    // The states' event walks search the events in time order.
    SortByTime(m_Events);
    // Tests the pointer itself, not GetMuscleClip, which answers null when the recorded size is 0.
    // The three tests form one chain, so at most one message is logged and the curves are kept in
    // each case.
    if (m_MuscleClip != nullptr && !m_MuscleClip->HasFiniteTimes()) {
        ErrorStringObject(FormatString("Animation Clip %s has a start, stop or cycle offset that is no finite number; its muscle clip was dropped.",
                                       GetName()),
                          GetInstanceID());
        DropMuscleClip();
    } else if (m_MuscleClip != nullptr && !HoldsFiniteNumbers(*m_MuscleClip)) {
        ErrorStringObject(FormatString("Animation Clip %s has a muscle clip value that is no finite number; its muscle clip was dropped.",
                                       GetName()),
                          GetInstanceID());
        DropMuscleClip();
    } else if (m_MuscleClip != nullptr && !m_MuscleClip->HasInvertibleDeltaScales()) {
        ErrorStringObject(FormatString("Animation Clip %s has a delta pose of a root or foot scale 0; its muscle clip was dropped.", GetName()),
                          GetInstanceID());
        DropMuscleClip();
    }
    NotifyUsers();
    ResetRange();
    CallModifyHook();
}

void AnimationClip::CheckConsistency() {
    // A type outside 1 to 3, for instance 0 or 4, turns the clip into a legacy one, which plays
    // from its curves and has no use for a muscle clip.
    if (m_AnimationType >= kLegacy && m_AnimationType <= kHumanoid) return;
    DropMuscleClip();
    m_AnimationType = kLegacy;
}

void AnimationClip::SetCurve(const std::string& path, int classID, PPtr<MonoScript> script, const std::string& property,
                             const AnimationCurve* curve) {
    using namespace ORVEX_FILE_ID;
    if (m_AnimationType != kLegacy) {
        ErrorString("Can't use AnimationClip::SetCurve at Runtime on non Legacy AnimationClips");
        return;
    }
    if (classID == -1) {
        ErrorString("Can't assign curve because the type does not inherit from Component.");
        return;
    }
    // A script's keys go as a read clip's do when their samples would be no number.
    AnimationCurve sound(kMemAnimation);
    if (curve != nullptr) {
        // Works on a copy so that the caller's curve keeps all its keys; from here on `curve`
        // points to the filtered copy. Null stays null and still means removal.
        sound = *curve;
        if (const size_t dropped = DropCurveKeysOfNoNumber(sound); dropped > 0)
            ErrorStringObject(FormatString("Animation Clip %s was given %zu curve keys whose value or slope is no number or infinite; "
                                           "they were left out.",
                                           GetName(), dropped),
                              GetInstanceID());
        curve = &sound;
    }
    // Only the sum is needed: a removal touches at most one list, so an equal sum afterwards means
    // that nothing was erased.
    const size_t before = m_RotationCurves.size() + m_PositionCurves.size() + m_ScaleCurves.size() + m_FloatCurves.size();
    if (classID == kClassTransform && IsOfKind(property, kRotationKind)) {
        SetTransformCurve(m_RotationCurves, kRotationKind, true, path, property, curve);
    } else if (classID == kClassTransform && IsOfKind(property, kPositionKind)) {
        SetTransformCurve(m_PositionCurves, kPositionKind, false, path, property, curve);
    } else if (classID == kClassTransform && IsOfKind(property, kScaleKind)) {
        SetTransformCurve(m_ScaleCurves, kScaleKind, false, path, property, curve);
    } else {
        // A float curve is identified by class, path, property and script together. Transform
        // properties that start with none of the names above land here too.
        auto found = std::find_if(m_FloatCurves.begin(), m_FloatCurves.end(), [&](const FloatCurve& record) {
            return record.classID == classID && record.path == path && record.attribute == property && record.script == script;
        });
        if (curve == nullptr) {
            if (found == m_FloatCurves.end()) return;
            m_FloatCurves.erase(found);
        } else if (found == m_FloatCurves.end()) {
            FloatCurve& record = m_FloatCurves.emplace_back();
            record.path = path;
            record.attribute = property;
            record.classID = classID;
            record.script = script;
            record.curve = *curve;
        } else {
            found->curve = *curve;
        }
        ClipWasModified(true);
        return;
    }
    // Transform removals that found nothing, or were refused, change nothing.
    const size_t after = m_RotationCurves.size() + m_PositionCurves.size() + m_ScaleCurves.size() + m_FloatCurves.size();
    if (curve == nullptr && before == after) return;
    ClipWasModified(true);
}

// Events are kept, so the next range spans them alone, or is (0, 1) when there are none.
void AnimationClip::ClearCurves() {
    m_RotationCurves.clear();
    m_PositionCurves.clear();
    m_ScaleCurves.clear();
    m_FloatCurves.clear();
    m_PPtrCurves.clear();
    ClipWasModified(true);
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
    // Such an event breaks the time order the states' event walks search; one at an infinite time
    // stretches the clip's range to it.
    if (!std::isfinite(event.time)) {
        ErrorStringObject(FormatString("Animation Clip %s cannot take the event %s at a time that is no number or infinite.", GetName(),
                                       event.functionName.c_str()),
                          GetInstanceID());
        return;
    }
    // Finds the first event that is not earlier, so the new one goes ahead of those of equal time;
    // FireAnimationEvents counts on this. The sender is cleared in the stored copy only, not in
    // the caller's event.
    auto position = std::lower_bound(m_Events.begin(), m_Events.end(), event.time,
                                     [](const AnimationEvent& existing, float time) { return existing.time < time; });
    m_Events.insert(position, event)->stateSender = nullptr;
    NotifyUsers();
    ResetRange();
    CallModifyHook();
}

void AnimationClip::EnsureQuaternionContinuity() {
    for (QuaternionCurve& record : m_RotationCurves) EnsureCurveQuaternionContinuity(record.curve);
    CallModifyHook();
}

std::pair<float, float> AnimationClip::GetRange() {
    using namespace ORVEX_FILE_ID;
    // No computed range can equal the mark, since the fallback below replaces it before the result
    // is cached.
    if (m_CachedRange != kRangeNotComputed) return m_CachedRange;
    std::pair<float, float> range = kRangeNotComputed;
    for (const auto& record : m_RotationCurves) FoldRange(record.curve, range);
    for (const auto& record : m_PositionCurves) FoldRange(record.curve, range);
    for (const auto& record : m_ScaleCurves) FoldRange(record.curve, range);
    for (const auto& record : m_FloatCurves) FoldRange(record.curve, range);
    for (const auto& record : m_PPtrCurves) {
        if (record.curve.empty()) continue;
        // An object key is shown for a whole frame, so the last one ends a frame after its time:
        // at 60 frames per second a last key at 1.0 ends at about 1.017.
        range.first = std::min(range.first, record.curve.front().time);
        // A rate of 0 gives the last frame no end; a negative one, or one of no number, no length.
        const float frame = 1.0f / m_SampleRate;
        range.second = std::max(range.second, record.curve.back().time + (frame > 0.0f ? frame : 0.0f));
    }
    if (!m_Events.empty()) {
        range.first = std::min(range.first, m_Events.front().time);
        range.second = std::max(range.second, m_Events.back().time);
    }
    if (range == kRangeNotComputed) range = {0.0f, 1.0f};
    m_CachedRange = range;
    return range;
}

float AnimationClip::GetLength() {
    // An animator clip's length is stop minus start, but a legacy clip's is its stop time counted
    // from 0: keys from 1 to 3 give a length of 3, not 2.
    if (m_AnimationType != kLegacy && m_MuscleClip != nullptr) return m_MuscleClip->m_StopTime - m_MuscleClip->m_StartTime;
    return GetRange().second;
}

size_t AnimationClip::CountEventsUpTo(float time) const {
    // Needs the events in time order. With events at 0, 1, 1 and 2, a time of 1 gives 3, which is
    // also the index just after the last event at 1.
    return size_t(std::upper_bound(m_Events.begin(), m_Events.end(), time,
                                   [](float t, const AnimationEvent& event) { return t < event.time; }) -
                  m_Events.begin());
}

void AnimationClip::FireAnimationEvents(float from, float to, Component& owner) {
    if (from == to || m_Events.empty()) return;
    // Handlers may add events, which moves the records: indices, not iterators, and each event
    // fires from a copy. An added event goes ahead of those of equal time, so the walk goes on from
    // the fired event's new place: it would reach that event again, without end for a handler
    // that adds one each time.
    auto fire = [&](size_t& index) {
        AnimationEvent event = m_Events[index];
        // Includes the fired event itself. With events at 1, 1 and 2 and index 0 this is 2 - 0 =
        // 2; if the handler adds another at 1, the count becomes 3 and the index 3 - 2 = 1, where
        // the fired event now stands.
        const size_t laterOfEqualTime = CountEventsUpTo(event.time) - index;
        FireAnimationEvent(event, nullptr, owner);
        index = CountEventsUpTo(event.time) - laterOfEqualTime;
    };
    if (from < to) {
        size_t first = 0;
        // The window leaves out its start, so an event at exactly 0 would be missed when playback
        // begins there. The loop below does not repeat it, because its time is not greater than
        // `from`.
        if (from == 0.0f && m_Events[0].time == 0.0f) fire(first);
        for (size_t i = 0; i < m_Events.size(); ++i)
            if (m_Events[i].time > from && m_Events[i].time <= to) fire(i);
        return;
    }
    // The time wrapped: first the events after `from` up to the end, then those from the beginning
    // before `to`. From 0.9 to 0.2, an event at 0.95 fires before one at 0.1.
    for (size_t i = 0; i < m_Events.size(); ++i)
        if (m_Events[i].time > from) fire(i);
    for (size_t i = 0; i < m_Events.size(); ++i)
        if (m_Events[i].time < to) fire(i);
}

void AnimationClip::RegisterClass() {
    // The base class must be known before a class can name it as its parent; the test keeps it
    // from being registered twice when it came first.
    if (Object::ClassIDToRTTI(kClassMotion) == nullptr) Motion::RegisterClass();
    Object::RegisterClass(kClassAnimationClip, kClassMotion, "AnimationClip", sizeof(AnimationClip),
                          &ProduceObject<AnimationClip>, false);
}

void AnimationClip::InitializeClass() {
    RegisterRenamedField("AnimationClip", "m_UseCompression", "m_Compressed");
    RegisterRenamedField("AnimationClip", "m_MuscleClipInfo", "m_AnimationClipSettings");
}

ORVEX_REGISTER_CLASS_CALLBACKS(AnimationClip, kClassAnimationClip, &AnimationClip::RegisterClass,
                               &AnimationClip::InitializeClass, nullptr, nullptr)
