// Stores into fields by their records, as the engine and the serializer make them.
#pragma once
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

// The one refcount-aware store into a reference field (instance or static): a value the
// field's class does not accept stores null. Answers whether the value was stored.
bool StoreReferenceField(ScriptObject* owner, const ScriptField& field, ScriptObject* value);
ScriptRef<ScriptObject> LoadReferenceField(ScriptObject* owner, const ScriptField& field);
// The address of a field's value in an object (or of a static field).
void* FieldAddress(ScriptObject* owner, const ScriptField& field);
