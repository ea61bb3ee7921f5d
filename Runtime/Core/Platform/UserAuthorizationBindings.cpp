// The managed Application class's user-authorization calls, bound to the process-wide manager.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Core/Platform/UserAuthorizationManager.h"

namespace { namespace ORVEX_FILE_ID {

// A new managed operation whose native-pointer field (its first pointer field) takes over the
// caller's reference; null, with the reference dropped, when the class is missing.
ScriptRef<ScriptObject> WrapOperation(AsyncOperation* operation) {
    ScriptClass* klass = Domain::Get() != nullptr ? Domain::Get()->FindClass("OrvexEngine", "AsyncOperation") : nullptr;
    const ScriptField* pointer = nullptr;
    for (const ScriptClass* c = klass; c != nullptr && pointer == nullptr; c = c->parent)
        for (const ScriptField& field : c->fields)
            if (!field.isStatic && field.kind == ScriptKind::IntPtr) {
                pointer = &field;
                break;
            }
    ScriptRef<ScriptObject> wrapper = pointer != nullptr ? CreateScriptObject(klass) : nullptr;
    if (!wrapper) {
        operation->Release();
        return nullptr;
    }
    *static_cast<AsyncOperation**>(FieldAddress(wrapper.Object(), *pointer)) = operation;
    return wrapper;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Application::RequestUserAuthorization", ScriptObject*, (int32_t mode)) {
    return ORVEX_FILE_ID::WrapOperation(GetUserAuthorizationManager().RequestUserAuthorization(mode)).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::HasUserAuthorization", bool, (int32_t mode)) {
    return GetUserAuthorizationManager().HasUserAuthorization(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::ReplyToUserAuthorizationRequest", void, (bool granted, bool remember)) {
    GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(granted, remember);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Application::GetUserAuthorizationRequestMode_Internal", int32_t, ()) {
    return GetUserAuthorizationManager().GetUserAuthorizationRequestMode();
}
