// Re-formats JSON text for the log, character by character and without parsing it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class JsonPrettyPrinter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JsonPrettyPrinter);
public:
    // Null for null text and when a closing bracket or comma stands outside any bracket.
    static ScriptRef<ScriptString> Format(const ScriptRef<ScriptString>& json);
};

}  // namespace Plugins
