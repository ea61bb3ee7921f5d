// Internal calls of the managed Debug class: the engine log, and the debug drawing and console
// that the player does not have.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Serialize/BuildSettings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBindingsLine = 49;

int ModeForLevel(int32_t level) {
    if (level == 0) return kLogModeScriptLog;
    return level == 1 ? kLogModeScriptWarning : kLogModeScriptError;
}

int ContextInstanceID(ScriptObject* context) { return context != nullptr ? ScriptingObjectInstanceID(context) : 0; }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Debug::INTERNAL_CALL_DrawLine", void, (Vector3f*, Vector3f*, ColorRGBAf*, float, bool)) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Debug::Internal_Log", void, (int32_t level, ScriptString* message, ScriptObject* context)) {
    using namespace ORVEX_FILE_ID;
    const std::string text = ScriptingStringToCpp(message);
    DebugStringToConsole(text.c_str(), 0, "OrvexEngineDebug", kBindingsLine, ModeForLevel(level), ContextInstanceID(context), 0);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Debug::Internal_LogException", void, (ScriptObject* exception, ScriptObject* context)) {
    if (exception == nullptr) RaiseNullException("(null)");
    LogScriptingException(exception, ORVEX_FILE_ID::ContextInstanceID(context), std::string());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Debug::ClearDeveloperConsole", void, ()) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Debug::get_isDebugBuild", bool, ()) {
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    return build != nullptr && build->isDebugBuild;
}
