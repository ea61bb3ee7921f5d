/*
 * Gives a decoded object its text form by passing itself to JsonConversions, which encodes the
 * members and then lays them out.
 */
#include "Managed/Plugins/JsonDictionary.h"

#include "Managed/Plugins/JsonConversions.h"
#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

ScriptRef<ScriptString> JsonDictionary::ToString() { return JsonConversions::ToPrettyJson(ScriptRef<ScriptObject>(this)); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::JsonDictionary, Plugins::kPluginsImage, "", "JsonDictionary") { c.method(ORVEX_METHOD(Public, ToString)); }
