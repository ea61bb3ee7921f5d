#include "Managed/OrvexEngine/Gradient.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::Gradient::ctor() { ORVEX_ICALL("OrvexEngine.Gradient::Init", void(ScriptObject*))(this); }

void OrvexEngine::Gradient::Finalize() { ORVEX_ICALL("OrvexEngine.Gradient::Cleanup", void(ScriptObject*))(this); }

ORVEX_REGISTER(OrvexEngine::Gradient, kEngineImage, "OrvexEngine", "Gradient") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Finalize));
}
