/*
 * Sends values and JSON text to the engine log in readable form. LogObject encodes and hands over
 * to LogPrettyJson, which formats, logs and handles script exceptions.
 */
#include "Managed/Plugins/JsonLog.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/Json.h"
#include "Managed/Plugins/JsonPrettyPrinter.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void JsonLog::LogObject(const ScriptRef<ScriptObject>& value) { LogPrettyJson(Json::Encode(value)); }

void JsonLog::LogPrettyJson(const ScriptRef<ScriptString>& json) {
    // Starts as an empty text, so null json logs an empty message and the handler below has
    // something to print if Format throws.
    ScriptRef<ScriptString> text = ScriptString::FromUtf8("");
    try {
        if (json) text = JsonPrettyPrinter::Format(json);
        OrvexEngine::Debug::Log(ScriptRef<ScriptObject>(text));
    } catch (const ScriptException&) {
        // Prints the formatted text when only the log call threw.
        System::Console::WriteLine(text);
    }
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::JsonLog, Plugins::kPluginsImage, "", "JsonLog") {
    c.method(ORVEX_STATIC_METHOD(Public, LogObject), {"value"}).method(ORVEX_STATIC_METHOD(Public, LogPrettyJson), {"json"});
}
