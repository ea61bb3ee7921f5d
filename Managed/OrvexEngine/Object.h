// The base of every managed wrapper of an engine object: the engine object's instance ID and
// the native pointer, which the engine reads and writes (atomically) through their offsets.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

class Object : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Object);
public:
    int32_t m_InstanceID;
    void* m_CachedPtr;
};

}  // namespace OrvexEngine
