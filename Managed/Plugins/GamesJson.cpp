#include "Managed/Plugins/GamesJson.h"

#include "Managed/Plugins/BoxedCollections.h"
#include "Managed/Plugins/GamesJsonReader.h"
#include "Managed/Plugins/GamesJsonWriter.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/WordJsonText.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Text = ScriptRef<ScriptString>;
using Value = ScriptRef<ScriptObject>;
using Map = System::Dictionary<Text, Value>;
using Items = System::List<Value>;

const Plugins::WordJsonText::Shapes kShapes{
    [] { return Value(New<Map>()); },
    [](const Value& object, const Text& key, const Value& value) { script_cast<Map>(object)->set_Item(key, value); },
    [] { return Value(New<Items>()); },
    [](const Value& array, const Value& value) { script_cast<Items>(array)->Add(value); },
    &Plugins::BoxedCollections::IsIndexedList,
    &Plugins::BoxedCollections::IsDictionary,
};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

const WordJsonText::Shapes& GamesJson::Shapes() { return ORVEX_FILE_ID::kShapes; }

ScriptRef<ScriptObject> GamesJson::decode(const ScriptRef<ScriptString>& json) { return WordJsonText::Decode<GamesJsonReader>(json); }

ScriptRef<ScriptString> GamesJson::encode(const ScriptRef<ScriptObject>& value) {
    ScriptRef<GamesJsonWriter> writer = New<GamesJsonWriter>();
    writer->writeValue(value);
    return writer->ToString();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GamesJson, Plugins::kPluginsImage, "", "GamesJson") {
    c.method(ORVEX_STATIC_METHOD(Public, decode), {"json"}).method(ORVEX_STATIC_METHOD(Public, encode), {"value"});
}
