// Handles that hold an object from outside: strong and pinned ones count, weak ones do not and
// read null once the object is freed.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

class GCHandle {
public:
    enum class Kind : uint8_t { Weak, Strong, Pinned };
    static uint32_t New(ScriptObject* target, Kind kind);
    static ScriptRef<ScriptObject> GetTarget(uint32_t handle);
    static void Free(uint32_t handle);
};
