#include "Managed/OrvexEngine/RectOffset.h"

#include "Managed/OrvexEngine/GUIStyle.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::RectOffset::ctor() { ORVEX_ICALL("OrvexEngine.RectOffset::Init", void(ScriptObject*))(this); }

void OrvexEngine::RectOffset::Finalize() {
    if (!m_SourceStyle) ORVEX_ICALL("OrvexEngine.RectOffset::Cleanup", void(ScriptObject*))(this);
}

ORVEX_REGISTER(OrvexEngine::RectOffset, kEngineImage, "OrvexEngine", "RectOffset") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).field(ORVEX_FIELD(Private, m_SourceStyle))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Finalize));
}
