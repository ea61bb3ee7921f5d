// The base of every managed handle of an engine object: the engine object's instance ID and the
// native pointer, which the engine reads and writes (atomically) through their offsets. Equality
// and truth follow the engine's liveness rule: a handle whose engine object is gone equals null.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

class Object : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Object);
public:
    int32_t m_InstanceID;
    void* m_CachedPtr;

    int32_t GetInstanceID() { return m_InstanceID; }
    int32_t GetHashCode() { return m_InstanceID; }
    // Anything that is not an engine object counts as null.
    bool Equals(const ScriptRef<ScriptObject>& other);
    static bool op_Equality(const ScriptRef<Object>& x, const ScriptRef<Object>& y);
    static bool op_Inequality(const ScriptRef<Object>& x, const ScriptRef<Object>& y);
    // The truth value of a handle: its engine object is alive.
    static bool op_Implicit(const ScriptRef<Object>& exists);

private:
    static bool CompareBaseObjects(const ScriptRef<Object>& lhs, const ScriptRef<Object>& rhs);
};

}  // namespace OrvexEngine
