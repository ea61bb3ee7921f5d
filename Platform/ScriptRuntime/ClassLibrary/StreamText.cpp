/*
 * Reads and writes UTF-8 text over a byte stream. The reader pulls chunks into a byte buffer
 * through Fill, finds line ends there, and turns finished byte ranges into strings through Decode.
 * m_Start marks the first unread byte and is shared by these steps. The writer keeps no buffer and
 * passes each encoded string straight to its stream.
 */
#include "Platform/ScriptRuntime/ClassLibrary/StreamText.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kChunk = 4096;
}}  // namespace ::ORVEX_FILE_ID

namespace System::IO {

void StreamReader::ctor(const ScriptRef<Stream>& source) {
    if (!source) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: stream");
    stream = source;
}

// Appends one chunk and returns false when the stream gives no bytes. Success drops the consumed
// bytes and moves m_Start, so any offset found earlier is stale and must be searched for again.
bool StreamReader::Fill() {
    ScriptRef<ScriptArray> chunk = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), ORVEX_FILE_ID::kChunk);
    const int32_t n = stream->Read(chunk, 0, ORVEX_FILE_ID::kChunk);
    if (n <= 0) return false;
    m_Buffer.erase(0, m_Start);   // what was consumed
    m_Start = 0;
    m_Buffer.append(chunk->Data(), size_t(n));
    // A short first read may hold only part of the mark, so the test waits for three bytes. It
    // then runs once, which keeps the same bytes later in the text as data.
    if (!m_CheckedBom && m_Buffer.size() >= 3) {
        if (m_Buffer.compare(0, 3, "\xEF\xBB\xBF") == 0) m_Start = 3;
        m_CheckedBom = true;
    }
    return true;
}

// Leaves m_Start where it is; the callers advance it after decoding.
ScriptRef<ScriptString> StreamReader::Decode(size_t length) {
    ScriptRef<ScriptArray> bytes = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), static_cast<int32_t>(length));
    if (length) std::memcpy(bytes->Data(), m_Buffer.data() + m_Start, length);
    return Text::Encoding::GetString(Text::Encoding::Kind::Utf8, bytes);
}

ScriptRef<ScriptString> StreamReader::ReadLine() {
    for (;;) {
        // Searching raw bytes is sound because UTF-8 never uses these two values inside a
        // multi-byte character. Decoding whole lines also keeps a character split between two
        // chunks intact.
        const size_t end = m_Buffer.find_first_of("\r\n", m_Start);
        if (end == std::string::npos) {
            if (Fill()) continue;
            // With the stream exhausted, leftover bytes form a last line without an end; null
            // comes only when none are left.
            if (m_Start >= m_Buffer.size()) return nullptr;
            ScriptRef<ScriptString> rest = Decode(m_Buffer.size() - m_Start);
            m_Start = m_Buffer.size();
            return rest;
        }
        // A '\r' at the end of what was read may still be followed by its '\n'.
        if (m_Buffer[end] == '\r' && end + 1 == m_Buffer.size() && Fill()) continue;
        ScriptRef<ScriptString> line = Decode(end - m_Start);
        const bool crlf = m_Buffer[end] == '\r' && end + 1 < m_Buffer.size() && m_Buffer[end + 1] == '\n';
        // For "ab\r\ncd" read from 0, end is 2 and the next read starts at 4; with a lone '\n' it
        // would start at 3.
        m_Start = end + (crlf ? 2 : 1);
        return line;
    }
}

ScriptRef<ScriptString> StreamReader::ReadToEnd() {
    while (Fill()) {}
    ScriptRef<ScriptString> rest = Decode(m_Buffer.size() - std::min(m_Start, m_Buffer.size()));
    m_Start = m_Buffer.size();
    return rest;
}

void StreamWriter::ctor(const ScriptRef<Stream>& target) {
    if (!target) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: stream");
    stream = target;
}

void StreamWriter::Write(const ScriptRef<ScriptString>& text) {
    if (!text) return;
    ScriptRef<ScriptArray> bytes = Text::Encoding::GetBytes(Text::Encoding::Kind::Utf8, text);
    stream->Write(bytes, 0, bytes->GetLength());
}

}  // namespace System::IO

ORVEX_REGISTER(System::IO::StreamReader, kCoreLibraryImage, "System.IO", "StreamReader") {
    c.field(ORVEX_FIELD(Private, stream)).ctor(ORVEX_METHOD(Public, ctor), {"stream"})
     .method(ORVEX_METHOD(Public, ReadLine)).method(ORVEX_METHOD(Public, ReadToEnd));
}
ORVEX_REGISTER(System::IO::StreamWriter, kCoreLibraryImage, "System.IO", "StreamWriter") {
    c.field(ORVEX_FIELD(Private, stream)).ctor(ORVEX_METHOD(Public, ctor), {"stream"})
     .method(ORVEX_OVERLOAD(Public, Write, void(const ScriptRef<ScriptString>&)), {"value"});
}
