// System.IO.TextReader and StringReader: characters read one at a time or by line.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::IO {

class TextReader : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(TextReader);
public:
    // The next character without taking it; -1 at the end.
    virtual int32_t Peek() = 0;
    // The next character; -1 at the end.
    virtual int32_t Read() = 0;
    // The next line without its end (\n, \r\n or \r); null at the end.
    virtual ScriptRef<ScriptString> ReadLine();
    virtual ScriptRef<ScriptString> ReadToEnd();
    virtual void Close() {}
    void Dispose() override { Close(); }
};

class StringReader final : public TextReader {
    ORVEX_SCRIPT_CLASS(StringReader);
public:
    // ArgumentNullException for null.
    void ctor(const ScriptRef<ScriptString>& s);
    int32_t Peek() override;
    int32_t Read() override;
    ScriptRef<ScriptString> ReadLine() override;
    ScriptRef<ScriptString> ReadToEnd() override;
    // Reading after Close raises ObjectDisposedException.
    void Close() override { text = nullptr; }
    ScriptRef<ScriptString> text;
    int32_t position;
private:
    const ScriptString* Open();
};

}  // namespace System::IO
