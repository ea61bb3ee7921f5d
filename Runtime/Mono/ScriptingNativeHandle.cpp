/*
 * Reads and swaps a native address kept inside a managed object, finding its field through the
 * class metadata on each call.
 */
#include "Runtime/Mono/ScriptingNativeHandle.h"

#include <cstring>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

char* ScriptingNativeHandleField(ScriptObject* handle) {
    if (handle == nullptr) return nullptr;
    // The most derived class is searched first, so its own pointer field wins over one in a base.
    // Static fields are skipped because they do not lie in the object.
    for (const ScriptClass* klass = handle->GetClass(); klass != nullptr; klass = klass->parent)
        for (const ScriptField& field : klass->fields)
            if (!field.isStatic && field.kind == ScriptKind::IntPtr) return reinterpret_cast<char*>(handle) + field.offset;
    return nullptr;
}

void* GetScriptingNativeHandle(ScriptObject* handle) {
    void* address = nullptr;
    if (const char* field = ScriptingNativeHandleField(handle)) std::memcpy(&address, field, sizeof(address));
    return address;
}

void* ExchangeScriptingNativeHandle(ScriptObject* handle, void* replacement) {
    char* field = ScriptingNativeHandleField(handle);
    // Without a field the replacement is not stored, and the null looks the same as an empty old
    // address.
    if (field == nullptr) return nullptr;
    void* previous = nullptr;
    std::memcpy(&previous, field, sizeof(previous));
    std::memcpy(field, &replacement, sizeof(replacement));
    return previous;
}
