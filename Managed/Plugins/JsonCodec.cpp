/*
 * Reads JSON text into boxed script values and writes such values back as text. Decoding runs a
 * recursive descent over a Reader: LookAhead picks the parser, the parser consumes the text, and a
 * cleared success flag makes the callers unwind. Encoding recurses through WriteValue, which
 * appends to one string and asks the current strategy about values it cannot write itself. Both
 * directions stop at the same nesting limit. The strategy is static state shared by all encodes.
 */
#include "Managed/Plugins/JsonCodec.h"

#include "Managed/Plugins/BoxedCollections.h"
#include "Managed/Plugins/IJsonStrategy.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/JsonLog.h"
#include "Managed/Plugins/JsonToken.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReflectionJsonStrategy.h"
#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Decimal.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cmath>
#include <string_view>

namespace { namespace ORVEX_FILE_ID {

using Text = ScriptRef<ScriptString>;
using Value = ScriptRef<ScriptObject>;
using System::Globalization::NumberStyles;

// A starting size that saves regrowth, not a limit on the length.
constexpr size_t kBuilderCapacity = 2000;
// Wider than JSON's own set, which has no form feed or vertical tab.
constexpr std::u16string_view kWhitespace = u" \t\n\r\f\v";
// Every unit that may stand in a number, in no order: the scan only finds where the token ends,
// and the number parser judges its form.
constexpr std::u16string_view kNumberCharacters = u"0123456789+-.eE";
constexpr char kDecodeFailure[] = "The JSON text could not be decoded: ";

template <class T> Value Box(T value) { return System::Collections::Generic::BoxItem(value); }

Text ToText(const std::u16string& units) { return ScriptString::FromUtf16(units.data(), int32_t(units.size())); }

// codePoint is written only on success.
bool ParseHex(std::u16string_view digits, uint32_t& codePoint) {
    int64_t parsed = 0;
    if (Orvex::Script::ParseInteger(digits, NumberStyles::HexNumber, 32, true, parsed) != Orvex::Script::NumberParseResult::Ok) return false;
    codePoint = uint32_t(parsed);
    return true;
}

// The two ranges do not overlap: a character beyond U+FFFF is one unit of the first followed by
// one of the second.
bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The boxed numbers the writer takes: integers of every width, both floats and decimal.
bool IsNumeric(const ScriptClass* k) {
    // Enums are turned away although they are stored as integers, so WriteValue hands them to the
    // strategy.
    if (!k->isValueType || k->isEnum) return false;
    if (k == Orvex::Script::ClassOfType<System::Decimal>()) return true;
    switch (k->kind) {
        case ScriptKind::I1: case ScriptKind::U1: case ScriptKind::I2: case ScriptKind::U2: case ScriptKind::I4: case ScriptKind::U4:
        case ScriptKind::I8: case ScriptKind::U8: case ScriptKind::R4: case ScriptKind::R8: return true;
        default: return false;
    }
}

// Widens each byte to one unit, which is right for ASCII only; the callers pass nothing but number
// texts.
void AppendUtf8(std::u16string& out, const std::string& text) { out.append(text.begin(), text.end()); }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using namespace ORVEX_FILE_ID;

// The state of one decode. index is the next unread unit, depth counts the objects and arrays now
// open, and success, once cleared, ends every loop above it.
struct JsonCodec::Reader {
    std::u16string json;
    int32_t index = 0;
    bool success = true;
    int32_t depth = 0;
    bool AtEnd() const { return index >= int32_t(json.size()); }
    int32_t Remaining() const { return int32_t(json.size()) - index; }
    // Compares a prefix only; what follows the word is left for the next token. The length test
    // comes first so that a word cut off by the end of the text does not match.
    bool Spells(std::u16string_view word) const { return Remaining() >= int32_t(word.size()) && json.compare(size_t(index), word.size(), word) == 0; }
};

ScriptRef<IJsonStrategy> JsonCodec::currentStrategy;
ScriptRef<IJsonStrategy> JsonCodec::defaultStrategy;

ScriptRef<IJsonStrategy> JsonCodec::get_CurrentStrategy() {
    // Filled on first use. Setting the strategy to null therefore brings the default back on the
    // next encode.
    if (!currentStrategy) currentStrategy = get_DefaultStrategy();
    return currentStrategy;
}

void JsonCodec::set_CurrentStrategy(const ScriptRef<IJsonStrategy>& strategy) { currentStrategy = strategy; }

ScriptRef<IJsonStrategy> JsonCodec::get_DefaultStrategy() {
    if (!defaultStrategy) defaultStrategy = New<ReflectionJsonStrategy>();
    return defaultStrategy;
}

// Callers must go by the returned flag, not by the value: null is also the good result for the
// text null and for a null string.
bool JsonCodec::TryDecode(const Text& text, Value& value) {
    value = nullptr;
    if (!text) return true;
    Reader reader;
    reader.json.assign(text->GetChars(), size_t(text->GetLength()));
    value = ParseValue(reader);
    return reader.success;
}

Value JsonCodec::Decode(const Text& text) {
    Value value;
    // A decoded null and a failure both give null here; only the failure is logged. Use TryDecode
    // to tell them apart.
    if (TryDecode(text, value)) return value;
    JsonLog::LogObject(ScriptString::FromUtf8(kDecodeFailure + ToUtf8(text)));
    return nullptr;
}

ScriptRef<ScriptString> JsonCodec::Encode(const Value& value) {
    std::u16string out;
    out.reserve(kBuilderCapacity);
    // A failed write leaves half a text in out, which is dropped here. The strategy is fetched
    // once, so one encode keeps to the same strategy throughout.
    if (!WriteValue(get_CurrentStrategy(), value, out, 0)) return nullptr;
    return ToText(out);
}

// Scanner.

void JsonCodec::SkipWhitespace(Reader& reader) {
    while (!reader.AtEnd() && kWhitespace.find(reader.json[size_t(reader.index)]) != std::u16string_view::npos) ++reader.index;
}

// Moves past the token it returns, but for a string or a number only past the first unit. The
// parsers of those need the start, so they are chosen by LookAhead instead.
JsonToken JsonCodec::NextToken(Reader& reader) {
    SkipWhitespace(reader);
    // None stands both for the end of the text and for a unit that starts no token.
    if (reader.AtEnd()) return JsonToken::None;
    const char16_t c = reader.json[size_t(reader.index++)];
    switch (c) {
        case u'{': return JsonToken::ObjectOpen;
        case u'}': return JsonToken::ObjectClose;
        case u'[': return JsonToken::ArrayOpen;
        case u']': return JsonToken::ArrayClose;
        case u',': return JsonToken::Comma;
        case u':': return JsonToken::Colon;
        case u'"': return JsonToken::String;
        default: break;
    }
    // Only a minus or a digit starts a number, so .5 and +1 are refused here although those
    // characters may occur later in one.
    if (c == u'-' || (c >= u'0' && c <= u'9')) return JsonToken::Number;
    // Steps back onto the first letter so that the whole word can be compared. If no word matches,
    // the index stays on the offending unit.
    --reader.index;
    if (reader.Spells(u"false")) { reader.index += 5; return JsonToken::False; }
    if (reader.Spells(u"true")) { reader.index += 4; return JsonToken::True; }
    if (reader.Spells(u"null")) { reader.index += 4; return JsonToken::Null; }
    return JsonToken::None;
}

// Puts the index back to before the whitespace as well, which is why ParseString and ParseNumber
// skip it again themselves.
JsonToken JsonCodec::LookAhead(Reader& reader) {
    const int32_t saved = reader.index;
    const JsonToken token = NextToken(reader);
    reader.index = saved;
    return token;
}

// Grammar.

Value JsonCodec::ParseValue(Reader& reader) {
    switch (LookAhead(reader)) {
        case JsonToken::String: return ParseString(reader);
        case JsonToken::Number: return ParseNumber(reader);
        case JsonToken::ObjectOpen: return ParseObject(reader);
        case JsonToken::ArrayOpen: return ParseArray(reader);
        case JsonToken::True: NextToken(reader); return Box(true);
        case JsonToken::False: NextToken(reader); return Box(false);
        case JsonToken::Null: NextToken(reader); return nullptr;
        // Ends up here for the end of the text, an unknown unit, or a closing bracket, comma or
        // colon where a value is due.
        default: reader.success = false; return nullptr;
    }
}

Value JsonCodec::ParseObject(Reader& reader) {
    ScriptRef<JsonDictionary> table = New<JsonDictionary>();
    // Consumes the brace that LookAhead has already seen.
    NextToken(reader);
    // Past the limit the loop is not entered and the failure return below is taken. This bounds
    // the recursion, and with it the stack, for deeply nested text. A good close counts the level
    // down again; after a failure the count no longer matters.
    if (++reader.depth > kNestingLimit) reader.success = false;
    while (reader.success) {
        const JsonToken token = LookAhead(reader);
        if (token == JsonToken::None) break;
        if (token == JsonToken::Comma) { NextToken(reader); continue; }
        if (token == JsonToken::ObjectClose) {
            NextToken(reader);
            --reader.depth;
            return table;
        }
        Text name = as_cast<ScriptString>(ParseString(reader));
        // The order matters: the colon is consumed only after the name has been read whole.
        if (!reader.success || NextToken(reader) != JsonToken::Colon) break;
        Value value = ParseValue(reader);
        if (!reader.success) break;
        table->set_Item(name, value);
    }
    // Reached by every break, so a text that ends before the closing brace fails as well.
    reader.success = false;
    return nullptr;
}

Value JsonCodec::ParseArray(Reader& reader) {
    ScriptRef<JsonList> list = New<JsonList>();
    NextToken(reader);
    if (++reader.depth > kNestingLimit) reader.success = false;
    while (reader.success) {
        const JsonToken token = LookAhead(reader);
        if (token == JsonToken::None) break;
        // Commas are passed over wherever they stand, so they separate without being required:
        // [1,,2] and [1 2] both give two items.
        if (token == JsonToken::Comma) { NextToken(reader); continue; }
        if (token == JsonToken::ArrayClose) {
            NextToken(reader);
            --reader.depth;
            return list;
        }
        // A null item is a good value and is added to the list; only the flag tells it from a
        // failure.
        Value value = ParseValue(reader);
        if (!reader.success) break;
        list->Add(value);
    }
    reader.success = false;
    return nullptr;
}

Value JsonCodec::ParseString(Reader& reader) {
    std::u16string text;
    text.reserve(kBuilderCapacity);
    SkipWhitespace(reader);
    ++reader.index;   // the opening quote, unchecked
    // Leaves the loop when ParseEscape clears the flag, or at the end of a text whose closing
    // quote never came.
    while (reader.success) {
        if (reader.AtEnd()) break;
        const char16_t c = reader.json[size_t(reader.index++)];
        if (c == u'"') return ToText(text);
        // Units other than the quote and the backslash are taken as they are, line breaks
        // included.
        if (c != u'\\') { text += c; continue; }
        ParseEscape(reader, text);
    }
    reader.success = false;
    return nullptr;
}

// After a backslash; clears the flag for an escape cut short or malformed.
void JsonCodec::ParseEscape(Reader& reader, std::u16string& text) {
    if (reader.AtEnd()) { reader.success = false; return; }
    const char16_t c = reader.json[size_t(reader.index++)];
    switch (c) {
        case u'"': case u'\\': case u'/': text += c; return;
        case u'b': text += u'\b'; return;
        case u'f': text += u'\f'; return;
        case u'n': text += u'\n'; return;
        case u'r': text += u'\r'; return;
        case u't': text += u'\t'; return;
        case u'u': break;
        default: return;   // dropped with its backslash
    }
    uint32_t unit = 0;
    // The index stands on the first hex digit here. The length is tested first, since substr would
    // quietly give fewer than four digits near the end.
    if (reader.Remaining() < 4 || !ParseHex(std::u16string_view(reader.json).substr(size_t(reader.index), 4), unit)) {
        reader.success = false;
        return;
    }
    if (IsHighSurrogate(unit)) {
        uint32_t low = 0;
        const bool paired = reader.Remaining() >= 10 && reader.json[size_t(reader.index) + 4] == u'\\' &&
                            reader.json[size_t(reader.index) + 5] == u'u' &&
                            ParseHex(std::u16string_view(reader.json).substr(size_t(reader.index) + 6, 4), low) && IsLowSurrogate(low);
        if (!paired) { reader.success = false; return; }
        // The pair goes in as its two UTF-16 units, so no code point has to be computed.
        text += char16_t(unit);
        text += char16_t(low);
        reader.index += 10;
        return;
    }
    // The code point becomes its character: a lone low surrogate is none, and the conversion's
    // argument error reaches the caller of the decode.
    const ScriptRef<ScriptString> character = System::Char::ConvertFromUtf32(int32_t(unit));
    text.append(character->GetChars(), size_t(character->GetLength()));
    reader.index += 4;
}

Value JsonCodec::ParseNumber(Reader& reader) {
    SkipWhitespace(reader);
    // Starts on the first unit, already known to be a digit or a minus, and ends on the last one
    // that belongs to the number.
    int32_t last = reader.index;
    while (last + 1 < int32_t(reader.json.size()) && kNumberCharacters.find(reader.json[size_t(last) + 1]) != std::u16string_view::npos) ++last;
    const std::u16string_view token = std::u16string_view(reader.json).substr(size_t(reader.index), size_t(last - reader.index + 1));
    reader.index = last + 1;
    // A point or an exponent makes a double, anything else a 64-bit integer: 12 is boxed as an
    // integer, 12.0 and 12e0 as doubles.
    const bool floating = token.find_first_of(u".eE") != std::u16string_view::npos;
    if (floating) {
        double number = 0;
        // The flag may be overwritten because ParseValue is reached only while it is true. A token
        // such as 1-2 is scanned whole and then refused here.
        reader.success = Orvex::Script::ParseFloating(token, NumberStyles::Any, u'.', u',', false, number) == Orvex::Script::NumberParseResult::Ok;
        return Box(number);
    }
    int64_t number = 0;
    // An integer beyond 64 bits fails the decode; it does not fall back to a double.
    reader.success = Orvex::Script::ParseInteger(token, NumberStyles::Any, 64, false, number) == Orvex::Script::NumberParseResult::Ok;
    return Box(number);
}

// Writer.

// A replacement that needs replacing in its turn counts against the nesting limit: a strategy whose
// replacements never end would otherwise run the writer out of stack.
bool JsonCodec::WriteValue(const ScriptRef<IJsonStrategy>& strategy, const Value& value, std::u16string& out, int32_t depth) {
    Value current = value;
    // Each pass either writes the value or swaps it for the strategy's replacement and tests that
    // from the top. The count starts afresh for every value, apart from depth.
    for (int32_t replaced = 0;; ++replaced) {
        ScriptObject* o = current.Object();
        if (!o) { out += u"null"; return true; }
        const ScriptClass* k = o->GetClass();
        if (k->kind == ScriptKind::String) {
            const auto* s = static_cast<const ScriptString*>(o);
            WriteString(s->GetChars(), s->GetLength(), out);
            return true;
        }
        // Tested before the enumerables, since a dictionary may be one too and would then come out
        // as an array. Strings were handled earlier for the same reason.
        if (BoxedCollections::IsDictionary(o)) return WriteObject(strategy, o, out, depth + 1);
        if (BoxedCollections::IsEnumerable(o)) return WriteArray(strategy, o, out, depth + 1);
        if (IsNumeric(k)) return WriteNumber(o, out);
        if (k->kind == ScriptKind::Boolean) {
            out += *static_cast<bool*>(UnboxAddress(o, k)) ? u"true" : u"false";
            return true;
        }
        Value replacement;
        // With a limit of 3, three replacements would be tried and a fourth refused. A strategy
        // that succeeds with null has null written on the next pass.
        if (replaced == kNestingLimit || !strategy || !strategy->ConvertValue(current, replacement)) return false;
        current = replacement;
    }
}

bool JsonCodec::WriteObject(const ScriptRef<IJsonStrategy>& strategy, ScriptObject* dictionary, std::u16string& out, int32_t depth) {
    // The outermost container has depth 1. A collection that contains itself ends here with false
    // instead of recursing without end.
    if (depth > kNestingLimit) return false;
    out += u'{';
    bool first = true;
    const bool whole = BoxedCollections::EachEntry(dictionary, [&](const Value& key, const Value& value) {
        // The comma goes before each entry but the first, so none is left trailing.
        if (!first) out += u',';
        first = false;
        if (auto name = as_cast<ScriptString>(key)) WriteString(name->GetChars(), name->GetLength(), out);
        else if (!WriteValue(strategy, key, out, depth)) return false;
        out += u':';
        return WriteValue(strategy, value, out, depth);
    });
    if (!whole) return false;
    out += u'}';
    return true;
}

bool JsonCodec::WriteArray(const ScriptRef<IJsonStrategy>& strategy, ScriptObject* enumerable, std::u16string& out, int32_t depth) {
    if (depth > kNestingLimit) return false;
    out += u'[';
    bool first = true;
    const bool whole = BoxedCollections::EachItem(enumerable, [&](const Value& item) {
        if (!first) out += u',';
        first = false;
        // The items get this array's depth; WriteValue adds one only if an item is itself a
        // container.
        return WriteValue(strategy, item, out, depth);
    });
    if (!whole) return false;
    out += u']';
    return true;
}

// Escapes the quote, the backslash and the five control characters that have a short form; a"b
// becomes "a\"b". Other units are copied one by one, which keeps surrogate pairs together.
void JsonCodec::WriteString(const char16_t* units, int32_t length, std::u16string& out) {
    out += u'"';
    for (int32_t i = 0; i < length; ++i) {
        switch (const char16_t c = units[i]) {
            case u'"': out += u"\\\""; break;
            case u'\\': out += u"\\\\"; break;
            case u'\b': out += u"\\b"; break;
            case u'\f': out += u"\\f"; break;
            case u'\n': out += u"\\n"; break;
            case u'\r': out += u"\\r"; break;
            case u'\t': out += u"\\t"; break;
            default: out += c; break;
        }
    }
    out += u'"';
}

bool JsonCodec::WriteNumber(ScriptObject* value, std::u16string& out) {
    ScriptClass* k = value->GetClass();
    // The address of the number inside its box. Each cast below must match the kind exactly, or
    // the wrong bytes are read.
    void* data = UnboxAddress(value, k);
    // JSON has no text for a number that is no number or is infinite, and the reader would refuse the
    // whole text for one: it is written as null.
    const bool finite = k->kind == ScriptKind::R4 ? std::isfinite(*static_cast<float*>(data))
                      : k->kind == ScriptKind::R8 ? std::isfinite(*static_cast<double*>(data)) : true;
    if (!finite) {
        out += u"null";
        return true;
    }
    switch (k->kind) {
        // Wide integers are formatted as integers: a double cannot hold every 64-bit value beyond
        // 2 to the 53rd. The 8 and 16-bit ones below fit a double exactly, so that path loses
        // nothing.
        case ScriptKind::I4: case ScriptKind::U4: case ScriptKind::I8: case ScriptKind::U8:
            AppendUtf8(out, FormatScriptValue(value, ""));
            return true;
        case ScriptKind::R4: AppendUtf8(out, FormatSingle(*static_cast<float*>(data), "")); return true;
        case ScriptKind::I1: AppendUtf8(out, FormatDouble(*static_cast<int8_t*>(data), "R")); return true;
        case ScriptKind::U1: AppendUtf8(out, FormatDouble(*static_cast<uint8_t*>(data), "R")); return true;
        case ScriptKind::I2: AppendUtf8(out, FormatDouble(*static_cast<int16_t*>(data), "R")); return true;
        case ScriptKind::U2: AppendUtf8(out, FormatDouble(*static_cast<uint16_t*>(data), "R")); return true;
        // "R" is the round-trip format: the text reads back as the same double.
        case ScriptKind::R8: AppendUtf8(out, FormatDouble(*static_cast<double*>(data), "R")); return true;
        default: AppendUtf8(out, FormatScriptValue(value, "")); return true;   // decimal
    }
}

}  // namespace Plugins

// The names and numbers are written out by hand and have to agree with the enum, so a new token
// needs an entry here too.
ORVEX_REGISTER(Plugins::JsonToken, Plugins::kPluginsImage, "", "JsonToken") {
    c.constant("None", 0).constant("ObjectOpen", 1).constant("ObjectClose", 2).constant("ArrayOpen", 3).constant("ArrayClose", 4)
     .constant("Colon", 5).constant("Comma", 6).constant("String", 7).constant("Number", 8).constant("True", 9).constant("False", 10)
     .constant("Null", 11);
}

// Only the entry points and the strategy are registered; the scanner, the grammar and the writer
// stay reachable from C++ alone.
ORVEX_REGISTER(Plugins::JsonCodec, Plugins::kPluginsImage, "", "JsonCodec") {
    c.field(ORVEX_FIELD(Private, currentStrategy)).field(ORVEX_FIELD(Private, defaultStrategy))
     .method(ORVEX_STATIC_METHOD(Public, TryDecode), {"json", "value"}).method(ORVEX_STATIC_METHOD(Public, Decode), {"json"})
     .method(ORVEX_STATIC_METHOD(Public, Encode), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, get_CurrentStrategy)).method(ORVEX_STATIC_METHOD(Public, set_CurrentStrategy), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, get_DefaultStrategy));
}
