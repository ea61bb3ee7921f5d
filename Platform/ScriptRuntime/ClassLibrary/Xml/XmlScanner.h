// The lexical half of the XML reader: markup and text of a UTF-16 document, one token at a
// time, with entity and character references decoded. Nesting and the document's shape are
// the reader's grammar.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Orvex::Xml {

enum class TokenKind { End, StartTag, EndTag, Text, CData, Comment, ProcessingInstruction, DocumentType };

struct XmlAttribute {
    std::u16string name;
    std::u16string value;
};

struct XmlToken {
    TokenKind kind = TokenKind::End;
    std::u16string name;    // tag or processing-instruction target
    std::u16string value;   // text, comment, instruction body
    std::vector<XmlAttribute> attributes;
    bool selfClosing = false;
    size_t offset = 0;      // where it starts in the document
};

class XmlScanner {
public:
    explicit XmlScanner(std::u16string text) : m_Text(std::move(text)) {}
    // The next token; false on malformed markup, with the error and its place kept.
    bool Next(XmlToken& token);
    const std::string& Error() const { return m_Error; }
    size_t ErrorOffset() const { return m_ErrorOffset; }
    // 1-based line and column of an offset.
    void LineAndColumn(size_t offset, int32_t& line, int32_t& column) const;
    static bool IsWhitespace(char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

private:
    bool Fail(const char* message, size_t at);
    bool ScanName(std::u16string& name);
    bool ScanReference(std::u16string& out);
    bool ScanTag(XmlToken& token);
    bool ScanUntil(const char16_t* terminator, std::u16string& out, const char* unterminated);
    bool ScanMarkup(XmlToken& token);
    void SkipWhitespace();
    std::u16string m_Text;
    size_t m_At = 0;
    std::string m_Error;
    size_t m_ErrorOffset = 0;
};

}  // namespace Orvex::Xml
