/*
 * Looks up a named field on a managed object by climbing from its class through the parents, then
 * hands out the field's address or the record pointer stored there.
 */
#include "Runtime/Animation/ScriptingNativeRecord.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/ScriptingExceptions.h"

void** FindNativeRecordSlot(ScriptObject* object, const char* fieldName) {
    if (object == nullptr) return nullptr;
    // A field in a derived class hides a base's field of that name.
    for (ScriptClass* klass = object->GetClass(); klass != nullptr; klass = klass->parent) {
        if (ScriptField* field = klass->FindField(fieldName)) return static_cast<void**>(FieldAddress(object, *field));
    }
    return nullptr;
}

void* NativeRecordOrThrowUntyped(ScriptObject* object) {
    void** slot = FindNativeRecordSlot(object);
    if (slot == nullptr || *slot == nullptr) RaiseNullException("GetRef");
    return *slot;
}
