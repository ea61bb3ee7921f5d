// Turns the runtime's exception chains and stack traces into the text the engine logs, with
// each script frame's location as "(at file:line)".
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

class StackTraceUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StackTraceUtility);
public:
    // InvalidCastException for an object that is not a string.
    static bool IsSystemStacktraceType(const ScriptRef<ScriptObject>& name);
    static void SetProjectFolder(const ScriptRef<ScriptString>& folder);
    static ScriptRef<ScriptString> ExtractStackTrace();
    // The innermost exception's "Class: message", and the chain's traces, innermost first.
    static void ExtractStringFromExceptionInternal(const ScriptRef<ScriptObject>& exception, ScriptRef<ScriptString>& message,
                                                   ScriptRef<ScriptString>& stackTrace);
    // The message, a line end and the trace.
    static ScriptRef<ScriptString> GetStackTraceText(const ScriptRef<ScriptObject>& exception);
    // With stripping, lines from the formatter's own frames on are dropped and runs of system
    // frames fold into their last one.
    static ScriptRef<ScriptString> PostprocessStacktrace(const ScriptRef<ScriptString>& stackTrace, bool stripEngineInternalInformation);
};

}  // namespace OrvexEngine
