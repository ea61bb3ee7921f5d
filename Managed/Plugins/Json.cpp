/*
 * Passes both directions on to JsonCodec and adds a log entry when encoding fails. Decode needs
 * none here, because the codec logs its own failures.
 */
#include "Managed/Plugins/Json.h"

#include "Managed/Plugins/JsonCodec.h"
#include "Managed/Plugins/JsonLog.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

ScriptRef<ScriptObject> Json::Decode(const ScriptRef<ScriptString>& json) { return JsonCodec::Decode(json); }

ScriptRef<ScriptString> Json::Encode(const ScriptRef<ScriptObject>& value) {
    ScriptRef<ScriptString> text = JsonCodec::Encode(value);
    // A null value does not reach the log line: it encodes to the text null, so a null result here
    // means failure alone.
    if (text) return text;
    // The value by its text form: encoding it again would fail the same way.
    JsonLog::LogObject(ScriptString::FromUtf8("The value could not be encoded as JSON: " + ToUtf8(ScriptToString(value.Object()))));
    return nullptr;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::Json, Plugins::kPluginsImage, "", "Json") {
    c.method(ORVEX_STATIC_METHOD(Public, Decode), {"json"}).method(ORVEX_STATIC_METHOD(Public, Encode), {"value"});
}
