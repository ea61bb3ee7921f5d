// The playing instance of one legacy clip inside an Animation component: its time, speed, wrap
// mode, weight with fading, layer, blend mode and mixing transforms, and the cursor over the
// clip's events as time passes.
#pragma once
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Animation/OwnerList.h"

class Animation;
class AnimationClip;
class ScriptObject;
class Transform;

enum WrapMode : int32_t { kWrapDefault = 0, kWrapOnce = 1, kWrapLoop = 2, kWrapPingPong = 4, kWrapClampForever = 8 };
enum AnimationBlendMode : int32_t { kBlendModeBlend = 0, kBlendModeAdditive = 1 };

class AnimationState {
public:
    enum Flags : uint16_t {
        kFading = 0x1,
        kEnabled = 0x2,
        kStopWhenFaded = 0x4,
        kQueuedClone = 0x8,
        kOwnsCurveTable = 0x10,
        kAutoFadeOutStarted = 0x20,
        kMarkedForDestruction = 0x40,
        kHasEvents = 0x80,
        kIsClone = 0x100,
        kCursorMask = 0x600,
        kCursorSearch = 0x200,
        kCursorNotFound = 0x400,
        kCursorParked = 0x600,
    };
    enum DirtyFlags : uint32_t { kRebindDirty = 1, kLayersDirty = 2 };
    // One clip curve per bound curve of the component, null where the clip has none.
    using CurveTable = std::vector<const void*>;

    AnimationState();
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    void Setup(const std::string& name, AnimationClip* clip, double globalTime, int wrapMode, bool isClone);

    void SetEnabled(bool enabled);
    bool GetEnabled() const { return (m_Flags & kEnabled) != 0; }
    void Fade(float target, float length, bool stopWhenFaded);
    void SetWeightImmediate(float weight, bool stopWhenFaded);
    void Stop();
    void SetTime(float time);
    float GetTime() const { return static_cast<float>(m_Time); }
    // A clip of no length is at its start.
    float GetNormalizedTime() const { return m_ClipRange.second != 0.0f ? GetTime() / m_ClipRange.second : 0.0f; }
    void SetNormalizedTime(float time) { SetTime(time * m_ClipRange.second); }
    float GetLength() const { return m_ClipRange.second; }
    void SetWrapMode(int mode);
    int GetWrapMode() const { return m_WrapMode; }
    void SetSpeed(float speed);
    float GetSpeed() const { return m_Speed; }
    void SetEffectiveSpeed(float speed) { m_EffectiveSpeed = speed; }
    float GetEffectiveSpeed() const { return m_EffectiveSpeed; }
    void SetLayer(int layer) { m_Layer = layer; m_DirtyFlags |= kLayersDirty; }
    int GetLayer() const { return m_Layer; }
    void SetBlendMode(int mode) { m_BlendMode = mode; }
    int GetBlendMode() const { return m_BlendMode; }
    // A length of no number fades at once, as a fade of it does; stored, the end would never come.
    void SetFadeOutLength(float length) { m_FadeOutLength = std::isnan(length) ? 0.0f : length; }
    float GetWeight() const { return m_Weight; }
    // A weight of no number or infinite is refused: the layer weights made of it are no numbers.
    void SetWeight(float weight) {
        if (std::isfinite(weight)) m_Weight = weight;
    }
    float GetWrappedTime() const { return m_WrappedTime; }
    void AddMixingTransform(Transform& transform, bool recursive);
    bool IsMixingTarget(Transform& transform) const;

    // Advances by the global time since the last update; true when the state stopped at the
    // end of a fade.
    bool UpdateTime(double globalTime, Animation& owner);
    float WrapTime(double time) const;

    const std::string& GetName() const { return m_Name; }
    const std::string& GetParentName() const { return m_ParentName; }
    void SetParentName(const std::string& name) { m_ParentName = name; }
    AnimationClip* GetClip() const { return m_Clip; }
    bool HasFlag(uint16_t flag) const { return (m_Flags & flag) != 0; }
    void SetFlag(uint16_t flag, bool on) { m_Flags = on ? uint16_t(m_Flags | flag) : uint16_t(m_Flags & ~flag); }
    bool IsClone() const { return HasFlag(kIsClone); }
    bool ShouldBeDestroyed() const { return HasFlag(kMarkedForDestruction); }
    // Whether it takes part in sampling: a clip, enabled, a weight above 0.0001.
    bool ShouldSample() const { return m_Clip != nullptr && GetEnabled() && m_Weight > 0.0001f; }
    uint32_t TakeDirtyFlags() { const uint32_t flags = m_DirtyFlags; m_DirtyFlags = 0; return flags; }
    void ClearDirtyFlags() { m_DirtyFlags = 0; }

    // The final sample of a state that stopped at the end of its fade.
    void SwapStopTime() { std::swap(m_WrappedTime, m_StopWrappedTime); }
    float& SavedWeight() { return m_SavedWeight; }
    // Whether the state is still to be advanced in the component's update `update`; it is then.
    bool TakeAdvance(uint64_t update) {
        if (m_AdvancedInUpdate == update) return false;
        m_AdvancedInUpdate = update;
        return true;
    }

    CurveTable& GetCurveTable() { return *m_CurveTable; }
    bool HasCurveTable() const { return m_CurveTable != nullptr; }
    // An owned, zeroed table of `count` entries.
    void AllocateCurveTable(size_t count);
    // A clone starts with its source's table until the next rebind.
    void ShareCurveTable(AnimationState& source);
    bool SharesCurveTableOf(const AnimationState& source) const {
        return m_CurveTable != nullptr && m_CurveTable == source.m_CurveTable && !HasFlag(kOwnsCurveTable);
    }

    // The clip-change hook: `clip` null when the clip is being destroyed.
    void ClipModified(AnimationClip* clip);
    // Removed from its component but not yet freed: no clip, no events, no managed object.
    void Detach();

    // The managed AnimationState of this state, made on first request; null without the class.
    ScriptObject* GetScriptingObject();
    // The state behind a managed AnimationState; a null-reference exception "GetRef" without one.
    static AnimationState& FromScriptingObject(ScriptObject* object);

private:
    void FreeCurveTable();
    void ReleaseScriptingObject();
    void UpdateStopTime();
    bool UpdateFading(float dt, bool force);
    bool UpdateAutoFadeOut(float dt);
    // True when the walk completed (no handler changed the time or direction). The walk's pass
    // reaches the clip time `anchorClipTime` at the unwrapped time `anchorTime`.
    bool FireEvents(float toTime, bool forward, Animation& owner, double anchorTime, float anchorClipTime);
    void SetCursor(uint16_t state) { m_Flags = uint16_t((m_Flags & ~kCursorMask) | state); }
    uint16_t GetCursor() const { return m_Flags & kCursorMask; }
    int EventCount() const;
    float EventTime(int index) const;
    // The number of the clip's events at `time` or before it.
    int EventsUpTo(float time) const;

    uint32_t m_ScriptingHandle = 0;
    CurveTable* m_CurveTable = nullptr;
    float m_Weight = 0.0f;
    float m_WrappedTime = 0.0f;
    double m_Time = 0.0;
    double m_LastGlobalTime = 0.0;
    int32_t m_Layer = 0;
    float m_Speed = 1.0f;
    float m_EffectiveSpeed = 1.0f;
    float m_StopTime = 0.0f;
    float m_FadeOutLength = 0.0f;
    float m_FadeTarget = 0.0f;
    uint16_t m_Flags = 0;
    int32_t m_EventIndex = -1;
    // The clip's event count the cursor was placed among, and whether one of them is being fired.
    int32_t m_KnownEventCount = 0;
    bool m_FiringEvent = false;
    uint32_t m_DirtyFlags = 3;
    int32_t m_WrapMode = kWrapDefault;
    int32_t m_BlendMode = kBlendModeBlend;
    float m_FadeSpeed = 0.0f;
    float m_StopWrappedTime = 0.0f;
    float m_SavedWeight = 0.0f;
    uint64_t m_AdvancedInUpdate = 0;
    std::pair<float, float> m_ClipRange{0.0f, 0.0f};
    AnimationClip* m_Clip = nullptr;
    OwnerListNode<AnimationState> m_ClipLink{this};
    std::string m_Name;
    std::string m_ParentName;
    std::map<int, bool> m_MixingTransforms;
};
