// System.IO.StreamReader and StreamWriter: UTF-8 text over a stream.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/MemoryStream.h"

#include <string>

namespace System::IO {

class StreamReader final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StreamReader);
public:
    void ctor(const ScriptRef<Stream>& source);
    // The next line without its end (\n, \r\n or \r); null at the end of the stream.
    ScriptRef<ScriptString> ReadLine();
    ScriptRef<ScriptString> ReadToEnd();
    ScriptRef<Stream> stream;
private:
    bool Fill();
    ScriptRef<ScriptString> Decode(size_t length);   // `length` bytes from the read position
    std::string m_Buffer;
    size_t m_Start;
    bool m_CheckedBom;
};

// Writes UTF-8 without a byte-order mark, as the runtime's default encoding does.
class StreamWriter final : public TextWriter {
    ORVEX_SCRIPT_CLASS(StreamWriter);
public:
    void ctor(const ScriptRef<Stream>& target);
    using TextWriter::Write;
    void Write(const ScriptRef<ScriptString>& text) override;
    ScriptRef<Stream> stream;
};

}  // namespace System::IO
