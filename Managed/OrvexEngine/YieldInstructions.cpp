#include "Managed/OrvexEngine/YieldInstructions.h"

#include "Managed/OrvexEngine/AssetBundle.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::Coroutine::ReleaseCoroutine() {
    ORVEX_ICALL("OrvexEngine.Coroutine::ReleaseCoroutine", void(ScriptObject*))(this);
}
void OrvexEngine::Coroutine::Finalize() { ReleaseCoroutine(); }

void OrvexEngine::AsyncOperation::InternalDestroy() {
    ORVEX_ICALL("OrvexEngine.AsyncOperation::InternalDestroy", void(ScriptObject*))(this);
}
void OrvexEngine::AsyncOperation::Finalize() { InternalDestroy(); }
bool OrvexEngine::AsyncOperation::get_isDone() { return ORVEX_ICALL("OrvexEngine.AsyncOperation::get_isDone", bool(ScriptObject*))(this); }
float OrvexEngine::AsyncOperation::get_progress() {
    return ORVEX_ICALL("OrvexEngine.AsyncOperation::get_progress", float(ScriptObject*))(this);
}

ScriptRef<OrvexEngine::AssetBundle> OrvexEngine::AssetBundleCreateRequest::get_assetBundle() {
    return ScriptRef<AssetBundle>::FromObject(
        ORVEX_ICALL("OrvexEngine.AssetBundleCreateRequest::get_assetBundle", ScriptObject*(ScriptObject*))(this));
}
void OrvexEngine::AssetBundleCreateRequest::DisableCompatibilityChecks() {
    ORVEX_ICALL("OrvexEngine.AssetBundleCreateRequest::DisableCompatibilityChecks", void(ScriptObject*))(this);
}

ORVEX_REGISTER(OrvexEngine::YieldInstruction, kEngineImage, "OrvexEngine", "YieldInstruction") {}
ORVEX_REGISTER(OrvexEngine::WaitForSeconds, kEngineImage, "OrvexEngine", "WaitForSeconds") {
    c.field(ORVEX_FIELD(Internal, m_Seconds)).ctor(ORVEX_METHOD(Public, ctor), {"seconds"});
}
ORVEX_REGISTER(OrvexEngine::WaitForFixedUpdate, kEngineImage, "OrvexEngine", "WaitForFixedUpdate") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
ORVEX_REGISTER(OrvexEngine::WaitForEndOfFrame, kEngineImage, "OrvexEngine", "WaitForEndOfFrame") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
ORVEX_REGISTER(OrvexEngine::Coroutine, kEngineImage, "OrvexEngine", "Coroutine") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).method(ORVEX_METHOD(Private, ReleaseCoroutine)).method(ORVEX_METHOD(Private, Finalize));
}
ORVEX_REGISTER(OrvexEngine::AsyncOperation, kEngineImage, "OrvexEngine", "AsyncOperation") {
    c.field(ORVEX_FIELD(Internal, m_Ptr))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, InternalDestroy))
     .method(ORVEX_METHOD(Private, Finalize))
     .property("isDone", ORVEX_METHOD(Public, get_isDone), kNoAccessor)
     .property("progress", ORVEX_METHOD(Public, get_progress), kNoAccessor);
}
ORVEX_REGISTER(OrvexEngine::AssetBundleCreateRequest, kEngineImage, "OrvexEngine", "AssetBundleCreateRequest") {
    c.property("assetBundle", ORVEX_METHOD(Public, get_assetBundle), kNoAccessor)
     .method(ORVEX_METHOD(Public, DisableCompatibilityChecks));
}
ORVEX_REGISTER(OrvexEngine::AssetBundleRequest, kEngineImage, "OrvexEngine", "AssetBundleRequest") {}
ORVEX_REGISTER(OrvexEngine::ResourceRequest, kEngineImage, "OrvexEngine", "ResourceRequest") {}
