// System.Xml.XmlReader over a TextReader: the nodes of a document in order, with the
// document's grammar (one root, matching tags) checked. A malformed document raises
// XmlException naming its line and position.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlScanner.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <memory>

namespace System::IO { class TextReader; }

namespace System::Xml {

enum class XmlNodeType : int32_t {
    None = 0, Element = 1, Attribute = 2, Text = 3, CDATA = 4, EntityReference = 5, Entity = 6, ProcessingInstruction = 7,
    Comment = 8, Document = 9, DocumentType = 10, DocumentFragment = 11, Notation = 12, Whitespace = 13,
    SignificantWhitespace = 14, EndElement = 15, EndEntity = 16, XmlDeclaration = 17,
};

class XmlReader final : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(XmlReader);
public:
    // ArgumentNullException for null. The text is read on the first Read.
    static ScriptRef<XmlReader> Create(const ScriptRef<IO::TextReader>& input);
    // The next node; false at the end of the document.
    bool Read();
    XmlNodeType get_NodeType() { return m_NodeType; }
    ScriptRef<ScriptString> get_Name();
    ScriptRef<ScriptString> get_Value();
    int32_t get_Depth() { return m_Depth; }
    bool get_IsEmptyElement() { return m_NodeType == XmlNodeType::Element && m_Token.selfClosing; }
    bool get_EOF() { return m_State == State::Finished; }
    int32_t get_AttributeCount() { return m_NodeType == XmlNodeType::Element ? int32_t(m_Token.attributes.size()) : 0; }
    // Null when the current element has no such attribute.
    ScriptRef<ScriptString> GetAttribute(const ScriptRef<ScriptString>& name);
    // Skips to the next element, text, CDATA or end element; answers its kind.
    XmlNodeType MoveToContent();
    // The current element's text content up to its end element, which it consumes.
    ScriptRef<ScriptString> ReadElementString();
    // Skips the current element with all it holds.
    void Skip();
    void Close();
    void Dispose() override { Close(); }
    ~XmlReader() override;
    // Where the reader is (or where it met its error), 1-based; 0, 0 before the first Read.
    void GetPosition(int32_t& line, int32_t& column) const;

    ScriptRef<IO::TextReader> input;

private:
    enum class State : int32_t { Initial, Prolog, Root, Epilog, Finished, Closed };
    [[noreturn]] void Raise(const std::string& message, size_t offset);
    std::unique_ptr<Orvex::Xml::XmlScanner> m_Scanner;
    std::vector<std::u16string> m_Open;
    Orvex::Xml::XmlToken m_Token;
    XmlNodeType m_NodeType;
    State m_State;
    int32_t m_Depth;
    bool m_PendingEnd;   // a self-closing element was the last node: its depth ends now
    size_t m_ErrorOffset;
    bool m_Failed;
};

}  // namespace System::Xml
