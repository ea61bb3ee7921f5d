/*
 * Compares handles by native address, counting a null reference and a handle that holds a zero
 * address as the same nothing. Equals, inequality and the conversion to bool all go through
 * op_Equality, so that rule lives in one place.
 */
#include "Managed/OrvexEngine/NativeStateHandle.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace OrvexEngine {

bool NativeStateHandle::Equals(const ScriptRef<ScriptObject>& o) {
    return op_Equality(ScriptRef<NativeStateHandle>(this), as_cast<NativeStateHandle>(o));
}

// Equal addresses give equal hashes, but different ones may collide: on a 64-bit build the cast
// keeps the low 32 bits, so 0x100000010 and 0x200000010 both give 16.
int32_t NativeStateHandle::GetHashCode() { return static_cast<int32_t>(reinterpret_cast<intptr_t>(m_Ptr)); }

bool NativeStateHandle::op_Equality(const ScriptRef<NativeStateHandle>& x, const ScriptRef<NativeStateHandle>& y) {
    if (!x && !y) return true;
    // Both being null is already ruled out, so y can be dereferenced here, and x in the mirrored
    // test below.
    if (!x) return y->m_Ptr == nullptr;
    if (!y) return x->m_Ptr == nullptr;
    return x->m_Ptr == y->m_Ptr;
}

bool NativeStateHandle::op_Inequality(const ScriptRef<NativeStateHandle>& x, const ScriptRef<NativeStateHandle>& y) {
    return !op_Equality(x, y);
}

bool NativeStateHandle::op_Implicit(const ScriptRef<NativeStateHandle>& exists) { return !op_Equality(exists, nullptr); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::NativeStateHandle, kEngineImage, "OrvexEngine", "NativeStateHandle") {
    c.field(ORVEX_FIELD(Internal, m_Ptr))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, Equals), {"o"}).method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_STATIC_METHOD(Public, op_Equality), {"x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, op_Inequality), {"x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, op_Implicit), {"exists"});
}
