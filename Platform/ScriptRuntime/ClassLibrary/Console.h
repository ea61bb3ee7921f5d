// System.IO.TextWriter, StringWriter and System.Console with SetOut.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System::IO {
class TextWriter : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(TextWriter);
public:
    virtual void Write(const ScriptRef<ScriptString>& text) = 0;
    void WriteLine(const ScriptRef<ScriptString>& text);
    virtual void Close() {}
    void Dispose() override { Close(); }
};

class StringWriter final : public TextWriter {
    ORVEX_SCRIPT_CLASS(StringWriter);
public:
    void Write(const ScriptRef<ScriptString>& text) override { m_Text += ToUtf8(text); }
    ScriptRef<ScriptString> ToString() { return ScriptString::FromUtf8(m_Text); }
private:
    std::string m_Text;
};
}  // namespace System::IO

namespace System {
class Console {
public:
    // Null restores the host's console.
    static void SetOut(const ScriptRef<IO::TextWriter>& writer);
    static ScriptRef<IO::TextWriter> get_Out();
    static void Write(const ScriptRef<ScriptString>& text);
    static void WriteLine(const ScriptRef<ScriptString>& text);
};
}  // namespace System
