#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <mutex>

namespace { namespace ORVEX_FILE_ID {

// The writer that Console starts with: the host's console.
class HostConsoleWriter final : public System::IO::TextWriter {
    ORVEX_SCRIPT_CLASS(HostConsoleWriter);
public:
    using TextWriter::Write;
    void Write(const ScriptRef<ScriptString>& text) override { GetScriptHost().console(ToUtf8(text).c_str()); }
};

std::mutex g_OutMutex;
ScriptObject* g_Out = nullptr;   // counted by hand: a static ScriptRef would outlive the runtime

}}  // namespace ::ORVEX_FILE_ID

namespace System::IO {
void TextWriter::WriteLine(const ScriptRef<ScriptString>& text) {
    Write(text);
    Write("\n"_s);
}

void TextWriter::Write(char16_t value) { Write(ScriptString::FromUtf16(&value, 1)); }

ScriptRef<Text::Encoding> TextWriter::get_Encoding() { return New<Text::UTF8Encoding>(false); }
ScriptRef<Text::Encoding> StringWriter::get_Encoding() { return Text::Encoding::get_Unicode(); }
}  // namespace System::IO

namespace System {

void Console::SetOut(const ScriptRef<IO::TextWriter>& writer) {
    using namespace ORVEX_FILE_ID;
    ScriptObject* old;
    {
        std::lock_guard<std::mutex> lock(g_OutMutex);
        old = g_Out;
        g_Out = writer.Object();
        if (g_Out) g_Out->AddRef();
    }
    if (old) old->Release();
}

ScriptRef<IO::TextWriter> Console::get_Out() {
    using namespace ORVEX_FILE_ID;
    {
        std::lock_guard<std::mutex> lock(g_OutMutex);
        if (g_Out) return ScriptRef<IO::TextWriter>::FromObject(g_Out);
    }
    return New<HostConsoleWriter>();
}

void Console::Write(const ScriptRef<ScriptString>& text) { get_Out()->Write(text); }
void Console::WriteLine(const ScriptRef<ScriptString>& text) { get_Out()->WriteLine(text); }

}  // namespace System

// Write is virtual: its records dispatch to the writer's override.
ORVEX_REGISTER(System::IO::TextWriter, kCoreLibraryImage, "System.IO", "TextWriter") {
    using Writer = System::IO::TextWriter;
    auto dispatch = [](Writer* writer, auto&&... args) -> decltype(auto) { return writer->Write(static_cast<decltype(args)&&>(args)...); };
    c.method(Orvex::Script::MethodSignature<Self, void (Writer::*)(const ScriptRef<ScriptString>&)>::Make(kAccessPublic, "Write", dispatch), {"value"})
     .method(Orvex::Script::MethodSignature<Self, void (Writer::*)(char16_t)>::Make(kAccessPublic, "Write", dispatch), {"value"})
     .method(ORVEX_METHOD(Public, WriteLine), {"value"})
     .property("Encoding", ORVEX_INTERFACE_METHOD(get_Encoding), Orvex::Script::kNoAccessor);
}
ORVEX_REGISTER(System::IO::StringWriter, kCoreLibraryImage, "System.IO", "StringWriter") {
    c.method(ORVEX_OVERLOAD(Public, Write, void(const ScriptRef<ScriptString>&)), {"value"}).method(ORVEX_METHOD(Public, ToString))
     .property("Encoding", ORVEX_METHOD(Public, get_Encoding), Orvex::Script::kNoAccessor);
}
ORVEX_REGISTER(ORVEX_FILE_ID::HostConsoleWriter, kCoreLibraryImage, "System.IO", "HostConsoleWriter") {}
