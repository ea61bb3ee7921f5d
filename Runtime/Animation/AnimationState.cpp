#include "Runtime/Animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/ScriptingNativeRecord.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kImmediateFadeSpeed = 100000.0f;
constexpr float kLargestFloat = std::numeric_limits<float>::max();

int Sign(float value) { return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0); }

// A time kept unwrapped runs on past the largest float in double; as a float it would be
// infinite, and the curves read an infinite time as no number where the clip's end was due.
float FiniteTime(double time) { return static_cast<float>(std::clamp(time, double(-kLargestFloat), double(kLargestFloat))); }

bool ClampsAtEnds(int wrapMode) { return wrapMode == kWrapOnce || wrapMode == kWrapClampForever; }

// Loop and ping-pong over [start, start + length]; a clip of no length stays at its start, and one
// without end (an object-reference curve at a sample rate of 0) never turns. In double, as a
// remainder: a float quotient of a time near the largest float by a short clip overflowed, and
// the wrapped time came out infinite or no number.
float LoopTime(double start, double length, double time) {
    if (length <= 0.0) return static_cast<float>(start);
    if (!std::isfinite(length)) return FiniteTime(time);
    const double a = std::fmod(time - start, length);
    return static_cast<float>(start + (a < 0.0 ? a + length : a));
}
float PingPongTime(double start, double length, double time) {
    if (length <= 0.0) return static_cast<float>(start);
    if (!std::isfinite(length)) return static_cast<float>(time);
    const double a = LoopTime(0.0, 2.0 * length, time - start);
    return static_cast<float>(start + length - std::fabs(a - length));
}
double PassNumber(double start, double length, double time) {
    return length > 0.0 ? std::floor((time - start) / length) : 0.0;
}
bool IsOdd(double pass) { return std::fmod(std::fabs(pass), 2.0) == 1.0; }

}}  // namespace ::ORVEX_FILE_ID

AnimationState::AnimationState() = default;

AnimationState::~AnimationState() {
    m_ClipLink.Unlink();
    FreeCurveTable();
    ReleaseScriptingObject();
}

ScriptObject* AnimationState::GetScriptingObject() {
    if (m_ScriptingHandle != 0) {
        if (ScriptObject* live = ScriptingGCHandleGetTarget(m_ScriptingHandle)) return live;
        ScriptingGCHandleFree(m_ScriptingHandle);
        m_ScriptingHandle = 0;
    }
    ScriptClass* klass = GetCommonScriptingClasses().Class(kCommonAnimationState);
    ScriptRef<ScriptObject> object = klass != nullptr ? CreateScriptObject(klass) : nullptr;
    void** slot = FindNativeRecordSlot(object.Get());
    if (slot == nullptr) return nullptr;
    *slot = this;
    m_ScriptingHandle = ScriptingGCHandleNew(object.Get());
    return object.Get();
}

AnimationState& AnimationState::FromScriptingObject(ScriptObject* object) {
    return NativeRecordOrThrow<AnimationState>(object);
}

// Later calls through the managed object raise the null error.
void AnimationState::ReleaseScriptingObject() {
    if (m_ScriptingHandle == 0) return;
    if (void** slot = FindNativeRecordSlot(ScriptingGCHandleGetTarget(m_ScriptingHandle))) *slot = nullptr;
    ScriptingGCHandleFree(m_ScriptingHandle);
    m_ScriptingHandle = 0;
}

void AnimationState::FreeCurveTable() {
    if (HasFlag(kOwnsCurveTable)) delete m_CurveTable;
    m_CurveTable = nullptr;
    SetFlag(kOwnsCurveTable, false);
}

void AnimationState::AllocateCurveTable(size_t count) {
    FreeCurveTable();
    m_CurveTable = new CurveTable(count, nullptr);
    SetFlag(kOwnsCurveTable, true);
}

void AnimationState::ShareCurveTable(AnimationState& source) {
    FreeCurveTable();
    m_CurveTable = source.m_CurveTable;
}

void AnimationState::Setup(const std::string& name, AnimationClip* clip, double globalTime, int wrapMode, bool isClone) {
    m_Clip = clip;
    SetFlag(kIsClone, isClone);
    SetFlag(kHasEvents, false);
    if (clip != nullptr) {
        m_ClipRange = clip->GetRange();
        clip->GetAnimationStates().PushBack(m_ClipLink);
        m_Name = name;
        SetFlag(kHasEvents, clip->HasAnimationEvents());
    }
    m_KnownEventCount = EventCount();
    m_BlendMode = kBlendModeBlend;
    m_Weight = 0.0f;
    m_WrappedTime = 0.0f;
    m_FadeOutLength = 0.0f;
    m_EventIndex = -1;
    m_Time = 0.0;
    m_LastGlobalTime = globalTime;
    m_Layer = 0;
    m_Speed = m_EffectiveSpeed = 1.0f;
    m_Flags &= kOwnsCurveTable | kHasEvents | kIsClone;
    SetCursor(kCursorSearch);
    SetWrapMode(wrapMode);
    m_Time = 0.0;
    m_WrappedTime = WrapTime(0.0f);
    SetCursor(kCursorSearch);
    m_DirtyFlags = kRebindDirty | kLayersDirty;
}

float AnimationState::WrapTime(double time) const {
    using namespace ORVEX_FILE_ID;
    const float start = m_ClipRange.first, stop = m_ClipRange.second;
    if (time >= stop) {
        if (ClampsAtEnds(m_WrapMode)) return stop;
    } else if (time >= start) {
        return FiniteTime(time);
    } else if (ClampsAtEnds(m_WrapMode)) {
        return start;
    }
    if (m_WrapMode == kWrapLoop) return LoopTime(start, double(stop) - double(start), time);
    if (m_WrapMode == kWrapPingPong) return PingPongTime(start, double(stop) - double(start), time);
    return FiniteTime(time);
}

void AnimationState::SetEnabled(bool enabled) {
    if (enabled && !GetEnabled()) m_LastGlobalTime = GetTimeManager().GetCurTime();
    SetFlag(kEnabled, enabled);
}

void AnimationState::Fade(float target, float length, bool stopWhenFaded) {
    using namespace ORVEX_FILE_ID;
    // Taken in double: between weights near the largest float of either sign the difference
    // overflowed, and over an infinite length that infinity gave a speed of no number.
    const double difference = double(target) - double(m_Weight);
    const double exact = static_cast<double>(length) > 0.001 ? difference / length : difference * kImmediateFadeSpeed;
    // A fade toward a weight near the largest float overflowed to an infinite speed, which an
    // update of no time turned into a weight of no number.
    const float rate = float(std::clamp(exact, double(-kLargestFloat), double(kLargestFloat)));
    const bool keepRunning = HasFlag(kFading) && std::fabs(m_FadeTarget - target) < 0.0001f && std::fabs(m_FadeSpeed) > std::fabs(rate);
    if (!keepRunning) m_FadeSpeed = rate;
    if (std::fabs(m_FadeSpeed) < 0.0001f) m_FadeSpeed = kImmediateFadeSpeed;
    m_FadeTarget = target;
    SetFlag(kFading | kStopWhenFaded | kAutoFadeOutStarted, false);
    SetFlag(kFading, true);
    SetFlag(kStopWhenFaded, stopWhenFaded);
}

void AnimationState::SetWeightImmediate(float weight, bool stopWhenFaded) {
    m_Weight = weight;
    SetFlag(kFading | kStopWhenFaded | kAutoFadeOutStarted, false);
    SetFlag(kStopWhenFaded, stopWhenFaded);
}

void AnimationState::Stop() {
    if (HasFlag(kEnabled) && HasFlag(kQueuedClone)) SetFlag(kMarkedForDestruction, true);
    m_Time = 0.0;
    m_WrappedTime = WrapTime(0.0f);
    SetFlag(kFading | kEnabled | kStopWhenFaded, false);
    SetCursor(kCursorSearch);
}

void AnimationState::SetTime(float time) {
    // A time of no number or infinite has no place in the clip: every sample would read no number.
    if (!std::isfinite(time)) return;
    m_Time = time;
    m_WrappedTime = WrapTime(time);
    SetCursor(kCursorSearch);
}

void AnimationState::UpdateStopTime() {
    using namespace ORVEX_FILE_ID;
    if (m_WrapMode == kWrapDefault || m_WrapMode == kWrapOnce)
        m_StopTime = m_Speed < 0.0f ? m_ClipRange.first : m_ClipRange.second;
    else
        m_StopTime = m_Speed < 0.0f ? -kInfinity : kInfinity;
}

void AnimationState::SetWrapMode(int mode) {
    m_WrapMode = mode;
    m_WrappedTime = WrapTime(m_Time);
    UpdateStopTime();
}

int AnimationState::EventCount() const { return m_Clip != nullptr ? static_cast<int>(m_Clip->GetEvents().size()) : 0; }
float AnimationState::EventTime(int index) const { return m_Clip->GetEvents()[size_t(index)].time; }
int AnimationState::EventsUpTo(float time) const { return m_Clip != nullptr ? static_cast<int>(m_Clip->CountEventsUpTo(time)) : 0; }

void AnimationState::SetSpeed(float speed) {
    using namespace ORVEX_FILE_ID;
    if (GetCursor() == kCursorParked && speed != 0.0f) {
        int direction = speed > 0.0f ? 1 : -1;
        const float length = m_ClipRange.second - m_ClipRange.first;
        if (m_WrapMode == kWrapPingPong && IsOdd(PassNumber(m_ClipRange.first, length, m_Time))) direction = -direction;
        SetCursor(0);
        m_EventIndex += direction;
    } else if (Sign(speed) != Sign(m_Speed)) {
        SetCursor(kCursorSearch);
    }
    m_Speed = m_EffectiveSpeed = speed;
    UpdateStopTime();
}

void AnimationState::AddMixingTransform(Transform& transform, bool recursive) {
    if (m_MixingTransforms.emplace(transform.GetInstanceID(), recursive).second) m_DirtyFlags |= kRebindDirty;
}

// One walk up from the transform, each ancestor looked up in the set: walking up once per entry
// took the number of entries times the depth for every bound transform.
bool AnimationState::IsMixingTarget(Transform& transform) const {
    if (m_MixingTransforms.empty() || m_MixingTransforms.count(transform.GetInstanceID()) != 0) return true;
    for (Transform* walk = transform.GetParent(); walk != nullptr; walk = walk->GetParent()) {
        const auto entry = m_MixingTransforms.find(walk->GetInstanceID());
        if (entry != m_MixingTransforms.end() && entry->second) return true;
    }
    return false;
}

bool AnimationState::FireEvents(float toTime, bool forward, Animation& owner, double anchorTime, float anchorClipTime) {
    const int count = EventCount();
    if (GetCursor() == kCursorSearch) {
        int found = -1;
        if (forward) {
            for (int i = 0; i < count && found < 0; ++i)
                if (EventTime(i) >= m_WrappedTime) found = i;
        } else {
            for (int i = count - 1; i >= 0 && found < 0; --i)
                if (EventTime(i) <= m_WrappedTime) found = i;
        }
        if (found >= 0) {
            m_EventIndex = found;
            SetCursor(0);
        } else {
            SetCursor(kCursorNotFound);
        }
    }
    if (GetCursor() != 0) return true;
    const float startWrapped = m_WrappedTime;
    const float startSpeed = m_EffectiveSpeed;
    // Unwrapped time per clip time along this walk.
    const double timePerClipTime = (startSpeed < 0.0f ? -1.0 : 1.0) * (forward ? 1.0 : -1.0);
    while (m_Clip != nullptr && m_EventIndex >= 0 && m_EventIndex < EventCount()) {
        const float eventTime = EventTime(m_EventIndex);
        if (forward ? eventTime > toTime : eventTime < toTime) return true;
        // The handler may change the clip's events: fire a copy.
        AnimationEvent event = m_Clip->GetEvents()[size_t(m_EventIndex)];
        const int laterOfEqualTime = EventsUpTo(eventTime) - m_EventIndex;
        m_FiringEvent = true;
        FireAnimationEvent(event, this, owner);
        m_FiringEvent = false;
        // Events it added go in ahead of those of equal time: the index follows the fired one, which
        // would otherwise fire again (and again, for a handler that adds one each time).
        if (m_Clip != nullptr) m_EventIndex = EventsUpTo(eventTime) - laterOfEqualTime;
        if (GetCursor() != kCursorSearch) {
            m_EventIndex += forward ? 1 : -1;
            continue;
        }
        // The handler reversed the state without moving it: it stays at the event.
        if (ORVEX_FILE_ID::Sign(startSpeed) != ORVEX_FILE_ID::Sign(m_EffectiveSpeed) && m_WrappedTime == startWrapped) {
            m_Time = anchorTime + timePerClipTime * (double(eventTime) - anchorClipTime);
            m_WrappedTime = eventTime;
            if (m_EffectiveSpeed != 0.0f) {
                m_EventIndex += m_EffectiveSpeed > 0.0f ? 1 : -1;
                SetCursor(0);
            } else {
                SetCursor(kCursorParked);
            }
        }
        return false;
    }
    return true;
}

bool AnimationState::UpdateTime(double globalTime, Animation& owner) {
    using namespace ORVEX_FILE_ID;
    const float dt = static_cast<float>(globalTime - m_LastGlobalTime);
    m_LastGlobalTime = globalTime;
    const float step = m_EffectiveSpeed * dt;
    // A speed of no number or infinite advances nothing: the time it left would be no number for good.
    if (step != 0.0f && std::isfinite(step)) {
        m_Time += step;
        const double stepped = m_Time;
        const float old = m_WrappedTime;
        // An unwrapped step past the largest float stops at it.
        const float next = FiniteTime(double(old) + step);
        const float start = m_ClipRange.first, stop = m_ClipRange.second;
        const double length = double(stop) - double(start);
        const bool events = HasFlag(kHasEvents);
        const bool forward = step > 0.0f;
        // Walks that end where the step ends are anchored there; those that end at a bound of
        // the clip, where the step started.
        const double before = m_Time - step;
        float wrapped = next;
        switch (m_WrapMode) {
            case kWrapDefault:
                if (events) FireEvents(next, forward, owner, m_Time, next);
                break;
            case kWrapOnce:
            case kWrapClampForever:
                wrapped = std::clamp(static_cast<float>(m_Time), start, stop);
                if (events) FireEvents(static_cast<float>(m_Time), forward, owner, m_Time, static_cast<float>(m_Time));
                break;
            case kWrapLoop:
                if (next >= stop || next < start) {
                    wrapped = LoopTime(start, length, m_Time);
                    if (events && next >= stop && FireEvents(stop, true, owner, before, old)) {
                        m_EventIndex = 0;
                        SetCursor(0);
                        FireEvents(wrapped, true, owner, m_Time, wrapped);
                    } else if (events && next < start && FireEvents(start, false, owner, before, old)) {
                        m_EventIndex = EventCount() - 1;
                        SetCursor(0);
                        FireEvents(wrapped, false, owner, m_Time, wrapped);
                    }
                } else if (events) {
                    FireEvents(next, forward, owner, m_Time, next);
                }
                break;
            case kWrapPingPong: {
                wrapped = PingPongTime(start, length, m_Time);
                if (!events) break;
                const double oldPass = PassNumber(start, length, before);
                const double newPass = PassNumber(start, length, m_Time);
                const bool clipForward = (m_Speed >= 0.0f) != IsOdd(newPass);
                if (oldPass == newPass) {
                    FireEvents(wrapped, clipForward, owner, m_Time, wrapped);
                } else if (clipForward) {
                    if (FireEvents(start, false, owner, before, old)) {
                        // Every event at the bounce has just fired, not only the first.
                        int first = 0;
                        while (first < EventCount() && EventTime(first) == start) ++first;
                        m_EventIndex = first;
                        SetCursor(0);
                        FireEvents(wrapped, true, owner, m_Time, wrapped);
                    }
                } else if (FireEvents(stop, true, owner, before, old)) {
                    int last = EventCount() - 1;
                    while (last >= 0 && EventTime(last) == stop) --last;
                    m_EventIndex = last;
                    SetCursor(0);
                    FireEvents(wrapped, false, owner, m_Time, wrapped);
                }
                break;
            }
            default:
                ErrorString("Unknown wrapMode");
                break;
        }
        // What an event handler set stands; a rewind to where the step began moves only the time.
        if (m_WrappedTime == old && m_Time == stepped) m_WrappedTime = wrapped;
    }
    return UpdateAutoFadeOut(dt);
}

bool AnimationState::UpdateFading(float dt, bool force) {
    m_Weight += m_FadeSpeed * dt;
    const bool done = force || (m_FadeSpeed > 0.0f && m_Weight > m_FadeTarget) || (m_FadeSpeed <= 0.0f && m_Weight < m_FadeTarget);
    if (!done) return false;
    m_Weight = m_FadeTarget;
    SetFlag(kFading | kAutoFadeOutStarted, false);
    if (!HasFlag(kStopWhenFaded)) return false;
    m_StopWrappedTime = m_WrappedTime;
    Stop();
    return true;
}

bool AnimationState::UpdateAutoFadeOut(float dt) {
    bool stopped = false;
    if (!HasFlag(kAutoFadeOutStarted) && (m_WrapMode == kWrapDefault || m_WrapMode == kWrapOnce)) {
        const float d = m_Speed >= 0.0f ? GetTime() - (m_StopTime - m_FadeOutLength) : (m_StopTime + m_FadeOutLength) - GetTime();
        if (d > 0.0f) {
            Fade(0.0f, m_FadeOutLength, true);
            SetFlag(kAutoFadeOutStarted, true);
            stopped = UpdateFading(d, m_FadeOutLength == 0.0f);
        }
    }
    if (HasFlag(kFading)) stopped = UpdateFading(dt, false) || stopped;
    return stopped;
}

void AnimationState::Detach() {
    m_ClipLink.Unlink();
    ReleaseScriptingObject();
    ClipModified(nullptr);
}

void AnimationState::ClipModified(AnimationClip* clip) {
    m_DirtyFlags |= kRebindDirty;
    if (clip != nullptr) {
        m_ClipRange = clip->GetRange();
        SetFlag(kHasEvents, clip->HasAnimationEvents());
        // Events added between updates shift those under the cursor: it is placed anew. A walk
        // that is firing follows its event itself.
        if (EventCount() != m_KnownEventCount && !m_FiringEvent) SetCursor(kCursorSearch);
        m_KnownEventCount = EventCount();
        return;
    }
    m_Clip = nullptr;
    SetFlag(kHasEvents, false);
}
