/*
 * Turns the scanner's tokens into document nodes and checks what one token cannot show: that tags
 * nest, that there is one root and that nothing stray lies around it. Read is the one place that
 * fetches a token; it moves m_State from Initial through Prolog, Root and Epilog to Finished, and
 * keeps the names of the open elements in m_Open. The getters answer from m_Token and m_NodeType,
 * so their answers hold until the next Read. MoveToContent, ReadElementString and Skip advance by
 * calling Read.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Orvex::Xml::TokenKind;

// True for an empty text too. It sees text whose references are already decoded, so a space
// written as a character reference counts like a typed one.
bool AllWhitespace(const std::u16string& text) {
    for (char16_t c : text)
        if (!Orvex::Xml::XmlScanner::IsWhitespace(c)) return false;
    return true;
}

ScriptRef<ScriptString> Managed(const std::u16string& text) { return ScriptString::FromUtf16(text.data(), static_cast<int32_t>(text.size())); }

std::string Utf8(const std::u16string& text) { return ToUtf8(Managed(text)); }

}}  // namespace ::ORVEX_FILE_ID

namespace System::Xml {

XmlReader::~XmlReader() = default;

ScriptRef<XmlReader> XmlReader::Create(const ScriptRef<IO::TextReader>& input) {
    if (!input) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: input");
    auto reader = ScriptRef<XmlReader>::FromObject(CreateScriptObject(StaticClass()).Object());
    reader->input = input;
    return reader;
}

// The state is set before the throw, so a Read after a failure returns false and does not scan on.
// The offset is kept for GetPosition, since an error can lie well past the start of its token.
// m_Scanner must exist, which holds because Read loads the text before anything can fail here.
void XmlReader::Raise(const std::string& message, size_t offset) {
    int32_t line = 0, column = 0;
    m_Scanner->LineAndColumn(offset, line, column);
    m_State = State::Closed;
    m_Failed = true;
    m_ErrorOffset = offset;
    RaiseScriptException(kCoreLibraryImage, "System.Xml", "XmlException",
                         FormatExceptionMessage("%s Line %d, position %d.", message.c_str(), line, column));
}

bool XmlReader::Read() {
    using namespace ORVEX_FILE_ID;
    // A closed or finished reader answers false again and again, without an error, so loops of the
    // form while (Read()) end.
    if (m_State == State::Closed || m_State == State::Finished) return false;
    if (m_State == State::Initial) {
        ScriptRef<ScriptString> text = input->ReadToEnd();
        m_Scanner = std::make_unique<Orvex::Xml::XmlScanner>(std::u16string(text->GetChars(), size_t(text->GetLength())));
        m_State = State::Prolog;
    }
    // A self-closing element is not put on m_Open, so its end is settled by the Read after it. If
    // m_Open is empty here, that element was the root, as in <a/>, and whatever follows belongs to
    // the epilog.
    if (m_PendingEnd) {
        m_PendingEnd = false;
        if (m_Open.empty()) m_State = State::Epilog;
    }
    for (;;) {
        if (!m_Scanner->Next(m_Token)) Raise(m_Scanner->Error(), m_Scanner->ErrorOffset());
        // Taken before a start tag is pushed: in <a><b/></a> the element a has depth 0 and b has
        // depth 1.
        m_Depth = static_cast<int32_t>(m_Open.size());
        switch (m_Token.kind) {
            case TokenKind::End:
                // The name reported is the innermost open element, the last one pushed.
                if (!m_Open.empty())
                    Raise("Unexpected end of file has occurred. The following elements are not closed: " + Utf8(m_Open.back()) + ".",
                          m_Token.offset);
                // The first start tag is what ends the prolog, so a document of comments or white
                // space alone fails here.
                if (m_State == State::Prolog) Raise("Root element is missing.", m_Token.offset);
                m_State = State::Finished;
                m_NodeType = XmlNodeType::None;
                return false;
            case TokenKind::StartTag:
                // The epilog begins once the root has ended, so a start tag seen there would be a
                // second root.
                if (m_State == State::Epilog) Raise("There are multiple root elements.", m_Token.offset);
                m_State = State::Root;
                m_NodeType = XmlNodeType::Element;
                if (m_Token.selfClosing) m_PendingEnd = true;
                else m_Open.push_back(m_Token.name);
                return true;
            case TokenKind::EndTag:
                if (m_Open.empty()) Raise("Unexpected end tag.", m_Token.offset);
                if (m_Open.back() != m_Token.name)
                    Raise("The '" + Utf8(m_Open.back()) + "' start tag does not match the end tag of '" + Utf8(m_Token.name) + "'.",
                          m_Token.offset);
                m_Open.pop_back();
                // Taken again after the pop, so an end tag has the depth of its start tag. Skip
                // depends on the two being equal.
                m_Depth = static_cast<int32_t>(m_Open.size());
                if (m_Open.empty()) m_State = State::Epilog;
                m_NodeType = XmlNodeType::EndElement;
                return true;
            case TokenKind::Text:
                if (m_State != State::Root) {
                    if (!AllWhitespace(m_Token.value)) Raise("Data at the root level is invalid.", m_Token.offset);
                    continue;   // white space outside the root is no node
                }
                // White space inside the root is a node of its own kind, which lets MoveToContent
                // pass over indentation while ReadElementString still keeps it.
                m_NodeType = AllWhitespace(m_Token.value) ? XmlNodeType::Whitespace : XmlNodeType::Text;
                return true;
            case TokenKind::CData:
                if (m_State != State::Root) Raise("Data at the root level is invalid.", m_Token.offset);
                m_NodeType = XmlNodeType::CDATA;
                return true;
            case TokenKind::Comment: m_NodeType = XmlNodeType::Comment; return true;
            case TokenKind::ProcessingInstruction:
                if (m_Token.name == u"xml") {
                    // Even one space or line break before the declaration makes its offset
                    // non-zero and is refused.
                    if (m_Token.offset != 0) Raise("Unexpected XML declaration. The XML declaration must be the first node in the document.",
                                                   m_Token.offset);
                    m_NodeType = XmlNodeType::XmlDeclaration;
                } else {
                    m_NodeType = XmlNodeType::ProcessingInstruction;
                }
                return true;
            case TokenKind::DocumentType:
                if (m_State != State::Prolog) Raise("Unexpected DTD declaration.", m_Token.offset);
                m_NodeType = XmlNodeType::DocumentType;
                return true;
        }
    }
}

// After a failure this is the place of the error, otherwise the start of the current token. The
// scanner outlives Close, so the position can still be asked for afterwards.
void XmlReader::GetPosition(int32_t& line, int32_t& column) const {
    line = column = 0;
    if (m_Scanner) m_Scanner->LineAndColumn(m_Failed ? m_ErrorOffset : m_Token.offset, line, column);
}

ScriptRef<ScriptString> XmlReader::get_Name() {
    switch (m_NodeType) {
        case XmlNodeType::Element: case XmlNodeType::EndElement: case XmlNodeType::ProcessingInstruction: case XmlNodeType::XmlDeclaration:
            return ORVEX_FILE_ID::Managed(m_Token.name);
        default: return ScriptString::FromUtf8("");
    }
}

ScriptRef<ScriptString> XmlReader::get_Value() {
    switch (m_NodeType) {
        case XmlNodeType::Text: case XmlNodeType::Whitespace: case XmlNodeType::CDATA: case XmlNodeType::Comment:
        case XmlNodeType::ProcessingInstruction: case XmlNodeType::XmlDeclaration:
            return ORVEX_FILE_ID::Managed(m_Token.value);
        default: return ScriptString::FromUtf8("");
    }
}

// Names are compared as written, prefix included: "xsi:nil" is matched as plain text, and no
// namespace is resolved.
ScriptRef<ScriptString> XmlReader::GetAttribute(const ScriptRef<ScriptString>& name) {
    if (!name) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: name");
    if (m_NodeType != XmlNodeType::Element) return nullptr;
    const std::u16string wanted(name->GetChars(), size_t(name->GetLength()));
    for (const Orvex::Xml::XmlAttribute& a : m_Token.attributes)
        if (a.name == wanted) return ORVEX_FILE_ID::Managed(a.value);
    return nullptr;
}

// Stays put when the current node is already content, so calling it twice does not lose a node. At
// the end of the document it returns None.
XmlNodeType XmlReader::MoveToContent() {
    for (;;) {
        switch (m_NodeType) {
            case XmlNodeType::Element: case XmlNodeType::EndElement: case XmlNodeType::Text: case XmlNodeType::CDATA:
                return m_NodeType;
            default:
                if (!Read()) return m_NodeType;
        }
    }
}

// Joins the text, white space and CDATA pieces and passes over comments and instructions:
// <a>x<!--c-->y</a> gives "xy". On return the reader is on the node after the end tag, not on the
// end tag itself.
ScriptRef<ScriptString> XmlReader::ReadElementString() {
    if (MoveToContent() != XmlNodeType::Element)
        RaiseScriptException(kCoreLibraryImage, "System.Xml", "XmlException", "The current node is not an element.");
    // <a/> has no EndElement node, so a single Read leaves it; the loop below would run into the
    // nodes that follow.
    if (get_IsEmptyElement()) {
        Read();
        return ScriptString::FromUtf8("");
    }
    std::u16string text;
    while (Read() && m_NodeType != XmlNodeType::EndElement) {
        // Raised without going through Raise, so the reader stays open and GetPosition gives the
        // start of the nested element.
        if (m_NodeType == XmlNodeType::Element)
            RaiseScriptException(kCoreLibraryImage, "System.Xml", "XmlException", "ReadElementString could only read simple content.");
        if (m_NodeType == XmlNodeType::Text || m_NodeType == XmlNodeType::Whitespace || m_NodeType == XmlNodeType::CDATA) text += m_Token.value;
    }
    Read();
    return ORVEX_FILE_ID::Managed(text);
}

void XmlReader::Skip() {
    // Anything but an element with content is a single node, and one Read passes it.
    if (m_NodeType != XmlNodeType::Element || get_IsEmptyElement()) {
        Read();
        return;
    }
    const int32_t depth = m_Depth;
    // The depth test keeps an inner end tag from ending the loop: in <a><a></a></a>, skipping from
    // the outer a at depth 0, the first end tag has depth 1 and is passed over.
    while (Read() && !(m_NodeType == XmlNodeType::EndElement && m_Depth == depth)) {}
    Read();
}

// get_EOF stays false after this, because Closed is not Finished. If no Read came before, the text
// is never loaded.
void XmlReader::Close() {
    m_State = State::Closed;
    m_NodeType = XmlNodeType::None;
    if (input) input->Close();
}

}  // namespace System::Xml

// These numbers repeat the C++ enum's and must change together with it. Read produces None,
// Element, Text, CDATA, ProcessingInstruction, Comment, DocumentType, Whitespace, EndElement and
// XmlDeclaration; the other kinds are not reported.
ORVEX_REGISTER(System::Xml::XmlNodeType, kCoreLibraryImage, "System.Xml", "XmlNodeType") {
    c.constant("None", 0).constant("Element", 1).constant("Attribute", 2).constant("Text", 3).constant("CDATA", 4)
     .constant("EntityReference", 5).constant("Entity", 6).constant("ProcessingInstruction", 7).constant("Comment", 8)
     .constant("Document", 9).constant("DocumentType", 10).constant("DocumentFragment", 11).constant("Notation", 12)
     .constant("Whitespace", 13).constant("SignificantWhitespace", 14).constant("EndElement", 15).constant("EndEntity", 16)
     .constant("XmlDeclaration", 17);
}
// GetPosition is not registered; it serves native callers such as XmlSerializer, which uses it to
// place its errors.
ORVEX_REGISTER(System::Xml::XmlReader, kCoreLibraryImage, "System.Xml", "XmlReader") {
    c.field(ORVEX_FIELD(Private, input)).implements<System::IDisposable>()
     .method(ORVEX_STATIC_METHOD(Public, Create), {"input"}).method(ORVEX_METHOD(Public, Read))
     .method(ORVEX_METHOD(Public, get_NodeType)).method(ORVEX_METHOD(Public, get_Name)).method(ORVEX_METHOD(Public, get_Value))
     .method(ORVEX_METHOD(Public, get_Depth)).method(ORVEX_METHOD(Public, get_IsEmptyElement)).method(ORVEX_METHOD(Public, get_EOF))
     .method(ORVEX_METHOD(Public, get_AttributeCount)).method(ORVEX_METHOD(Public, GetAttribute), {"name"})
     .method(ORVEX_METHOD(Public, MoveToContent)).method(ORVEX_METHOD(Public, ReadElementString)).method(ORVEX_METHOD(Public, Skip))
     .method(ORVEX_METHOD(Public, Close)).method(ORVEX_METHOD(Public, Dispose));
}
