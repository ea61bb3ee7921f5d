/*
 * Turns JSON text into script objects and back, with one shared table, kShapes, telling the common
 * WordJsonText code that an object is a Hashtable and an array an ArrayList, so that encode
 * recognises what decode builds.
 */
#include "Managed/Plugins/AdJson.h"

#include "Managed/Plugins/AdJsonReader.h"
#include "Managed/Plugins/AdJsonWriter.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/WordJsonText.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Value = ScriptRef<ScriptObject>;

// Reads the class through value, so value must not be null. An object of a derived class counts as
// well.
bool IsA(ScriptObject* value, const ScriptClass* k) { return IsClassAssignable(k, value->GetClass()); }

// Filled by position: make an object, set a key, make an array, append, test for an array, test
// for an object. When a key is set twice, the later value stays.
const Plugins::WordJsonText::Shapes kShapes{
    [] { return Value(New<System::Hashtable>()); },
    [](const Value& object, const ScriptRef<ScriptString>& key, const Value& value) { script_cast<System::Hashtable>(object)->set_Item(key, value); },
    [] { return Value(New<System::ArrayList>()); },
    [](const Value& array, const Value& value) { script_cast<System::ArrayList>(array)->Add(value); },
    [](ScriptObject* value) { return IsA(value, System::ArrayList::StaticClass()); },
    [](ScriptObject* value) { return IsA(value, System::Hashtable::StaticClass()); },
};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

const WordJsonText::Shapes& AdJson::Shapes() { return ORVEX_FILE_ID::kShapes; }

ScriptRef<ScriptObject> AdJson::decode(const ScriptRef<ScriptString>& json) { return WordJsonText::Decode<AdJsonReader>(json); }

// Each call has a new writer with an empty builder, so no text carries over from an earlier call.
ScriptRef<ScriptString> AdJson::encode(const ScriptRef<ScriptObject>& value) {
    ScriptRef<AdJsonWriter> writer = New<AdJsonWriter>();
    writer->writeValue(value);
    return writer->ToString();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::AdJson, Plugins::kPluginsImage, "", "AdJson") {
    c.method(ORVEX_STATIC_METHOD(Public, decode), {"json"}).method(ORVEX_STATIC_METHOD(Public, encode), {"value"});
}
