// Stores into fields by their records, as the engine and the serializer make them.
#pragma once
#include <cstring>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

// The one refcount-aware store into a reference field (instance or static): a value the
// field's class does not accept stores null. Answers whether the value was stored.
bool StoreReferenceField(ScriptObject* owner, const ScriptField& field, ScriptObject* value);
ScriptRef<ScriptObject> LoadReferenceField(ScriptObject* owner, const ScriptField& field);
// The address of a field's value in an object (or of a static field).
void* FieldAddress(ScriptObject* owner, const ScriptField& field);
// The same for an owner that may be a boxed structure, whose fields lie in its value, not after
// an object header (the owner is of the field's class or a class derived from it).
void* MemberFieldAddress(ScriptObject* owner, const ScriptField& field);

// A class's instance fields in declaration order: the order in which the engine fills the report
// classes it hands to scripts.
std::vector<const ScriptField*> InstanceFields(const ScriptClass& klass);

// Stores into a field of a value laid out at `base`: an object, or an element of a value array.
template <class T>
void StoreValueAt(void* base, const ScriptField& field, const T& value) {
    std::memcpy(static_cast<char*>(base) + field.offset, &value, sizeof(T));
}
void StoreReferenceAt(void* base, const ScriptField& field, ScriptObject* value);
