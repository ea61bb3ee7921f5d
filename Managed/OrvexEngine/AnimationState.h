// The managed handle of one playback state of an animation component: the engine makes one per
// state and hands back the same object while it lives. A handle whose state went raises "GetRef".
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineClasses.h"
#include "Managed/OrvexEngine/WrapMode.h"

class ScriptString;

namespace OrvexEngine {

class AnimationClip;
class Transform;

// Stored on the state; nothing in the player reads it.
enum class AnimationBlendMode : int32_t { Blend = 0, Additive = 1 };

class AnimationState final : public TrackedReference {
    ORVEX_SCRIPT_CLASS(AnimationState);
public:
    void set_enabled(bool value);
    float get_weight();
    void set_weight(float value);
    WrapMode get_wrapMode();
    void set_wrapMode(WrapMode value);
    float get_time();
    void set_time(float value);
    float get_normalizedTime();
    void set_normalizedTime(float value);
    float get_speed();
    void set_speed(float value);
    float get_length();
    void set_layer(int32_t value);
    ScriptRef<AnimationClip> get_clip();
    void AddMixingTransform(const ScriptRef<Transform>& mix, bool recursive);
    void AddMixingTransform(const ScriptRef<Transform>& mix);
    ScriptRef<ScriptString> get_name();
    void set_blendMode(AnimationBlendMode value);
};

}  // namespace OrvexEngine
