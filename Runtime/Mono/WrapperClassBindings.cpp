// Internal calls that give the engine wrapper classes (gradients, rect offsets, GUI styles and
// style states) their native values: the default constructor allocates one with its defaults (a
// style's copy constructor a copy), the finaliser frees it. The wrapper keeps the address in its
// field "m_Ptr".
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Mono/GUIStyle.h"

namespace { namespace ORVEX_FILE_ID {

// Looks the field up by name on the wrapper's own class. The result is null for a null wrapper or
// a class without the field; otherwise it points into the wrapper and is good only while that
// object lives.
void** NativeSlot(ScriptObject* wrapper) {
    ScriptField* field = wrapper ? wrapper->GetClass()->FindField("m_Ptr") : nullptr;
    return field ? static_cast<void**>(FieldAddress(wrapper, *field)) : nullptr;
}

// Takes over the value: it ends up in the wrapper's slot, or is deleted here when there is no
// slot, so the caller must not use or free it afterwards.
template <class Native>
void Attach(ScriptObject* wrapper, Native* value, MemoryLabel label) {
    void** slot = NativeSlot(wrapper);
    if (!slot) {
        ORVEX_DELETE(value, label);
        return;
    }
    *slot = value;
}

// Native and label must be those the value was created with, because the slot holds a plain void
// pointer that tells neither. An empty slot is left alone, and clearing it after the delete makes
// a second call do nothing.
template <class Native>
void Release(ScriptObject* wrapper, MemoryLabel label) {
    void** slot = NativeSlot(wrapper);
    if (!slot || !*slot) return;
    ORVEX_DELETE(static_cast<Native*>(*slot), label);
    *slot = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// Init and Cleanup of a class have to name the same type and the same memory label.
ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::Init", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Attach(self, ORVEX_NEW(Gradient, kMemDefault)(), kMemDefault);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::Cleanup", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Release<Gradient>(self, kMemDefault);
}
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::Init", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Attach(self, ORVEX_NEW(RectOffset, kMemDefault)(), kMemDefault);
}
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::Cleanup", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Release<RectOffset>(self, kMemDefault);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Init", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Attach(self, ORVEX_NEW(GUIStyle, kMemDefault)(), kMemDefault);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::InitCopy", void, (ScriptObject* self, ScriptObject* other)) {
    void** source = ORVEX_FILE_ID::NativeSlot(other);
    // Checked before the allocation, so a missing source raises with nothing allocated and self
    // untouched.
    if (!source || !*source) RaiseSystemException("NullReferenceException", "GetRef");
    // Self gets a GUIStyle of its own, so the finalisers of the two wrappers each delete a
    // different one.
    ORVEX_FILE_ID::Attach(self, ORVEX_NEW(GUIStyle, kMemDefault)(*static_cast<const GUIStyle*>(*source)), kMemDefault);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyleState::Init", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Attach(self, ORVEX_NEW(GUIStyleState, kMemDefault)(), kMemDefault);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyleState::Cleanup", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Release<GUIStyleState>(self, kMemDefault);
}
// Serves styles from both Init and InitCopy, which allocate the same type under the same label.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Cleanup", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Release<GUIStyle>(self, kMemDefault);
}
