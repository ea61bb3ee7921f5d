#include "Platform/ScriptRuntime/Objects/FieldAccess.h"

void* FieldAddress(ScriptObject* owner, const ScriptField& field) {
    if (field.isStatic) return field.staticAddress;
    return reinterpret_cast<char*>(owner) + field.offset;
}

bool StoreReferenceField(ScriptObject* owner, const ScriptField& field, ScriptObject* value) {
    auto& slot = *static_cast<ScriptRef<ScriptObject>*>(FieldAddress(owner, field));
    const bool accepted = IsAssignable(field.GetFieldClass(), value);
    slot = ScriptRef<ScriptObject>::FromObject(accepted ? value : nullptr);
    return accepted;
}

ScriptRef<ScriptObject> LoadReferenceField(ScriptObject* owner, const ScriptField& field) {
    return *static_cast<ScriptRef<ScriptObject>*>(FieldAddress(owner, field));
}
