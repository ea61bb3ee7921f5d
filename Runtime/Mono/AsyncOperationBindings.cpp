// Internal calls of the managed AsyncOperation and AssetBundleCreateRequest handles: the native
// operation sits in the first pointer field.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingNativeHandle.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/AssetBundleCreateRequest.h"

namespace { namespace ORVEX_FILE_ID {

AsyncOperation& OperationOrThrow(ScriptObject* handle) {
    auto* operation = static_cast<AsyncOperation*>(GetScriptingNativeHandle(handle));
    if (operation == nullptr) RaiseNullException("GetRef");
    return *operation;
}

AssetBundleCreateRequest& BundleRequestOrThrow(ScriptObject* handle) {
    auto* request = dynamic_cast<AssetBundleCreateRequest*>(&OperationOrThrow(handle));
    if (request == nullptr) RaiseNullException("GetRef");
    return *request;
}

}}  // namespace ::ORVEX_FILE_ID

// The finalizer's call: a handle without operation has nothing to let go (a finalizer never
// raises), and the field is cleared with the reference, so a released operation is never reached.
ORVEX_INTERNAL_CALL("OrvexEngine.AsyncOperation::InternalDestroy", void, (ScriptObject* self)) {
    auto* operation = static_cast<AsyncOperation*>(ExchangeScriptingNativeHandle(self, nullptr));
    if (operation != nullptr) operation->Release();
}

ORVEX_INTERNAL_CALL("OrvexEngine.AsyncOperation::get_isDone", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::OperationOrThrow(self).IsDone();
}

ORVEX_INTERNAL_CALL("OrvexEngine.AsyncOperation::get_progress", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::OperationOrThrow(self).GetProgress();
}

// Null while the bundle is not made, or when its object is gone.
ORVEX_INTERNAL_CALL("OrvexEngine.AssetBundleCreateRequest::get_assetBundle", ScriptObject*, (ScriptObject* self)) {
    const int bundle = ORVEX_FILE_ID::BundleRequestOrThrow(self).GetAssetBundleInstanceID();
    return bundle != 0 ? InstanceIDToScriptingObject(bundle) : nullptr;
}

ORVEX_INTERNAL_CALL("OrvexEngine.AssetBundleCreateRequest::DisableCompatibilityChecks", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::BundleRequestOrThrow(self).DisableCompatibilityChecks();
}
