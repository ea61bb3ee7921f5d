/*
 * Static shorthands that chain the codec, the pretty-printer and a type cast, keeping no state.
 * Failures travel as null through the chain; the pretty path alone turns that null into an empty
 * text.
 */
#include "Managed/Plugins/JsonConversions.h"

#include "Managed/Plugins/Json.h"
#include "Managed/Plugins/JsonCodec.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/JsonPrettyPrinter.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Plugins {

ScriptRef<ScriptString> JsonConversions::ToJson(const ScriptRef<ScriptObject>& value) { return Json::Encode(value); }

ScriptRef<ScriptString> JsonConversions::ToPrettyJson(const ScriptRef<ScriptObject>& value) {
    // Encode may give null, and Format passes null on, so the one test on the next line covers
    // both steps.
    ScriptRef<ScriptString> pretty = JsonPrettyPrinter::Format(JsonCodec::Encode(value));
    return pretty ? pretty : ScriptRef<ScriptString>(ScriptString::FromUtf8(""));
}

// The cast yields null for a value of another kind: `[1]` gives a list, `{"a":1}` null. Callers
// therefore cannot tell malformed text from text of the wrong shape.
ScriptRef<JsonList> JsonConversions::ListFromJson(const ScriptRef<ScriptString>& json) { return as_cast<JsonList>(Json::Decode(json)); }

ScriptRef<JsonDictionary> JsonConversions::DictionaryFromJson(const ScriptRef<ScriptString>& json) {
    return as_cast<JsonDictionary>(Json::Decode(json));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::JsonConversions, Plugins::kPluginsImage, "", "JsonConversions") {
    c.method(ORVEX_STATIC_METHOD(Public, ToJson), {"value"}).method(ORVEX_STATIC_METHOD(Public, ToPrettyJson), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, ListFromJson), {"json"}).method(ORVEX_STATIC_METHOD(Public, DictionaryFromJson), {"json"});
}
