// An animator state as the engine reports it: its hashes, time, length and looping, copied word
// for word. Names and tags are tested by hash.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptString;

namespace OrvexEngine {

struct AnimatorStateInfo {
    int32_t nameHash;
    int32_t pathHash;  // a second hash the state is also known by
    float normalizedTime;
    float length;
    int32_t tagHash;
    int32_t loop;

    // True when the name's hash is either name hash.
    bool IsName(const ScriptRef<ScriptString>& name) const;
    int32_t get_pathHash() const { return pathHash; }
    float get_normalizedTime() const { return normalizedTime; }
    float get_length() const { return length; }
    int32_t get_tagHash() const { return tagHash; }
    bool IsTag(const ScriptRef<ScriptString>& tag) const;
    bool get_loop() const { return loop != 0; }
};
static_assert(sizeof(AnimatorStateInfo) == 24);

}  // namespace OrvexEngine
