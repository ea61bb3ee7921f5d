// Internal calls of the managed AsyncOperation handle: the native operation sits in its first
// pointer field.
#include <cstring>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Serialize/AsyncOperation.h"

namespace { namespace ORVEX_FILE_ID {

// The address of the handle's operation field, null for a null handle or a class without one.
char* OperationField(ScriptObject* handle) {
    if (handle == nullptr) return nullptr;
    for (const ScriptClass* klass = handle->GetClass(); klass != nullptr; klass = klass->parent)
        for (const ScriptField& field : klass->fields)
            if (!field.isStatic && field.kind == ScriptKind::IntPtr) return reinterpret_cast<char*>(handle) + field.offset;
    return nullptr;
}

AsyncOperation& OperationOrThrow(ScriptObject* handle) {
    AsyncOperation* operation = nullptr;
    if (const char* field = OperationField(handle)) std::memcpy(&operation, field, sizeof(operation));
    if (operation == nullptr) RaiseNullException("GetRef");
    return *operation;
}

}}  // namespace ::ORVEX_FILE_ID

// The field is cleared with the reference, so a released operation is never reached again.
ORVEX_INTERNAL_CALL("OrvexEngine.AsyncOperation::InternalDestroy", void, (ScriptObject* self)) {
    using namespace ORVEX_FILE_ID;
    AsyncOperation& operation = OperationOrThrow(self);
    AsyncOperation* const none = nullptr;
    std::memcpy(OperationField(self), &none, sizeof(none));
    operation.Release();
}

ORVEX_INTERNAL_CALL("OrvexEngine.AsyncOperation::get_isDone", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::OperationOrThrow(self).IsDone();
}

ORVEX_INTERNAL_CALL("OrvexEngine.AsyncOperation::get_progress", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::OperationOrThrow(self).GetProgress();
}
