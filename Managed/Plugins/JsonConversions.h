// Shorthands over the JSON codec for values and texts.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class JsonDictionary;
class JsonList;

class JsonConversions final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JsonConversions);
public:
    static ScriptRef<ScriptString> ToJson(const ScriptRef<ScriptObject>& value);
    // "" when the value cannot be written or formatted.
    static ScriptRef<ScriptString> ToPrettyJson(const ScriptRef<ScriptObject>& value);
    // Null when the text does not decode to a list, or to a dictionary.
    static ScriptRef<JsonList> ListFromJson(const ScriptRef<ScriptString>& json);
    static ScriptRef<JsonDictionary> DictionaryFromJson(const ScriptRef<ScriptString>& json);
};

}  // namespace Plugins
