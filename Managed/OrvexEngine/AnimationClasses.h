// The managed legacy animation API: the component, its states, clips and event records. Each
// member forwards to the animation engine's internal call of the same name.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineClasses.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"

class ScriptString;
namespace System { class Type; }

namespace OrvexEngine {

class AnimationCurve;
class AnimationClip;
class AnimationState;
class Transform;

// One event record of a clip. An object the engine hands to an event method points at the clip's
// own record (not owned) and is cleared after the call; only an owned record is freed here.
class AnimationEvent final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationEvent);
public:
    void* nativeEvent;
    int32_t ownsEvent;
    void Finalize();
};

class AnimationClip final : public Object {
    ORVEX_SCRIPT_CLASS(AnimationClip);
public:
    void ctor();
    float get_length();
    float get_frameRate();
    void set_frameRate(float value);
    int32_t get_wrapMode();
    void set_wrapMode(int32_t value);
    void SetCurve(const ScriptRef<ScriptString>& relativePath, const ScriptRef<System::Type>& type,
                  const ScriptRef<ScriptString>& propertyName, const ScriptRef<AnimationCurve>& curve);
    void ClearCurves();
    void AddEvent(const ScriptRef<AnimationEvent>& event);
};

class AnimationState final : public TrackedReference {
    ORVEX_SCRIPT_CLASS(AnimationState);
public:
    void set_enabled(bool value);
    float get_weight();
    void set_weight(float value);
    float get_time();
    void set_time(float value);
    float get_normalizedTime();
    void set_normalizedTime(float value);
    float get_speed();
    void set_speed(float value);
    float get_length();
    void set_layer(int32_t value);
    ScriptRef<ScriptString> get_name();
    ScriptRef<AnimationClip> get_clip();
};

class Animation final : public Behaviour {
    ORVEX_SCRIPT_CLASS(Animation);
public:
    ScriptRef<AnimationClip> get_clip();
    void set_clip(const ScriptRef<AnimationClip>& value);
    bool get_isPlaying();
    bool IsPlaying(const ScriptRef<ScriptString>& name);
    // Modes are PlayMode and QueueMode values.
    bool Play(const ScriptRef<ScriptString>& animation, int32_t mode);
    void CrossFade(const ScriptRef<ScriptString>& animation, float fadeLength, int32_t mode);
    ScriptRef<AnimationState> PlayQueued(const ScriptRef<ScriptString>& animation, int32_t queue, int32_t mode);
    void Stop();
    void AddClip(const ScriptRef<AnimationClip>& clip, const ScriptRef<ScriptString>& newName, int32_t firstFrame,
                 int32_t lastFrame, bool addLoopFrame);
    void RemoveClip(const ScriptRef<AnimationClip>& clip);
    int32_t GetClipCount();
    // The indexer: the state of that name, or null.
    ScriptRef<AnimationState> get_Item(const ScriptRef<ScriptString>& name);
    int32_t GetStateCount();
};

}  // namespace OrvexEngine
