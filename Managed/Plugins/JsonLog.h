// Logs values and JSON text pretty-printed at information level.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class JsonLog final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JsonLog);
public:
    static void LogObject(const ScriptRef<ScriptObject>& value);
    // Falls back to standard output when formatting or logging fails.
    static void LogPrettyJson(const ScriptRef<ScriptString>& json);
};

}  // namespace Plugins
