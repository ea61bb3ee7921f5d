// Script fields written as they are saved. The toolkit's setters reach for a panel, geometry and
// their widgets at once, which the builder must not run.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptObject;

// Where the field of that name lives in the script, found in its class or a base; null when none.
void* SavedFieldAddress(ScriptObject& script, const char* field);
// False when the script has no such field.
template <class T> bool SetSaved(ScriptObject& script, const char* field, const T& value) {
    void* at = SavedFieldAddress(script, field);
    if (at == nullptr) return false;
    *static_cast<T*>(at) = value;
    return true;
}
bool SetSavedReference(ScriptObject& script, const char* field, ScriptObject* value);
