// A text writer whose output goes, unchanged, to the engine's console log.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"

namespace OrvexEngine {

class OrvexLogWriter final : public System::IO::TextWriter {
    ORVEX_SCRIPT_CLASS(OrvexLogWriter);
public:
    void ctor() {}
    static void WriteStringToOrvexLog(const ScriptRef<ScriptString>& text);
    // Makes a writer the runtime console's standard output.
    static void Init();
    ScriptRef<System::Text::Encoding> get_Encoding() override;
    void Write(char16_t value) override;
    void Write(const ScriptRef<ScriptString>& text) override;
};

}  // namespace OrvexEngine
