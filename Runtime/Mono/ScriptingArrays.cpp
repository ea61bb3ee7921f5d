#include "Runtime/Mono/ScriptingArrays.h"

#include <cstring>

ScriptRef<ScriptArray> CreateScriptingArray(ScriptClass* elementClass, int32_t count) {
    return ScriptArray::Create(elementClass, count);
}

int32_t GetScriptingArraySize(const ScriptArray* array) { return array ? array->GetLength() : 0; }

void* ScriptingArrayElementAddress(ScriptArray* array, int32_t index, size_t elementSize) {
    return array->Data() + uint64_t(uint32_t(index)) * elementSize;
}

void SetScriptingArrayElement(ScriptArray* array, int32_t index, int32_t value) {
    std::memcpy(ScriptingArrayElementAddress(array, index, sizeof(int32_t)), &value, sizeof(value));
}

void SetScriptingArrayElement(ScriptArray* array, int32_t index, ScriptObject* value) {
    array->SetReference(index, ScriptRef<ScriptObject>(value));
}

int32_t GetScriptingArrayElement(ScriptArray* array, int32_t index) {
    int32_t value;
    std::memcpy(&value, ScriptingArrayElementAddress(array, index, sizeof(int32_t)), sizeof(value));
    return value;
}
