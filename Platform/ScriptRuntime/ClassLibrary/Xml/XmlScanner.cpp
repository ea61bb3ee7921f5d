/*
 * Cuts a UTF-16 document into tokens with a single cursor, m_At, that the scan methods share and
 * move forward. Next takes text itself and hands whatever follows a '<' to ScanMarkup, which tells
 * comments, CDATA, document types and instructions apart and leaves tags to ScanTag. A method that
 * cannot go on returns through Fail, and its callers pass the false straight up to Next. The first
 * error is kept for good, so after it Next yields no more tokens.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlScanner.h"

#include <string_view>

namespace { namespace ORVEX_FILE_ID {

// Takes every unit from 0xC0 up, surrogate halves included, so a character beyond 0xFFFF passes in
// a name as two units. The colon counts as a letter, which makes "xsi:nil" one name.
bool IsNameStart(char16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0xC0; }
bool IsNameChar(char16_t c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7; }

// A code point as UTF-16; false for one XML does not allow.
bool AppendCodePoint(uint32_t cp, std::u16string& out) {
    // Refuses zero, most control characters, lone surrogates, 0xFFFE and 0xFFFF, so a character
    // reference cannot bring them into the text.
    const bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
                         (cp >= 0x10000 && cp <= 0x10FFFF);
    if (!allowed) return false;
    if (cp < 0x10000) out += char16_t(cp);
    else {
        // Beyond 0xFFFF a surrogate pair is needed. For 0x1F600 the rest is 0xF600: its upper
        // bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
        cp -= 0x10000;
        out += char16_t(0xD800 + (cp >> 10));
        out += char16_t(0xDC00 + (cp & 0x3FF));
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Xml {

// Returns false so that a caller can report and leave in one statement. An empty m_Error means no
// error, so a message must not be empty.
bool XmlScanner::Fail(const char* message, size_t at) {
    if (m_Error.empty()) {
        m_Error = message;
        m_ErrorOffset = at;
    }
    return false;
}

void XmlScanner::LineAndColumn(size_t offset, int32_t& line, int32_t& column) const {
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < m_Text.size(); ++i) {
        if (m_Text[i] == '\n') { ++line; column = 1; }
        else ++column;
    }
}

void XmlScanner::SkipWhitespace() {
    while (m_At < m_Text.size() && IsWhitespace(m_Text[m_At])) ++m_At;
}

bool XmlScanner::ScanName(std::u16string& name) {
    using namespace ORVEX_FILE_ID;
    const size_t start = m_At;
    if (m_At >= m_Text.size() || !IsNameStart(m_Text[m_At])) return Fail("Name expected.", m_At);
    while (m_At < m_Text.size() && IsNameChar(m_Text[m_At])) ++m_At;
    name.assign(m_Text, start, m_At - start);
    return true;
}

// At '&': a predefined entity or a character reference.
bool XmlScanner::ScanReference(std::u16string& out) {
    const size_t start = m_At;
    const size_t semicolon = m_Text.find(u';', m_At);
    // The body may have at most 11 units, so a stray '&' is reported at its own place and not
    // paired with a ';' far off in the text.
    if (semicolon == std::u16string::npos || semicolon - m_At > 12) return Fail("Reference not terminated by ';'.", start);
    const std::u16string_view body(m_Text.data() + m_At + 1, semicolon - m_At - 1);
    // The cursor is already past the reference when the body is examined, which is why the errors
    // below use start.
    m_At = semicolon + 1;
    if (body == u"lt") out += u'<';
    else if (body == u"gt") out += u'>';
    else if (body == u"amp") out += u'&';
    else if (body == u"quot") out += u'"';
    else if (body == u"apos") out += u'\'';
    else if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x';
        uint32_t cp = 0;
        size_t digits = 0;
        // For "#x41" the digits 4 and 1 take cp to 4 and then 65, the letter A; for "#65" the
        // steps are 6 and 65.
        for (size_t i = hex ? 2 : 1; i < body.size(); ++i, ++digits) {
            const char16_t c = body[i];
            uint32_t d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return Fail("Invalid character reference.", start);
            cp = cp * (hex ? 16 : 10) + d;
            // Tested after each digit, not at the end: cp stays small enough that the next
            // multiplication cannot overflow 32 bits.
            if (cp > 0x10FFFF) return Fail("Invalid character reference.", start);
        }
        // No digits at all, as in "#x", is caught here; cp would still be 0.
        if (digits == 0 || !ORVEX_FILE_ID::AppendCodePoint(cp, out)) return Fail("Invalid character reference.", start);
    } else {
        return Fail("Reference to an undeclared entity.", start);
    }
    return true;
}

// The text goes to out without the terminator, and the cursor ends up behind the terminator. When
// none is found the error is placed where the content began.
bool XmlScanner::ScanUntil(const char16_t* terminator, std::u16string& out, const char* unterminated) {
    const size_t end = m_Text.find(terminator, m_At);
    if (end == std::u16string::npos) return Fail(unterminated, m_At);
    out.assign(m_Text, m_At, end - m_At);
    m_At = end + std::char_traits<char16_t>::length(terminator);
    return true;
}

// After '<': a start or end tag.
bool XmlScanner::ScanTag(XmlToken& token) {
    // Read without a bounds test: ScanMarkup has already failed if nothing follows the '<'.
    if (m_Text[m_At] == '/') {
        ++m_At;
        token.kind = TokenKind::EndTag;
        if (!ScanName(token.name)) return false;
        SkipWhitespace();
        if (m_At >= m_Text.size() || m_Text[m_At] != '>') return Fail("'>' expected at the end of an end tag.", m_At);
        ++m_At;
        return true;
    }
    token.kind = TokenKind::StartTag;
    if (!ScanName(token.name)) return false;
    for (;;) {
        const size_t before = m_At;
        SkipWhitespace();
        if (m_At >= m_Text.size()) return Fail("Unexpected end of file in a tag.", m_At);
        if (m_Text[m_At] == '>') { ++m_At; return true; }
        if (m_Text[m_At] == '/') {
            if (m_At + 1 >= m_Text.size() || m_Text[m_At + 1] != '>') return Fail("'>' expected after '/'.", m_At);
            m_At += 2;
            token.selfClosing = true;
            return true;
        }
        // If skipping white space did not move the cursor, two attributes touch, as in a="1"b="2".
        // After the tag name the same test stops a character that cannot belong to the name.
        if (m_At == before) return Fail("Whitespace expected between attributes.", m_At);
        XmlAttribute attribute;
        const size_t nameAt = m_At;
        if (!ScanName(attribute.name)) return false;
        // Checked before the value is read, with the error placed on the second of the two names.
        for (const XmlAttribute& a : token.attributes)
            if (a.name == attribute.name) return Fail("An attribute is given twice.", nameAt);
        SkipWhitespace();
        if (m_At >= m_Text.size() || m_Text[m_At] != '=') return Fail("'=' expected after an attribute name.", m_At);
        ++m_At;
        SkipWhitespace();
        if (m_At >= m_Text.size() || (m_Text[m_At] != '"' && m_Text[m_At] != '\'')) return Fail("A quoted attribute value is expected.", m_At);
        const char16_t quote = m_Text[m_At++];
        while (m_At < m_Text.size() && m_Text[m_At] != quote) {
            const char16_t c = m_Text[m_At];
            if (c == '<') return Fail("'<' is not allowed in an attribute value.", m_At);
            // A decoded character is added without passing the tests around it, so a referenced
            // quote does not end the value, a referenced '<' is accepted and a referenced line
            // break stays a line break.
            if (c == '&') { if (!ScanReference(attribute.value)) return false; continue; }
            // Whitespace characters in a value read as spaces.
            attribute.value += c == '\t' || c == '\n' || c == '\r' ? u' ' : c;
            ++m_At;
        }
        if (m_At >= m_Text.size()) return Fail("Unexpected end of file in an attribute value.", m_At);
        ++m_At;
        token.attributes.push_back(std::move(attribute));
    }
}

// After '<': everything that starts with '<'.
bool XmlScanner::ScanMarkup(XmlToken& token) {
    // The rest of the document without copying it. substr shortens itself near the end of the
    // text, so the prefix tests below need no length checks.
    const std::u16string_view rest(m_Text.data() + m_At, m_Text.size() - m_At);
    if (rest.substr(0, 3) == u"!--") {
        m_At += 3;
        token.kind = TokenKind::Comment;
        if (!ScanUntil(u"-->", token.value, "Unexpected end of file in a comment.")) return false;
        if (token.value.find(u"--") != std::u16string::npos) return Fail("'--' is not allowed in a comment.", token.offset);
        return true;
    }
    if (rest.substr(0, 8) == u"![CDATA[") {
        m_At += 8;
        token.kind = TokenKind::CData;
        return ScanUntil(u"]]>", token.value, "Unexpected end of file in a CDATA section.");
    }
    if (rest.substr(0, 8) == u"!DOCTYPE") {
        // Skipped whole; an internal subset is bracketed.
        m_At += 8;
        token.kind = TokenKind::DocumentType;
        // In <!DOCTYPE a [<!ELEMENT a ANY>]> the first '>' is met with brackets at 1 and passed
        // over; the last one, with brackets back at 0, ends the token.
        int brackets = 0;
        for (; m_At < m_Text.size(); ++m_At) {
            const char16_t c = m_Text[m_At];
            if (c == '[') ++brackets;
            else if (c == ']') --brackets;
            else if (c == '>' && brackets <= 0) { ++m_At; return true; }
        }
        return Fail("Unexpected end of file in a document type.", token.offset);
    }
    if (!rest.empty() && rest[0] == '?') {
        ++m_At;
        token.kind = TokenKind::ProcessingInstruction;
        if (!ScanName(token.name)) return false;
        if (!ScanUntil(u"?>", token.value, "Unexpected end of file in a processing instruction.")) return false;
        // Drops the white space between target and body, so <?xml version="1.0"?> has the value
        // version="1.0". A body of white space alone becomes empty.
        const size_t first = token.value.find_first_not_of(u" \t\r\n");
        token.value.erase(0, first == std::u16string::npos ? token.value.size() : first);
        return true;
    }
    if (rest.empty()) return Fail("Unexpected end of file after '<'.", m_At);
    return ScanTag(token);
}

bool XmlScanner::Next(XmlToken& token) {
    // Starts from a fresh token, since the scan methods add to value and attributes and would
    // otherwise build on the last token's.
    token = XmlToken();
    if (!m_Error.empty()) return false;
    token.offset = m_At;
    // The cursor does not move here, so asking again at the end gives End again.
    if (m_At >= m_Text.size()) { token.kind = TokenKind::End; return true; }
    if (m_Text[m_At] == '<') {
        ++m_At;
        return ScanMarkup(token);
    }
    token.kind = TokenKind::Text;
    while (m_At < m_Text.size() && m_Text[m_At] != '<') {
        const char16_t c = m_Text[m_At];
        // ScanReference has moved the cursor past the ';' itself, so the step at the foot of the
        // loop must be left out. A decoded '<' goes into the value and does not end the text.
        if (c == '&') { if (!ScanReference(token.value)) return false; continue; }
        if (c == ']' && std::u16string_view(m_Text.data() + m_At, m_Text.size() - m_At).substr(0, 3) == u"]]>")
            return Fail("']]>' is not allowed in text.", m_At);
        if (c == 0 || (c < 0x20 && !IsWhitespace(c))) return Fail("Invalid character in text.", m_At);
        // Line ends read as '\n'.
        if (c == '\r') {
            token.value += u'\n';
            // Steps over the second half of "\r\n", so that the pair gives one '\n' and not two; a
            // '\r' alone gives one as well.
            if (m_At + 1 < m_Text.size() && m_Text[m_At + 1] == '\n') ++m_At;
        } else {
            token.value += c;
        }
        ++m_At;
    }
    return true;
}

}  // namespace Orvex::Xml
