// The plugin library's JSON entry points.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class Json final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Json);
public:
    static ScriptRef<ScriptObject> Decode(const ScriptRef<ScriptString>& json);
    // Null, with the failure logged, when the value cannot be written.
    static ScriptRef<ScriptString> Encode(const ScriptRef<ScriptObject>& value);
};

}  // namespace Plugins
