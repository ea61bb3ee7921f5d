// The plugin library's JSON text codec: text to plain value trees (JsonDictionary, JsonList,
// strings, 64-bit integers, doubles, booleans, null) and value trees to text, other objects
// going through a strategy.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace Plugins {

class IJsonStrategy;
enum class JsonToken : int32_t;

class JsonCodec final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JsonCodec);
public:
    // Objects and arrays nested deeper than this are malformed text and fail a write.
    static constexpr int32_t kNestingLimit = 128;

    // Null text gives null and true; otherwise one value from the start, what follows ignored.
    static bool TryDecode(const ScriptRef<ScriptString>& text, ScriptRef<ScriptObject>& value);
    // Null (and the text logged) when the text does not decode.
    static ScriptRef<ScriptObject> Decode(const ScriptRef<ScriptString>& text);
    // Null when any part of the value cannot be written.
    static ScriptRef<ScriptString> Encode(const ScriptRef<ScriptObject>& value);

    // Set to the default strategy when first read while empty.
    static ScriptRef<IJsonStrategy> get_CurrentStrategy();
    static void set_CurrentStrategy(const ScriptRef<IJsonStrategy>& strategy);
    static ScriptRef<IJsonStrategy> get_DefaultStrategy();

private:
    struct Reader;
    static void SkipWhitespace(Reader& reader);
    static JsonToken NextToken(Reader& reader);
    static JsonToken LookAhead(Reader& reader);
    static ScriptRef<ScriptObject> ParseValue(Reader& reader);
    static ScriptRef<ScriptObject> ParseObject(Reader& reader);
    static ScriptRef<ScriptObject> ParseArray(Reader& reader);
    static ScriptRef<ScriptObject> ParseString(Reader& reader);
    static void ParseEscape(Reader& reader, std::u16string& text);
    static ScriptRef<ScriptObject> ParseNumber(Reader& reader);

    static bool WriteValue(const ScriptRef<IJsonStrategy>& strategy, const ScriptRef<ScriptObject>& value, std::u16string& out, int32_t depth);
    static bool WriteObject(const ScriptRef<IJsonStrategy>& strategy, ScriptObject* dictionary, std::u16string& out, int32_t depth);
    static bool WriteArray(const ScriptRef<IJsonStrategy>& strategy, ScriptObject* enumerable, std::u16string& out, int32_t depth);
    static void WriteString(const char16_t* units, int32_t length, std::u16string& out);
    static bool WriteNumber(ScriptObject* value, std::u16string& out);

    static ScriptRef<IJsonStrategy> currentStrategy;
    static ScriptRef<IJsonStrategy> defaultStrategy;
};

}  // namespace Plugins
