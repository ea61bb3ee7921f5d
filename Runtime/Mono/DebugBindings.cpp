// Internal calls of the managed Debug class that reach the engine log.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBindingsLine = 49;

int ModeForLevel(int32_t level) {
    if (level == 0) return kLogModeScriptLog;
    return level == 1 ? kLogModeScriptWarning : kLogModeScriptError;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Debug::Internal_Log", void, (int32_t level, ScriptString* message, ScriptObject* context)) {
    using namespace ORVEX_FILE_ID;
    const std::string text = ScriptingStringToCpp(message);
    DebugStringToConsole(text.c_str(), 0, "OrvexEngineDebug", kBindingsLine, ModeForLevel(level),
                         context != nullptr ? ScriptingObjectInstanceID(context) : 0, 0);
}
