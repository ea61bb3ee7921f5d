/*
 * Implements line and whole-text reading twice: once for any reader, using just the virtual Read
 * and Peek, and once for a reader over a string in memory, which scans the characters directly.
 * The string reader's state is the held string and the index of its next character; its reads all
 * advance or consult that one index, so they can be mixed freely. Each of them first goes through
 * Open, which raises once Close has dropped the string.
 */
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace System::IO {

ScriptRef<ScriptString> TextReader::ReadLine() {
    std::u16string line;
    int32_t c = Read();
    // Null means that not one character was left. An empty line, where c is already a line end,
    // skips the loop and gives an empty string instead.
    if (c < 0) return nullptr;
    for (; c >= 0 && c != '\n' && c != '\r'; c = Read()) line += char16_t(c);
    // Peek first, so that a lone '\r' ends the line without swallowing the first character of the
    // next one.
    if (c == '\r' && Peek() == '\n') Read();
    return ScriptString::FromUtf16(line.data(), static_cast<int32_t>(line.size()));
}

ScriptRef<ScriptString> TextReader::ReadToEnd() {
    std::u16string rest;
    for (int32_t c = Read(); c >= 0; c = Read()) rest += char16_t(c);
    return ScriptString::FromUtf16(rest.data(), static_cast<int32_t>(rest.size()));
}

void StringReader::ctor(const ScriptRef<ScriptString>& s) {
    if (!s) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: s");
    text = s;
    position = 0;
}

// The pointer is borrowed from text, so it must not be used after Close or another ctor call
// replaces that reference.
const ScriptString* StringReader::Open() {
    if (!text) RaiseSystemException("ObjectDisposedException", "Cannot read from a closed TextReader.");
    return text.Get();
}

int32_t StringReader::Peek() {
    const ScriptString* s = Open();
    return position < s->GetLength() ? s->GetChars()[position] : -1;
}

int32_t StringReader::Read() {
    const ScriptString* s = Open();
    return position < s->GetLength() ? s->GetChars()[position++] : -1;
}

ScriptRef<ScriptString> StringReader::ReadLine() {
    const ScriptString* s = Open();
    const int32_t length = s->GetLength();
    if (position >= length) return nullptr;
    const char16_t* chars = s->GetChars();
    int32_t end = position;
    while (end < length && chars[end] != '\n' && chars[end] != '\r') ++end;
    ScriptRef<ScriptString> line = ScriptString::FromUtf16(chars + position, end - position);
    // Steps past the line end: with "ab\r\ncd" and position 0, end is 2 and position becomes 4. A
    // single '\n' or '\r' adds 1, and a last line without an end adds nothing.
    position = end < length && chars[end] == '\r' && end + 1 < length && chars[end + 1] == '\n' ? end + 2 : end + (end < length ? 1 : 0);
    return line;
}

ScriptRef<ScriptString> StringReader::ReadToEnd() {
    const ScriptString* s = Open();
    // At the end of the text this asks for zero characters, not null as ReadLine returns there.
    ScriptRef<ScriptString> rest = ScriptString::FromUtf16(s->GetChars() + position, s->GetLength() - position);
    position = s->GetLength();
    return rest;
}

}  // namespace System::IO

ORVEX_REGISTER(System::IO::TextReader, kCoreLibraryImage, "System.IO", "TextReader") {
    c.implements<System::IDisposable>()
     .method(ORVEX_INTERFACE_METHOD(Peek)).method(ORVEX_INTERFACE_METHOD(Read)).method(ORVEX_INTERFACE_METHOD(ReadLine))
     .method(ORVEX_INTERFACE_METHOD(ReadToEnd)).method(ORVEX_INTERFACE_METHOD(Close)).method(ORVEX_METHOD(Public, Dispose));
}
ORVEX_REGISTER(System::IO::StringReader, kCoreLibraryImage, "System.IO", "StringReader") {
    c.field(ORVEX_FIELD(Private, text)).field(ORVEX_FIELD(Private, position)).ctor(ORVEX_METHOD(Public, ctor), {"s"})
     .method(ORVEX_METHOD(Public, Peek)).method(ORVEX_METHOD(Public, Read)).method(ORVEX_METHOD(Public, ReadLine))
     .method(ORVEX_METHOD(Public, ReadToEnd)).method(ORVEX_METHOD(Public, Close));
}
