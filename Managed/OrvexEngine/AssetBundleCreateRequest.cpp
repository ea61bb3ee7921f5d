/*
 * Forwards the request's two members to engine functions bound by name, passing the script object
 * itself, and registers both for scripts. Completion and progress come from the AsyncOperation
 * base.
 */
#include "Managed/OrvexEngine/AssetBundleCreateRequest.h"

#include "Managed/OrvexEngine/AssetBundle.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// The engine function returns a plain ScriptObject pointer, so FromObject is needed to give
// callers a typed reference.
ScriptRef<OrvexEngine::AssetBundle> OrvexEngine::AssetBundleCreateRequest::get_assetBundle() {
    return ScriptRef<AssetBundle>::FromObject(
        ORVEX_ICALL("OrvexEngine.AssetBundleCreateRequest::get_assetBundle", ScriptObject*(ScriptObject*))(this));
}
void OrvexEngine::AssetBundleCreateRequest::DisableCompatibilityChecks() {
    ORVEX_ICALL("OrvexEngine.AssetBundleCreateRequest::DisableCompatibilityChecks", void(ScriptObject*))(this);
}

ORVEX_REGISTER(OrvexEngine::AssetBundleCreateRequest, kEngineImage, "OrvexEngine", "AssetBundleCreateRequest") {
    // kNoAccessor fills the setter's place, which leaves the property read-only.
    c.property("assetBundle", ORVEX_METHOD(Public, get_assetBundle), kNoAccessor)
     .method(ORVEX_METHOD(Public, DisableCompatibilityChecks));
}
