// The base of managed handles to engine state that is not an engine object (one clip's state in
// an animation component): one native address, zero meaning nothing. Handles compare by address.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

class NativeStateHandle : public ScriptObject {
    ORVEX_SCRIPT_CLASS(NativeStateHandle);
public:
    void* m_Ptr;

    void ctor() {}
    bool Equals(const ScriptRef<ScriptObject>& o) override;
    int32_t GetHashCode() override;
    static bool op_Equality(const ScriptRef<NativeStateHandle>& x, const ScriptRef<NativeStateHandle>& y);
    static bool op_Inequality(const ScriptRef<NativeStateHandle>& x, const ScriptRef<NativeStateHandle>& y);
    static bool op_Implicit(const ScriptRef<NativeStateHandle>& exists);
};

}  // namespace OrvexEngine
