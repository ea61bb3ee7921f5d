// The one formatter behind the text forms of the engine's value types.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

class OrvexString final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(OrvexString);
public:
    // Composite formatting of `args` (FormatException for a malformed format).
    static ScriptRef<ScriptString> Format(const ScriptRef<ScriptString>& fmt, const ScriptRef<ScriptArray>& args);
};

}  // namespace OrvexEngine
