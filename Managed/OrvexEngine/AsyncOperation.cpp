/*
 * Passes each call on an asynchronous operation to an engine function bound by name, handing over
 * the script object rather than m_Ptr. Nothing is cached here, so each read of isDone or progress
 * asks the engine again.
 */
#include "Managed/OrvexEngine/AsyncOperation.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::AsyncOperation::InternalDestroy() {
    ORVEX_ICALL("OrvexEngine.AsyncOperation::InternalDestroy", void(ScriptObject*))(this);
}
// Finalization is what gives up the handle's reference; get_isDone and get_progress do not call
// InternalDestroy, even for a finished operation.
void OrvexEngine::AsyncOperation::Finalize() { InternalDestroy(); }
bool OrvexEngine::AsyncOperation::get_isDone() { return ORVEX_ICALL("OrvexEngine.AsyncOperation::get_isDone", bool(ScriptObject*))(this); }
float OrvexEngine::AsyncOperation::get_progress() {
    return ORVEX_ICALL("OrvexEngine.AsyncOperation::get_progress", float(ScriptObject*))(this);
}

// Finalize is public in the C++ class but registered as private, so script metadata shows it as
// private.
ORVEX_REGISTER(OrvexEngine::AsyncOperation, kEngineImage, "OrvexEngine", "AsyncOperation") {
    c.field(ORVEX_FIELD(Internal, m_Ptr))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, InternalDestroy))
     .method(ORVEX_METHOD(Private, Finalize))
     .property("isDone", ORVEX_METHOD(Public, get_isDone), kNoAccessor)
     .property("progress", ORVEX_METHOD(Public, get_progress), kNoAccessor);
}
