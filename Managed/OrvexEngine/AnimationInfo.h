// One clip playing in an animator layer, copied word for word from the engine.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class AnimationClip;

struct AnimationInfo {
    int32_t clipInstanceId;  // 0 for none
    float weight;

    // Null for instance ID 0 without asking the engine.
    ScriptRef<AnimationClip> get_clip() const;
    float get_weight() const { return weight; }
    static ScriptRef<AnimationClip> ClipInstanceToScriptingObject(int32_t instanceId);
};
static_assert(sizeof(AnimationInfo) == 8);

}  // namespace OrvexEngine
