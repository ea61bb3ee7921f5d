/*
 * Reads JSON text into boxed objects and writes such objects back as JSON, with the collection
 * types supplied by a Shapes table of functions. Reading descends from ReadValue through ValueFor
 * into ReadObject and ReadArray, which call back for their contents; ReadToken decides which
 * characters are already consumed when each of them starts. The reader's depth count and its
 * too-deep flag are shared by all levels, so one collection past the limit stops the whole read.
 * Writing recurses through WriteNested, which carries the chain of open collections to stop cycles
 * and excessive depth.
 */
#include "Managed/Plugins/WordJsonText.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/BoxedCollections.h"
#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Decimal.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using Text = ScriptRef<ScriptString>;
using Value = ScriptRef<ScriptObject>;
using System::Globalization::NumberStyles;
using Orvex::Script::NumberParseResult;

constexpr std::u16string_view kWordBreaks = u"{}[],:\"";
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Callers test for the end of the text first, because the cast would turn -1 into an ordinary
// character value.
bool IsWordBreak(int32_t c) { return System::Char::IsWhiteSpace(char16_t(c)) || kWordBreaks.find(char16_t(c)) != std::u16string_view::npos; }

// The value of one hexadecimal digit, 11 for b or B, and -1 for anything else, including the end
// of the text.
int32_t HexValue(int32_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Widens byte by byte without decoding, so the text has to be ASCII, as formatted numbers are.
void AppendUtf8(std::u16string& out, const std::string& text) { out.append(text.begin(), text.end()); }

// Nothing checks T here: the caller must have matched the value's class or kind first, or the
// bytes are read as the wrong type.
template <class T> T BoxedValue(ScriptObject* value) { return *static_cast<T*>(UnboxAddress(value, value->GetClass())); }

// Rules 6 to 10 of the writers: a character, a float widened to double, integers, doubles and
// decimals, and anything else by its text form.
// JSON has no text for a number that is no number or is infinite, and neither reader would read the
// rest of the text after one: it is written as null.
void WriteDouble(double value, std::u16string& out) {
    if (!std::isfinite(value)) out += u"null";
    else AppendUtf8(out, FormatDouble(value, "R"));
}

void WriteScalar(ScriptObject* value, std::u16string& out) {
    const ScriptClass* k = value->GetClass();
    // Enums are left out, so they are written as quoted text by the last step and not as numbers.
    const bool primitive = k->isValueType && !k->isEnum;
    if (primitive && k->kind == ScriptKind::Char) {
        const char16_t c = BoxedValue<char16_t>(value);
        Text one = ScriptString::FromUtf16(&c, 1);
        Plugins::WordJsonText::WriteString(one.Get(), out);
        return;
    }
    if (primitive) {
        switch (k->kind) {
            // The widened value is what gets formatted, so a float of 0.1 appears as
            // 0.10000000149011612.
            case ScriptKind::R4: WriteDouble(double(BoxedValue<float>(value)), out); return;
            case ScriptKind::R8: WriteDouble(BoxedValue<double>(value), out); return;
            case ScriptKind::I1: case ScriptKind::U1: case ScriptKind::I2: case ScriptKind::U2:
            case ScriptKind::I4: case ScriptKind::U4: case ScriptKind::I8: case ScriptKind::U8:
                AppendUtf8(out, FormatScriptValue(value, ""));
                return;
            default: break;
        }
    }
    // Goes through double, so digits beyond double precision are lost.
    if (k == Orvex::Script::ClassOfType<System::Decimal>()) {
        WriteDouble(BoxedValue<System::Decimal>(value).ToDouble(), out);
        return;
    }
    Text text = ScriptToString(value);
    Plugins::WordJsonText::WriteString(text ? text.Get() : ScriptString::FromUtf8("").Get(), out);
}

// The collections being written, outermost first: one met again inside itself is null there, as is
// anything past the nesting limit.
using Path = std::vector<const ScriptObject*>;

// The order of the tests matters: null and depth come before the class is looked at, strings and
// booleans are settled before the shapes are asked, and a value that both shape tests would accept
// is written as an array.
void WriteNested(const Value& value, const Plugins::WordJsonText::Shapes& shapes, std::u16string& out, Path& path) {
    ScriptObject* o = value.Object();
    if (!o || int32_t(path.size()) > Plugins::WordJsonText::kNestingLimit) { out += u"null"; return; }
    const ScriptClass* k = o->GetClass();
    if (k->kind == ScriptKind::String) { Plugins::WordJsonText::WriteString(static_cast<const ScriptString*>(o), out); return; }
    if (k->kind == ScriptKind::Boolean && k->isValueType) { out += BoxedValue<bool>(o) ? u"true" : u"false"; return; }
    const bool array = shapes.isArray(o);
    if (!array && !shapes.isObject(o)) { WriteScalar(o, out); return; }
    // The path holds just the collections now open, compared by identity. A list that contains
    // itself gets null at the inner place, while one list stored twice side by side is written
    // twice, because pop_back removes it after the first.
    if (std::find(path.begin(), path.end(), o) != path.end()) { out += u"null"; return; }
    path.push_back(o);
    bool first = true;
    if (array) {
        out += u'[';
        Plugins::BoxedCollections::EachItem(o, [&](const Value& item) {
            if (!first) out += u',';
            first = false;
            WriteNested(item, shapes, out, path);
            return true;
        });
        out += u']';
    } else {
        out += u'{';
        Plugins::BoxedCollections::EachEntry(o, [&](const Value& key, const Value& item) {
            if (!first) out += u',';
            first = false;
            // Keys of any type are written through their text form, since JSON names are strings.
            Text name = ScriptToString(key.Object());
            Plugins::WordJsonText::WriteString(name ? name.Get() : ScriptString::FromUtf8("").Get(), out);
            out += u':';
            WriteNested(item, shapes, out, path);
            return true;
        });
        out += u'}';
    }
    path.pop_back();
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins::WordJsonText {

using namespace ORVEX_FILE_ID;

void LogTooDeep() {
    OrvexEngine::Debug::LogError(Value(ScriptString::FromUtf8("The JSON text is nested more than " + std::to_string(kNestingLimit) +
                                                              " levels deep and was not read")));
}

void Reader::SkipWhitespace() {
    while (m_Text.Peek() >= 0 && System::Char::IsWhiteSpace(char16_t(m_Text.Peek()))) m_Text.Read();
}

// Takes characters up to a word break, which stays unread. The result is empty when a break comes
// next.
std::u16string Reader::ReadWord() {
    std::u16string word;
    while (m_Text.Peek() >= 0 && !IsWordBreak(m_Text.Peek())) word += char16_t(m_Text.Read());
    return word;
}

// Opening brackets, quotes, colons and the first character of a number are only peeked at, and the
// method that handles them consumes them. Closing brackets, commas and the words true, false and
// null are consumed here. None stands both for the end of the text and for an unknown word.
Token Reader::ReadToken() {
    SkipWhitespace();
    const int32_t c = m_Text.Peek();
    switch (c) {
        case -1: return Token::None;
        case u'{': return Token::ObjectOpen;
        case u'[': return Token::ArrayOpen;
        case u'"': return Token::String;
        case u':': return Token::Colon;
        case u'}': m_Text.Read(); return Token::ObjectClose;
        case u']': m_Text.Read(); return Token::ArrayClose;
        case u',': m_Text.Read(); return Token::Comma;
        default: break;
    }
    if (c == u'-' || (c >= u'0' && c <= u'9')) return Token::Number;
    const std::u16string word = ReadWord();
    if (word == u"true") return Token::True;
    if (word == u"false") return Token::False;
    if (word == u"null") return Token::Null;
    return Token::None;
}

Value Reader::ReadValue() { return ValueFor(ReadToken()); }

// Expects the token just returned by ReadToken, with the text still where that call left it. The
// null literal and tokens that cannot start a value both give a null reference, so the caller
// cannot tell them apart.
Value Reader::ValueFor(Token token) {
    switch (token) {
        case Token::String: return ReadString();
        case Token::Number: return ReadNumber();
        case Token::ObjectOpen: return ReadObject();
        case Token::ArrayOpen: return ReadArray();
        case Token::True: return System::Collections::Generic::BoxItem(true);
        case Token::False: return System::Collections::Generic::BoxItem(false);
        default: return nullptr;
    }
}

// The 128th open collection passes and the 129th sets m_TooDeep. Nothing clears the flag, so every
// enclosing level gives up as well.
bool Reader::Enter() {
    if (++m_Depth > kNestingLimit) m_TooDeep = true;
    return !m_TooDeep;
}

// Commas are skipped wherever a key could start, so {,"a":1,,} reads as one entry. The end of the
// text or a missing colon makes the whole object null, dropping the entries already stored.
Value Reader::ReadObject() {
    m_Text.Read();
    if (!Enter()) return nullptr;
    Value object = m_Shapes.newObject();
    while (true) {
        const Token token = ReadToken();
        if (token == Token::None) return nullptr;
        if (token == Token::Comma) continue;
        if (token == Token::ObjectClose) break;
        Text key = ReadString();
        if (ReadToken() != Token::Colon) return nullptr;
        // ReadToken only peeked at the colon, so it is taken here before the value.
        m_Text.Read();
        Value value = ReadValue();
        // Tested before storing, so the null of an abandoned inner collection does not enter the
        // object.
        if (m_TooDeep) return nullptr;
        m_Shapes.store(object, key, value);
    }
    --m_Depth;
    return object;
}

// Commas are skipped as in ReadObject, so [1,,2] has two elements. An unknown word gives None and
// makes the whole array null, as in [1,foo].
Value Reader::ReadArray() {
    m_Text.Read();
    if (!Enter()) return nullptr;
    Value array = m_Shapes.newArray();
    while (true) {
        const Token token = ReadToken();
        if (token == Token::None) return nullptr;
        if (token == Token::Comma) continue;
        if (token == Token::ArrayClose) break;
        // A colon has no place in an array and would never be consumed.
        if (token == Token::Colon) {
            m_Text.Read();
            return nullptr;
        }
        // The token has already been read, and for true, false or null its characters are gone, so
        // calling ReadValue here would lose the element.
        Value value = ValueFor(token);
        if (m_TooDeep) return nullptr;
        m_Shapes.append(array, value);
    }
    --m_Depth;
    return array;
}

// Reads up to the closing quote, or to the end of the text, where it returns what it has so far
// without an error.
Text Reader::ReadString() {
    std::u16string text;
    m_Text.Read();   // the opening quote, whatever it is
    while (true) {
        const int32_t c = m_Text.Read();
        if (c < 0 || c == u'"') break;
        if (c != u'\\') { text += char16_t(c); continue; }
        const int32_t escaped = m_Text.Read();
        if (escaped < 0) break;
        switch (escaped) {
            case u'"': case u'\\': case u'/': text += char16_t(escaped); continue;
            case u'b': text += u'\b'; continue;
            case u'f': text += u'\f'; continue;
            case u'n': text += u'\n'; continue;
            case u'r': text += u'\r'; continue;
            case u't': text += u'\t'; continue;
            case u'u': break;
            default: continue;   // dropped
        }
        int32_t unit = 0;
        int32_t taken = 0;
        for (; taken < 4 && m_Text.Peek() >= 0; ++taken) {
            const int32_t digit = HexValue(m_Text.Read());
            if (digit < 0) RaiseSystemException("FormatException", "Could not find any recognizable digits.");
            unit = unit * 16 + digit;
        }
        // An escape cut short by the end of the text ends the string.
        if (taken < 4) break;
        text += char16_t(unit);
    }
    return ScriptString::FromUtf16(text.data(), int32_t(text.size()));
}

// The decimal point alone picks the type: 12 becomes a boxed 64-bit integer and 12.0 a boxed
// double. Code that unboxes the result has to be ready for both.
Value Reader::ReadNumber() {
    const std::u16string word = ReadWord();
    if (word.find(u'.') == std::u16string::npos) {
        int64_t integer = 0;
        if (Orvex::Script::ParseInteger(word, NumberStyles::Integer, 64, false, integer) != NumberParseResult::Ok) integer = 0;
        return System::Collections::Generic::BoxItem(integer);
    }
    double number = 0;
    const NumberStyles styles = NumberStyles(int32_t(NumberStyles::Float) | int32_t(NumberStyles::AllowThousands));
    // The decimal and group separators are passed explicitly.
    if (Orvex::Script::ParseFloating(word, styles, u'.', u',', false, number) != NumberParseResult::Ok) number = 0;
    return System::Collections::Generic::BoxItem(number);
}

// The text must not be null, since its length is read at once; callers replace a missing string
// beforehand.
void WriteString(const ScriptString* text, std::u16string& out) {
    out += u'"';
    for (int32_t i = 0; i < text->GetLength(); ++i) {
        switch (const char16_t c = text->GetChars()[i]) {
            case u'"': out += u"\\\""; break;
            case u'\\': out += u"\\\\"; break;
            case u'\b': out += u"\\b"; break;
            case u'\f': out += u"\\f"; break;
            case u'\n': out += u"\\n"; break;
            case u'\r': out += u"\\r"; break;
            case u'\t': out += u"\\t"; break;
            default:
                if (c >= 32 && c <= 126) {
                    out += c;
                } else {
                    out += u"\\u";
                    // Four digits, highest first: U+00E9 gives 0, 0, E, 9. A surrogate pair
                    // becomes two escapes, which ReadString joins again.
                    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
                }
        }
    }
    out += u'"';
}

void WriteValue(const Value& value, const Shapes& shapes, std::u16string& out) {
    Path path;
    WriteNested(value, shapes, out, path);
}

}  // namespace Plugins::WordJsonText
