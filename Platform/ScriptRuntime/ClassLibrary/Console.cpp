#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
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

ORVEX_REGISTER(System::IO::TextWriter, kCoreLibraryImage, "System.IO", "TextWriter") {
    c.implements<System::IDisposable>()
     .method(ORVEX_INTERFACE_METHOD(Write), {"value"}).method(ORVEX_METHOD(Public, WriteLine), {"value"})
     .method(ORVEX_INTERFACE_METHOD(Close)).method(ORVEX_INTERFACE_METHOD(Dispose));
}
ORVEX_REGISTER(System::IO::StringWriter, kCoreLibraryImage, "System.IO", "StringWriter") {
    c.method(ORVEX_METHOD(Public, Write), {"value"}).method(ORVEX_METHOD(Public, ToString));
}
ORVEX_REGISTER(ORVEX_FILE_ID::HostConsoleWriter, kCoreLibraryImage, "System.IO", "HostConsoleWriter") {}
