// An animator transition as the engine reports it, copied word for word; names tested by hash.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptString;

namespace OrvexEngine {

struct AnimatorTransitionInfo {
    int32_t nameHash;
    int32_t userNameHash;
    float normalizedTime;

    bool IsName(const ScriptRef<ScriptString>& name) const;
    bool IsUserName(const ScriptRef<ScriptString>& name) const;
    int32_t get_nameHash() const { return nameHash; }
    int32_t get_userNameHash() const { return userNameHash; }
    float get_normalizedTime() const { return normalizedTime; }
};
static_assert(sizeof(AnimatorTransitionInfo) == 12);

}  // namespace OrvexEngine
