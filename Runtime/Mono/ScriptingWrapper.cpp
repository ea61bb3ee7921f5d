/*
 * Ties native records to managed objects: it checks the field offsets that native code relies on,
 * wraps the collector handles, and creates objects on demand for records that keep a handle slot.
 * A slot of 0 means no handle.
 */
#include "Runtime/Mono/ScriptingWrapper.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/GCHandle.h"

namespace { namespace ORVEX_FILE_ID {

// Walks from the class up through its parents, so the most derived field of that name wins. Static
// fields are passed over because their offsets do not lie within an instance.
const ScriptField* FindInstanceField(const ScriptClass* klass, const char* name) {
    for (const ScriptClass* k = klass; k; k = k->parent)
        for (const ScriptField& f : k->fields)
            if (!f.isStatic && f.name == name) return &f;
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace ScriptingWrapper {

bool CheckLayout(const ScriptClass* objectClass) {
    const ScriptField* id = objectClass ? ORVEX_FILE_ID::FindInstanceField(objectClass, "m_InstanceID") : nullptr;
    const ScriptField* ptr = objectClass ? ORVEX_FILE_ID::FindInstanceField(objectClass, "m_CachedPtr") : nullptr;
    return id && ptr && id->kind == ScriptKind::I4 && ptr->kind == ScriptKind::IntPtr && id->offset == kInstanceIDOffset &&
           ptr->offset == kCachedPtrOffset;
}

}  // namespace ScriptingWrapper

uint32_t ScriptingGCHandleNew(ScriptObject* object) { return GCHandle::New(object, GCHandle::Kind::Pinned); }

void ScriptingGCHandleFree(uint32_t handle) { GCHandle::Free(handle); }

ScriptObject* ScriptingGCHandleGetTarget(uint32_t handle) {
    // A pinned handle keeps its target counted, so the raw pointer outlives the returned reference.
    return GCHandle::GetTarget(handle).Object();
}

ScriptObject* GetOrCreateCachedHandleObject(uint32_t& handleSlot, void* nativeRecord, ScriptClass* klass) {
    if (handleSlot != 0) {
        if (ScriptObject* target = ScriptingGCHandleGetTarget(handleSlot)) return target;
        ScriptingGCHandleFree(handleSlot);
        handleSlot = 0;
    }
    // The slot is 0 from here on, so a failed creation returns null and the next call tries again.
    ScriptRef<ScriptObject> object = CreateScriptObject(klass);
    if (!object) return nullptr;
    for (const ScriptField& f : klass->fields) {
        if (f.isStatic) continue;
        *reinterpret_cast<void**>(reinterpret_cast<char*>(object.Object()) + f.offset) = nativeRecord;
        break;
    }
    // The handle has to exist before the local reference ends, as it is what keeps the returned
    // raw pointer alive.
    handleSlot = ScriptingGCHandleNew(object.Object());
    return object.Object();
}
