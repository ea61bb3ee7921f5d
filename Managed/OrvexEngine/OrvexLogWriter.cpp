#include "Managed/OrvexEngine/OrvexLogWriter.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine {

void OrvexLogWriter::WriteStringToOrvexLog(const ScriptRef<ScriptString>& text) {
    ORVEX_ICALL("OrvexEngine.OrvexLogWriter::WriteStringToOrvexLog", void(ScriptString*))(text.Get());
}

void OrvexLogWriter::Init() { System::Console::SetOut(New<OrvexLogWriter>()); }

ScriptRef<System::Text::Encoding> OrvexLogWriter::get_Encoding() { return System::Text::Encoding::get_UTF8(); }

void OrvexLogWriter::Write(char16_t value) { WriteStringToOrvexLog(ScriptString::FromUtf16(&value, 1)); }

void OrvexLogWriter::Write(const ScriptRef<ScriptString>& text) { WriteStringToOrvexLog(text); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::OrvexLogWriter, kEngineImage, "OrvexEngine", "OrvexLogWriter") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Private, WriteStringToOrvexLog), {"s"})
     .method(ORVEX_STATIC_METHOD(Public, Init))
     .property("Encoding", ORVEX_METHOD(Public, get_Encoding), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, Write, void(char16_t)), {"value"})
     .method(ORVEX_OVERLOAD(Public, Write, void(const ScriptRef<ScriptString>&)), {"s"});
}
