// The managed face of the legacy animation component: its clips, one playback state per clip,
// and playing, cross-fading, blending and queueing those states by name. Enumerating it walks
// its states.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/WrapMode.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

class ScriptString;

namespace OrvexEngine {

class AnimationClip;
class AnimationState;

// Which other states a play stops: those of the same layer, or those of every layer.
enum class PlayMode : int32_t { StopSameLayer = 0, StopAll = 4 };
// The older play modes, passed on unchanged as a PlayMode; 1 asks Play with a name to queue.
enum class LegacyPlayMode : int32_t { StopSameLayer = 0, Queue = 1, StopAll = 4 };
enum class QueueMode : int32_t { CompleteOthers = 0, PlayNow = 1 };
enum class AnimationCullingType : int32_t { AlwaysAnimate = 0, BasedOnRenderers = 1 };

class Animation final : public Behaviour, public System::Collections::IEnumerable {
    ORVEX_SCRIPT_CLASS(Animation);
public:
    class Enumerator;

    void ctor() {}
    ScriptRef<AnimationClip> get_clip();
    void set_clip(const ScriptRef<AnimationClip>& value);
    bool get_playAutomatically();
    void set_playAutomatically(bool value);
    WrapMode get_wrapMode();
    void set_wrapMode(WrapMode value);
    void Stop();
    static void INTERNAL_CALL_Stop(const ScriptRef<Animation>& self);
    void Stop(const ScriptRef<ScriptString>& name);
    void Rewind(const ScriptRef<ScriptString>& name);
    void Rewind();
    static void INTERNAL_CALL_Rewind(const ScriptRef<Animation>& self);
    void Sample();
    static void INTERNAL_CALL_Sample(const ScriptRef<Animation>& self);
    bool get_isPlaying();
    bool IsPlaying(const ScriptRef<ScriptString>& name);
    // The indexer: the state of that name, or null.
    ScriptRef<AnimationState> get_Item(const ScriptRef<ScriptString>& name);
    // False when the default clip has no state.
    bool Play();
    bool Play(PlayMode mode);
    // True even when the name has no state (the error goes to the log).
    bool Play(const ScriptRef<ScriptString>& animation, PlayMode mode);
    bool Play(const ScriptRef<ScriptString>& animation);
    void CrossFade(const ScriptRef<ScriptString>& animation, float fadeLength, PlayMode mode);
    void CrossFade(const ScriptRef<ScriptString>& animation, float fadeLength);
    void CrossFade(const ScriptRef<ScriptString>& animation);
    void Blend(const ScriptRef<ScriptString>& animation, float targetWeight, float fadeLength);
    void Blend(const ScriptRef<ScriptString>& animation, float targetWeight);
    void Blend(const ScriptRef<ScriptString>& animation);
    // The queued state, or null when the name has no state.
    ScriptRef<AnimationState> CrossFadeQueued(const ScriptRef<ScriptString>& animation, float fadeLength, QueueMode queue,
                                              PlayMode mode);
    ScriptRef<AnimationState> CrossFadeQueued(const ScriptRef<ScriptString>& animation, float fadeLength, QueueMode queue);
    ScriptRef<AnimationState> CrossFadeQueued(const ScriptRef<ScriptString>& animation, float fadeLength);
    ScriptRef<AnimationState> CrossFadeQueued(const ScriptRef<ScriptString>& animation);
    ScriptRef<AnimationState> PlayQueued(const ScriptRef<ScriptString>& animation, QueueMode queue, PlayMode mode);
    ScriptRef<AnimationState> PlayQueued(const ScriptRef<ScriptString>& animation, QueueMode queue);
    ScriptRef<AnimationState> PlayQueued(const ScriptRef<ScriptString>& animation);
    void AddClip(const ScriptRef<AnimationClip>& clip, const ScriptRef<ScriptString>& newName);
    void AddClip(const ScriptRef<AnimationClip>& clip, const ScriptRef<ScriptString>& newName, int32_t firstFrame,
                 int32_t lastFrame, bool addLoopFrame);
    void AddClip(const ScriptRef<AnimationClip>& clip, const ScriptRef<ScriptString>& newName, int32_t firstFrame,
                 int32_t lastFrame);
    void RemoveClip(const ScriptRef<AnimationClip>& clip);
    void RemoveClip(const ScriptRef<ScriptString>& clipName);
    int32_t GetClipCount();
    bool Play(LegacyPlayMode mode);
    bool Play(const ScriptRef<ScriptString>& animation, LegacyPlayMode mode);
    void SyncLayer(int32_t layer);
    static void INTERNAL_CALL_SyncLayer(const ScriptRef<Animation>& self, int32_t layer);
    ScriptRef<System::Collections::IEnumerator> GetEnumerator() override;
    ScriptRef<AnimationState> GetState(const ScriptRef<ScriptString>& name);
    // Raises "Animation State out of bounds!" outside 0 to count - 1.
    ScriptRef<AnimationState> GetStateAtIndex(int32_t index);
    int32_t GetStateCount();
    // The clip of the named state, or null without one.
    ScriptRef<AnimationClip> GetClip(const ScriptRef<ScriptString>& name);
    bool get_animatePhysics();
    void set_animatePhysics(bool value);
    bool get_animateOnlyIfVisible();
    void set_animateOnlyIfVisible(bool value);
    AnimationCullingType get_cullingType();
    void set_cullingType(AnimationCullingType value);
    // The component keeps no bounds: they read as an empty box whatever was set.
    Bounds get_localBounds();
    void set_localBounds(Bounds value);

private:
    void Internal_StopByName(const ScriptRef<ScriptString>& name);
    void Internal_RewindByName(const ScriptRef<ScriptString>& name);
    void RemoveClip2(const ScriptRef<ScriptString>& clipName);
    bool PlayDefaultAnimation(PlayMode mode);
    void INTERNAL_get_localBounds(Bounds& value);
    void INTERNAL_set_localBounds(Bounds& value);
};

// Reads the state count on every step: states added or removed meanwhile move where it stops.
class Animation::Enumerator final : public ScriptObject, public System::Collections::IEnumerator {
    ORVEX_SCRIPT_CLASS(Enumerator);
public:
    ScriptRef<Animation> outer;
    int32_t currentIndex;

    void ctor(const ScriptRef<Animation>& outerAnimation);
    ScriptRef<ScriptObject> get_Current() override;
    bool MoveNext() override;
    void Reset() override;
};

}  // namespace OrvexEngine
