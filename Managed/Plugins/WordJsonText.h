// The text rules the service layer's two small JSON codecs share (the ad codec and the games
// codec): tokens that end at word breaks, lenient objects and arrays that turn null where they
// are malformed, numbers that read as 0 when they do not parse, and a writer that escapes
// everything outside printable ASCII. The codecs differ only in their collection shapes.
#pragma once
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System::IO { class TextReader; }

namespace Plugins::WordJsonText {

// The token kinds, in the order both codecs number them.
enum class Token : int32_t { None, ObjectOpen, ObjectClose, ArrayOpen, ArrayClose, Colon, Comma, String, Number, True, False, Null };

// Objects and arrays nested deeper than this make the whole text malformed.
inline constexpr int32_t kNestingLimit = 128;

struct Shapes {
    ScriptRef<ScriptObject> (*newObject)();
    // Replaces an earlier value of the key.
    void (*store)(const ScriptRef<ScriptObject>& object, const ScriptRef<ScriptString>& key, const ScriptRef<ScriptObject>& value);
    ScriptRef<ScriptObject> (*newArray)();
    void (*append)(const ScriptRef<ScriptObject>& array, const ScriptRef<ScriptObject>& value);
    // What the writer takes as an array and as an object, in that order.
    bool (*isArray)(ScriptObject* value);
    bool (*isObject)(ScriptObject* value);
};

class Reader {
public:
    Reader(System::IO::TextReader& text, const Shapes& shapes) : m_Text(text), m_Shapes(shapes) {}
    // One value from the current position; null, with TooDeep set, for text nested past the limit.
    // A \u escape whose digits are not hexadecimal raises FormatException.
    ScriptRef<ScriptObject> ReadValue();
    Token ReadToken();
    bool TooDeep() const { return m_TooDeep; }

private:
    ScriptRef<ScriptObject> ValueFor(Token token);
    ScriptRef<ScriptObject> ReadObject();
    ScriptRef<ScriptObject> ReadArray();
    ScriptRef<ScriptString> ReadString();
    ScriptRef<ScriptObject> ReadNumber();
    std::u16string ReadWord();
    bool Enter();
    void SkipWhitespace();

    System::IO::TextReader& m_Text;
    const Shapes& m_Shapes;
    int32_t m_Depth = 0;
    bool m_TooDeep = false;
};

// Appends the value's text. Deeper than the nesting limit, or where a collection recurs inside
// itself, it writes null instead.
void WriteValue(const ScriptRef<ScriptObject>& value, const Shapes& shapes, std::u16string& out);
void WriteString(const ScriptString* text, std::u16string& out);

void LogTooDeep();

// The whole decode through a codec's reader class (made over the text, disposed also when
// reading fails): null for null text; nesting past the limit is logged and gives null.
template <class CodecReader> ScriptRef<ScriptObject> Decode(const ScriptRef<ScriptString>& text) {
    if (!text) return nullptr;
    ScriptRef<CodecReader> reader = New<CodecReader>(text);
    ScriptRef<ScriptObject> value;
    try {
        value = reader->readValue();
    } catch (...) {
        reader->Dispose();
        throw;
    }
    const bool tooDeep = reader->tooDeep;
    reader->Dispose();
    if (!tooDeep) return value;
    LogTooDeep();
    return nullptr;
}

}  // namespace Plugins::WordJsonText
