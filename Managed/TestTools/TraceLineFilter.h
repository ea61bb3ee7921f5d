// Drops the lines of a stack trace that show the test tools' and the runtime's own frames.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace TestTools {

class TraceLineFilter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TraceLineFilter);
public:
    static ScriptRef<ScriptString> FilterTrace(const ScriptRef<ScriptString>& trace);
    static bool IsFilteredLine(const ScriptRef<ScriptString>& line);
};

}  // namespace TestTools
