/*
 * Turns a field record into an address and loads or stores references there. Static fields resolve
 * to their own storage and ignore the owner; instance fields lie at an offset from the owner, or
 * from the value inside a boxed structure. The store by owner checks the value's class first,
 * while the store by base address does no check.
 */
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

void* FieldAddress(ScriptObject* owner, const ScriptField& field) {
    if (field.isStatic) return field.staticAddress;
    return reinterpret_cast<char*>(owner) + field.offset;
}

void* MemberFieldAddress(ScriptObject* owner, const ScriptField& field) {
    if (field.isStatic || !owner->GetClass()->isValueType) return FieldAddress(owner, field);
    return static_cast<char*>(UnboxAddress(owner, owner->GetClass())) + field.offset;
}

bool StoreReferenceField(ScriptObject* owner, const ScriptField& field, ScriptObject* value) {
    // A static field needs no owner. On this path the slot keeps its old value.
    if (!IsReferenceKind(field.kind) || (!owner && !field.isStatic)) {
        ScriptLogError("Field %s holds no reference to store into", field.name.c_str());
        return false;
    }
    auto& slot = *static_cast<ScriptRef<ScriptObject>*>(FieldAddress(owner, field));
    // Null is accepted, so storing it answers true. A value of the wrong class answers false and
    // still replaces the old reference with null.
    const bool accepted = IsAssignable(field.GetFieldClass(), value);
    slot = ScriptRef<ScriptObject>::FromObject(accepted ? value : nullptr);
    return accepted;
}

ScriptRef<ScriptObject> LoadReferenceField(ScriptObject* owner, const ScriptField& field) {
    if (!IsReferenceKind(field.kind) || (!owner && !field.isStatic)) return nullptr;
    return *static_cast<ScriptRef<ScriptObject>*>(FieldAddress(owner, field));
}

// The pointers refer to the class's own field list and last only as long as that list is
// unchanged.
std::vector<const ScriptField*> InstanceFields(const ScriptClass& klass) {
    std::vector<const ScriptField*> fields;
    for (const ScriptField& field : klass.fields)
        if (!field.isStatic && !field.isLiteral) fields.push_back(&field);
    return fields;
}

void StoreReferenceAt(void* base, const ScriptField& field, ScriptObject* value) {
    *reinterpret_cast<ScriptRef<ScriptObject>*>(static_cast<char*>(base) + field.offset) = ScriptRef<ScriptObject>(value);
}
