/*
 * Registers the coroutine wait markers and two asynchronous operations with the script runtime.
 */
#include "Managed/OrvexEngine/YieldInstructions.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::WaitForSeconds, kEngineImage, "OrvexEngine", "WaitForSeconds") {
    // The scheduler reads m_Seconds as the first field, so no other field may be placed before it.
    c.field(ORVEX_FIELD(Internal, m_Seconds)).ctor(ORVEX_METHOD(Public, ctor), {"seconds"});
}
ORVEX_REGISTER(OrvexEngine::WaitForFixedUpdate, kEngineImage, "OrvexEngine", "WaitForFixedUpdate") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
ORVEX_REGISTER(OrvexEngine::WaitForEndOfFrame, kEngineImage, "OrvexEngine", "WaitForEndOfFrame") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
// Both request classes add no members; they differ from AsyncOperation by class alone.
ORVEX_REGISTER(OrvexEngine::AssetBundleRequest, kEngineImage, "OrvexEngine", "AssetBundleRequest") {}
ORVEX_REGISTER(OrvexEngine::ResourceRequest, kEngineImage, "OrvexEngine", "ResourceRequest") {}
