// System.Xml.XmlTextWriter: well-formed XML onto a TextWriter, optionally indented.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>
#include <vector>

namespace System::IO { class TextWriter; }

namespace System::Xml {

enum class Formatting : int32_t { None = 0, Indented = 1 };

class XmlTextWriter final : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(XmlTextWriter);
public:
    // ArgumentNullException for null.
    void ctor(const ScriptRef<IO::TextWriter>& w);
    // A file inside the application's folders, UTF-8 whatever `encoding` says (with its byte-order
    // mark when it writes one); the document is kept until Close and then written whole, so a
    // crash leaves the old file as it was.
    void ctor(const ScriptRef<ScriptString>& filename, const ScriptRef<ScriptObject>& encoding);
    Formatting get_Formatting() { return formatting; }
    void set_Formatting(Formatting value) { formatting = value; }
    int32_t get_Indentation() { return indentation; }
    // ArgumentException below 0.
    void set_Indentation(int32_t value);
    char16_t get_IndentChar() { return indentChar; }
    void set_IndentChar(char16_t value) { indentChar = value; }

    // The declaration ("utf-16" over a string writer, else "utf-8"), with standalone "yes" or "no"
    // when given; only as the first output.
    void WriteStartDocument();
    void WriteStartDocument(bool standalone);
    // Closes every open element.
    void WriteEndDocument();
    // ArgumentException for an invalid name; InvalidOperationException for a second root.
    void WriteStartElement(const ScriptRef<ScriptString>& localName);
    // "<a />" for an element with nothing in it. InvalidOperationException when none is open.
    void WriteEndElement();
    // Always "<a></a>".
    void WriteFullEndElement();
    // Only while a start tag is open (InvalidOperationException otherwise).
    void WriteAttributeString(const ScriptRef<ScriptString>& localName, const ScriptRef<ScriptString>& value);
    void WriteElementString(const ScriptRef<ScriptString>& localName, const ScriptRef<ScriptString>& value);
    // Escaped text; characters below U+0020 other than tab and line ends as character references.
    void WriteString(const ScriptRef<ScriptString>& text);
    // ArgumentException for text with "--" or ending in '-'.
    void WriteComment(const ScriptRef<ScriptString>& text);
    // ArgumentException for text with "]]>".
    void WriteCData(const ScriptRef<ScriptString>& text);
    void WriteRaw(const ScriptRef<ScriptString>& data);
    void Flush() {}
    // Closes the open elements and the writer beneath.
    void Close();
    void Dispose() override { Close(); }

    ScriptRef<IO::TextWriter> writer;
    ScriptRef<ScriptString> filename;   // set when writing a file
    ScriptRef<ScriptObject> encoding;   // of the file
    Formatting formatting;
    int32_t indentation;
    char16_t indentChar;

private:
    struct Level {
        std::string name;
        bool hasElements;
        bool hasText;
    };
    void Emit(const std::string& text);
    void CloseStartTag();
    // The line break and indent before markup at this depth, unless inside mixed content.
    void Indent(size_t depth);
    void BeforeContent(bool isText);
    void CheckOpen();
    void WriteDeclaration(const char* standalone);
    std::vector<Level> m_Levels;
    bool m_TagOpen;
    bool m_Started;      // anything written
    bool m_RootClosed;
    bool m_Closed;
};

}  // namespace System::Xml
