// System.IO.TextWriter, StringWriter and System.Console with SetOut.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System::Text {
class Encoding;
}

namespace System::IO {
class TextWriter : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TextWriter);
public:
    virtual void Write(const ScriptRef<ScriptString>& text) = 0;
    // One character, as a one-unit string unless the writer does better.
    virtual void Write(char16_t value);
    void WriteLine(const ScriptRef<ScriptString>& text);
    // What the writer's bytes are in: UTF-8 without a byte-order mark unless it says otherwise.
    virtual ScriptRef<Text::Encoding> get_Encoding();
};

class StringWriter final : public TextWriter {
    ORVEX_SCRIPT_CLASS(StringWriter);
public:
    using TextWriter::Write;
    void Write(const ScriptRef<ScriptString>& text) override { m_Text += ToUtf8(text); }
    // Its text is UTF-16.
    ScriptRef<Text::Encoding> get_Encoding() override;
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
