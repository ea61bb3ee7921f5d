/*
 * Turns a sequence of calls into XML text on a TextWriter, keeping the open elements on a stack so
 * that end tags need no name from the caller. A start tag is left without its closing bracket
 * until a later call shows what follows: attributes extend it, content closes it, and an immediate
 * end makes it self-closing. Output goes through one function that refuses writes after closing
 * and records that something was written. When a file is the target, the text gathers in a
 * StringWriter and is stored only in Close, so the caller has to finish with Close or Dispose.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlTextWriter.h"
#include "Platform/ScriptRuntime/ClassLibrary/ApplicationPaths.h"
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstdio>
#include <cstring>

#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Works on single UTF-8 bytes: every byte of a multi-byte character is 0x80 or above, so non-ASCII
// characters pass without being decoded.
bool IsNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Digits, '-' and '.' may follow but not lead, so "a-1" passes while "1a" and the empty string
// raise. Callers run this before they write or change state, so a bad name leaves the output as it
// was.
std::string CheckedName(const ScriptRef<ScriptString>& name) {
    const std::string text = ToUtf8(name);
    bool valid = !text.empty() && IsNameStart(static_cast<unsigned char>(text[0]));
    for (unsigned char c : text) valid = valid && IsNameChar(c);
    if (!valid) RaiseSystemException("ArgumentException", "Invalid name character in '" + text + "'.");
    return text;
}

std::string Escaped(const std::string& text, bool attribute) {
    std::string out;
    for (unsigned char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Attribute values are written between double quotes, so a quote inside would end the
            // value early; in element text it is an ordinary character.
            case '"': out += attribute ? "&quot;" : "\""; break;
            default:
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                    // The longest result, "&#x1F;" for 0x1F, takes six characters plus the
                    // terminator, which fits in eight.
                    char reference[8];
                    std::snprintf(reference, sizeof(reference), "&#x%X;", c);
                    out += reference;
                } else {
                    out += char(c);
                }
        }
    }
    return out;
}

[[noreturn]] void RaiseState(const char* token, const char* state) {
    RaiseSystemException("InvalidOperationException",
                         std::string("Token ") + token + " in state " + state + " would result in an invalid XML document.");
}

// The document behind the encoding's byte-order mark, if it writes one.
void WriteFile(const ScriptRef<ScriptString>& path, const ScriptRef<ScriptObject>& encoding, const ScriptRef<ScriptString>& text) {
    const ScriptRef<System::Text::Encoding> chosen = as_cast<System::Text::Encoding>(encoding);
    const ScriptRef<ScriptArray> mark = chosen ? chosen->GetPreamble() : nullptr;
    if (!mark || mark->GetLength() == 0) return System::IO::File::WriteAllText(path, text);
    const ScriptRef<ScriptArray> body = System::Text::Encoding::GetBytes(System::Text::Encoding::Kind::Utf8, text);
    // Mark and body share one array so that a single write covers both: a 3-byte mark and a
    // 10-byte body give 13 bytes, with the body at offset 3.
    ScriptRef<ScriptArray> bytes = ScriptArray::Create(mark->GetClass()->elementClass, mark->GetLength() + body->GetLength());
    std::memcpy(bytes->Data(), mark->Data(), size_t(mark->GetLength()));
    std::memcpy(bytes->Data() + mark->GetLength(), body->Data(), size_t(body->GetLength()));
    System::IO::File::WriteAllBytes(path, bytes);
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::Xml {

void XmlTextWriter::ctor(const ScriptRef<IO::TextWriter>& w) {
    if (!w) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: w");
    writer = w;
    indentation = 2;
    indentChar = u' ';
}

void XmlTextWriter::ctor(const ScriptRef<ScriptString>& filename_, const ScriptRef<ScriptObject>& encoding_) {
    IO::ResolveApplicationPath(filename_, "filename");   // refused paths fail now, not at Close
    // Close casts writer to StringWriter whenever filename is set, so the two have to stay paired
    // as they are here.
    ctor(ScriptRef<IO::TextWriter>(New<IO::StringWriter>()));
    filename = filename_;
    encoding = encoding_;
}

// Zero is accepted and gives line breaks with no indent.
void XmlTextWriter::set_Indentation(int32_t value) {
    if (value < 0) RaiseSystemException("ArgumentException", "Indentation value must be greater than 0.");
    indentation = value;
}

// Setting m_Started rules out a later declaration and lets Indent begin to add line breaks.
void XmlTextWriter::Emit(const std::string& text) {
    if (m_Closed) RaiseSystemException("InvalidOperationException", "The Writer is closed.");
    m_Started = true;
    writer->Write(ScriptString::FromUtf8(text));
}

void XmlTextWriter::CloseStartTag() {
    if (!m_TagOpen) return;
    m_TagOpen = false;
    Emit(">");
}

// Looks at the innermost open element: once it holds text, added white space would become part of
// its content. Nothing is added before the first output either. At depth 2 with an indentation of
// 2, the result is a line break and four indent characters.
void XmlTextWriter::Indent(size_t depth) {
    if (formatting != Formatting::Indented || !m_Started) return;
    if (!m_Levels.empty() && m_Levels.back().hasText) return;
    const std::string unit = ToUtf8(ScriptString::FromUtf16(&indentChar, 1));
    std::string text = "\n";
    for (size_t i = 0; i < depth * size_t(indentation); ++i) text += unit;
    Emit(text);
}

// Runs before the content itself is written, so that the parent's start tag is complete first. The
// flags stay set until the parent ends and decide whether its end tag gets a line of its own; at
// the top level there is no parent to mark.
void XmlTextWriter::BeforeContent(bool isText) {
    CloseStartTag();
    if (m_Levels.empty()) return;
    if (isText) m_Levels.back().hasText = true;
    else m_Levels.back().hasElements = true;
}

void XmlTextWriter::WriteStartDocument() { WriteDeclaration(nullptr); }

void XmlTextWriter::WriteStartDocument(bool standalone) { WriteDeclaration(standalone ? "yes" : "no"); }

void XmlTextWriter::WriteDeclaration(const char* standalone) {
    if (m_Started) ORVEX_FILE_ID::RaiseState("StartDocument", "Document");
    // The file constructor also writes through a StringWriter, so filename has to be tested as
    // well to keep "utf-16" out of files.
    const bool toString = !filename && writer->GetClass()->IsSubclassOf(IO::StringWriter::StaticClass());
    Emit(std::string("<?xml version=\"1.0\" encoding=\"") + (toString ? "utf-16" : "utf-8") + "\"" +
         (standalone ? std::string(" standalone=\"") + standalone + "\"" : std::string()) + "?>");
}

void XmlTextWriter::WriteEndDocument() {
    while (!m_Levels.empty()) WriteEndElement();
}

void XmlTextWriter::WriteStartElement(const ScriptRef<ScriptString>& localName) {
    const std::string name = ORVEX_FILE_ID::CheckedName(localName);
    if (m_RootClosed) ORVEX_FILE_ID::RaiseState("StartElement", "Epilog");
    BeforeContent(false);
    // The depth is taken before the push, so the root is at 0 and its children at 1; Indent also
    // still sees the parent as the innermost element.
    Indent(m_Levels.size());
    Emit("<" + name);
    m_Levels.push_back(Level{name, false, false});
    m_TagOpen = true;
}

void XmlTextWriter::CheckOpen() {
    if (m_Levels.empty()) RaiseSystemException("InvalidOperationException", "There was no XML start tag open.");
}

void XmlTextWriter::WriteEndElement() {
    CheckOpen();
    // Copied because the pop destroys the entry, while the name and flags are needed below.
    const Level level = m_Levels.back();
    m_Levels.pop_back();
    if (m_TagOpen) {
        m_TagOpen = false;
        Emit(" />");
    } else {
        // After the pop the stack size equals the depth at which the element started, so both tags
        // line up. Indented, a root "a" holding an empty "b" comes out as "<a>", then "  <b />",
        // then "</a>" on three lines.
        if (level.hasElements && !level.hasText) Indent(m_Levels.size());
        Emit("</" + level.name + ">");
    }
    if (m_Levels.empty()) m_RootClosed = true;
}

void XmlTextWriter::WriteFullEndElement() {
    CheckOpen();
    if (m_TagOpen) {
        // Clears m_TagOpen, which steers WriteEndElement away from the self-closing form.
        CloseStartTag();
        m_Levels.back().hasText = true;   // nothing between the tags
    }
    WriteEndElement();
}

void XmlTextWriter::WriteAttributeString(const ScriptRef<ScriptString>& localName, const ScriptRef<ScriptString>& value) {
    const std::string name = ORVEX_FILE_ID::CheckedName(localName);
    if (!m_TagOpen) ORVEX_FILE_ID::RaiseState("StartAttribute", "Content");
    Emit(" " + name + "=\"" + ORVEX_FILE_ID::Escaped(ToUtf8(value), true) + "\"");
}

void XmlTextWriter::WriteElementString(const ScriptRef<ScriptString>& localName, const ScriptRef<ScriptString>& value) {
    WriteStartElement(localName);
    // Skipping an empty value leaves the start tag open, so the element ends as "<a />".
    if (value && value->GetLength() > 0) WriteString(value);
    WriteEndElement();
}

void XmlTextWriter::WriteString(const ScriptRef<ScriptString>& text) {
    // Returns before BeforeContent, so empty text neither closes the start tag nor turns off
    // indentation.
    if (!text || text->GetLength() == 0) return;
    if (m_Levels.empty() && m_RootClosed) ORVEX_FILE_ID::RaiseState("Content", "Epilog");
    BeforeContent(true);
    Emit(ORVEX_FILE_ID::Escaped(text->ToUtf8(), false));
}

void XmlTextWriter::WriteComment(const ScriptRef<ScriptString>& text) {
    const std::string body = ToUtf8(text);
    if (body.find("--") != std::string::npos || (!body.empty() && body.back() == '-'))
        RaiseSystemException("ArgumentException", "An XML comment cannot contain '--', and '-' cannot be the last character.");
    // Counted as an element rather than as text, so a comment gets its own line and so does the
    // parent's end tag.
    BeforeContent(false);
    Indent(m_Levels.size());
    Emit("<!--" + body + "-->");
}

void XmlTextWriter::WriteCData(const ScriptRef<ScriptString>& text) {
    const std::string body = ToUtf8(text);
    // This sequence would end the section early, and the body is written without escaping.
    if (body.find("]]>") != std::string::npos) RaiseSystemException("ArgumentException", "Cannot have ']]>' inside an XML CDATA block.");
    BeforeContent(true);
    Emit("<![CDATA[" + body + "]]>");
}

void XmlTextWriter::WriteRaw(const ScriptRef<ScriptString>& data) {
    // Counted as text, so indentation stops in this element. Unlike WriteString, empty data still
    // closes a pending start tag.
    BeforeContent(true);
    Emit(ToUtf8(data));
}

void XmlTextWriter::Close() {
    if (m_Closed) return;
    // Has to come before m_Closed is set, because Emit raises once the writer is closed. The early
    // return above makes Dispose after Close harmless.
    WriteEndDocument();
    m_Closed = true;
    if (filename) ORVEX_FILE_ID::WriteFile(filename, encoding, static_cast<IO::StringWriter*>(writer.Get())->ToString());
    writer->Close();
}

}  // namespace System::Xml

// The numbers have to match the Formatting enum in the header.
ORVEX_REGISTER(System::Xml::Formatting, kCoreLibraryImage, "System.Xml", "Formatting") { c.constant("None", 0).constant("Indented", 1); }
// The constructors and WriteStartDocument are overloaded, so their entries spell out a signature
// to select one.
ORVEX_REGISTER(System::Xml::XmlTextWriter, kCoreLibraryImage, "System.Xml", "XmlTextWriter") {
    using System::Xml::XmlTextWriter;
    c.field(ORVEX_FIELD(Private, writer)).field(ORVEX_FIELD(Private, filename)).field(ORVEX_FIELD(Private, encoding)).field(ORVEX_FIELD(Private, formatting)).field(ORVEX_FIELD(Private, indentation))
     .field(ORVEX_FIELD(Private, indentChar)).implements<System::IDisposable>()
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<System::IO::TextWriter>&)), {"w"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<ScriptObject>&)), {"filename", "encoding"})
     .property("Formatting", ORVEX_METHOD(Public, get_Formatting), ORVEX_METHOD(Public, set_Formatting))
     .property("Indentation", ORVEX_METHOD(Public, get_Indentation), ORVEX_METHOD(Public, set_Indentation))
     .property("IndentChar", ORVEX_METHOD(Public, get_IndentChar), ORVEX_METHOD(Public, set_IndentChar))
     .method(ORVEX_OVERLOAD(Public, WriteStartDocument, void())).method(ORVEX_OVERLOAD(Public, WriteStartDocument, void(bool)), {"standalone"})
     .method(ORVEX_METHOD(Public, WriteEndDocument)).method(ORVEX_METHOD(Public, WriteStartElement), {"localName"})
     .method(ORVEX_METHOD(Public, WriteEndElement)).method(ORVEX_METHOD(Public, WriteFullEndElement))
     .method(ORVEX_METHOD(Public, WriteAttributeString), {"localName", "value"})
     .method(ORVEX_METHOD(Public, WriteElementString), {"localName", "value"}).method(ORVEX_METHOD(Public, WriteString), {"text"})
     .method(ORVEX_METHOD(Public, WriteComment), {"text"}).method(ORVEX_METHOD(Public, WriteCData), {"text"})
     .method(ORVEX_METHOD(Public, WriteRaw), {"data"}).method(ORVEX_METHOD(Public, Flush)).method(ORVEX_METHOD(Public, Close))
     .method(ORVEX_METHOD(Public, Dispose));
}
