// Internal calls of the managed Coroutine handle.
#include <cstring>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace { namespace ORVEX_FILE_ID {

// The record's address in the handle's first instance field.
Coroutine* RecordOfHandle(ScriptObject* handle) {
    for (const ScriptClass* klass = handle->GetClass(); klass != nullptr; klass = klass->parent)
        for (const ScriptField& field : klass->fields)
            if (!field.isStatic && field.kind == ScriptKind::IntPtr) {
                Coroutine* record = nullptr;
                std::memcpy(&record, reinterpret_cast<const char*>(handle) + field.offset, sizeof(record));
                return record;
            }
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Coroutine::ReleaseCoroutine", void, (ScriptObject* self)) {
    if (Coroutine* record = ORVEX_FILE_ID::RecordOfHandle(self)) MonoBehaviour::ReleaseCoroutine(record);
}
