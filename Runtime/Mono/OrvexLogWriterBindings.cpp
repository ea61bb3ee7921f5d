// The managed console writer's internal call: its text goes to the engine's console log as is.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingStrings.h"

ORVEX_INTERNAL_CALL("OrvexEngine.OrvexLogWriter::WriteStringToOrvexLog", void, (ScriptString* text)) {
    if (text == nullptr) return;
    PrintConsole("%s", ScriptingStringToCpp(text).c_str());
}
