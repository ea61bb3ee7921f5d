// Managed one-dimensional arrays as the engine fills and reads them. Element addresses are not
// bounds-checked: callers check the index against GetScriptingArraySize.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

ScriptRef<ScriptArray> CreateScriptingArray(ScriptClass* elementClass, int32_t count);
int32_t GetScriptingArraySize(const ScriptArray* array);
void* ScriptingArrayElementAddress(ScriptArray* array, int32_t index, size_t elementSize);
// A 4-byte value element.
void SetScriptingArrayElement(ScriptArray* array, int32_t index, int32_t value);
// A reference element: a counted, type-checked store.
void SetScriptingArrayElement(ScriptArray* array, int32_t index, ScriptObject* value);
int32_t GetScriptingArrayElement(ScriptArray* array, int32_t index);
