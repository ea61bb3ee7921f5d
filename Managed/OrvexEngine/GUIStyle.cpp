#include "Managed/OrvexEngine/GUIStyle.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::GUIStyle::ctor() { ORVEX_ICALL("OrvexEngine.GUIStyle::Init", void(ScriptObject*))(this); }

void OrvexEngine::GUIStyle::Finalize() { ORVEX_ICALL("OrvexEngine.GUIStyle::Cleanup", void(ScriptObject*))(this); }

ORVEX_REGISTER(OrvexEngine::GUIStyle, kEngineImage, "OrvexEngine", "GUIStyle") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Finalize));
}
