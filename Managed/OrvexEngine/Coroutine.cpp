/*
 * Lets go of the engine record behind a coroutine handle when the handle is finalized, through one
 * engine call that takes the handle.
 */
#include "Managed/OrvexEngine/Coroutine.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::Coroutine::ReleaseCoroutine() {
    ORVEX_ICALL("OrvexEngine.Coroutine::ReleaseCoroutine", void(ScriptObject*))(this);
}
// Finalization of the handle is what triggers the release; nothing else here calls it.
void OrvexEngine::Coroutine::Finalize() { ReleaseCoroutine(); }

ORVEX_REGISTER(OrvexEngine::Coroutine, kEngineImage, "OrvexEngine", "Coroutine") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).method(ORVEX_METHOD(Private, ReleaseCoroutine)).method(ORVEX_METHOD(Private, Finalize));
}
