#include "Runtime/Mono/ScriptingInvocation.h"

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/UnhandledException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"

namespace { namespace ORVEX_FILE_ID {
void LogInvocationError(const std::string& message, int line, int context) {
    DebugStringToConsole(message.c_str(), 0, "", line, kLogModeError, context);
}
}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptObject> ScriptingInvocationNoArgs::InvokeWith(void** arguments, ScriptRef<ScriptObject>* exceptionOut) {
    *exceptionOut = nullptr;
    if (!method) return nullptr;
    ScriptRef<ScriptObject> result = ScriptingInvokeMethod(method, object, arguments, exceptionOut);
    if (!*exceptionOut) return result;
    exception = *exceptionOut;
    if (raiseUnhandledOffMainThread && RaiseUnhandledExceptionEventOffMainThread(exception)) return nullptr;
    if (logException) LogScriptingException(exception.Object(), logContext, "");
    return nullptr;
}

ScriptRef<ScriptObject> ScriptingInvocationNoArgs::InvokeChecked(ScriptRef<ScriptObject>* exceptionOut) {
    void* noArguments[ScriptingArguments::kMaxArguments] = {};
    return InvokeWith(noArguments, exceptionOut);
}

ScriptRef<ScriptObject> ScriptingInvocationNoArgs::Invoke() {
    ScriptRef<ScriptObject> caught;
    return InvokeChecked(&caught);
}

bool ScriptingInvocationNoArgs::Check() {
    using namespace ORVEX_FILE_ID;
    if (!method) {
        LogInvocationError("Failed to call function because it was null", 49, 0);
        return false;
    }
    if (method->isInstance && !object) {
        LogInvocationError(FormatString("Failed to call instance function %s because the no object was provided",
                                        method->method->name.c_str()), 58, logContext);
        return false;
    }
    if (!method->isInstance && object) {
        LogInvocationError(FormatString("Failed to call static function %s because an object was provided",
                                        method->method->name.c_str()), 65, logContext);
        return false;
    }
    return true;
}

ScriptingInvocation::ScriptingInvocation(ScriptClass* klass, const char* methodName) {
    if (ScriptingManager* manager = GetMonoManagerPtr()) method = manager->GetMethodRegistry().GetMethod(klass, methodName, 0);
}

ScriptRef<ScriptObject> ScriptingInvocation::InvokeChecked(ScriptRef<ScriptObject>* exceptionOut) {
    return InvokeWith(arguments.GetArgumentArray(), exceptionOut);
}

ScriptRef<ScriptObject> ScriptingInvocation::Invoke() {
    ScriptRef<ScriptObject> caught;
    return InvokeChecked(&caught);
}

bool ScriptingInvocation::Check() {
    return ScriptingInvocationNoArgs::Check() && arguments.Matches(*method->method);
}

bool ScriptingInvocation::InvokeBoolean(ScriptRef<ScriptObject>* exceptionOut) {
    ScriptRef<ScriptObject> result = InvokeChecked(exceptionOut);
    return !*exceptionOut && IsBoxedBooleanTrue(result.Object());
}

ScriptRef<ScriptObject> ScriptingInvocation::InvokeIfValid() {
    if (!Check()) return nullptr;
    return Invoke();
}

void ScriptingInvocation::AdjustArgumentCount() {
    if (method) arguments.LimitCount(method->method->GetParamCount());
}
