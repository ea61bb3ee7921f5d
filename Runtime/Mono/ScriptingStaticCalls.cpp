/*
 * Finds static managed methods by class or by class name and runs them through one shared invoke
 * step. Both lookups log a failure themselves and return null; otherwise they pass the method to
 * InvokeStaticMethod, which checks the thread, makes the call and logs a thrown exception. A
 * caller that needs to tell an exception from another null result passes an exception slot.
 */
#include "Runtime/Mono/ScriptingStaticCalls.h"

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingExceptions.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int kLogModeUnattached = 0x40001;
void LogCallError(const std::string& message, int line, int mode = kLogModeError) {
    DebugStringToConsole(message.c_str(), 0, "", line, mode);
}
}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptObject> CallStaticMethod(ScriptClass* klass, const char* methodName, void** arguments,
                                         ScriptRef<ScriptObject>* exception) {
    // A null class takes the same path as a missing method and is logged with an empty class name.
    // The caller's exception slot is not touched on that path.
    const ScriptMethod* method = klass ? klass->FindMethod(methodName) : nullptr;
    if (!method) {
        ORVEX_FILE_ID::LogCallError(FormatString("Couldn't call method %s in class %s because it wasn't found.", methodName,
                                                 klass ? klass->name.c_str() : ""), 191);
        return nullptr;
    }
    // InvokeStaticMethod writes to the slot unconditionally, so a local one serves callers that
    // pass none. The exception is still logged.
    ScriptRef<ScriptObject> caught;
    return InvokeStaticMethod(method, arguments, exception ? exception : &caught);
}

ScriptRef<ScriptObject> CallStaticMethodByClassName(const char* className, const char* methodName, void** arguments,
                                                    ScriptRef<ScriptObject>* exception) {
    const ScriptMethod* method = FindStaticMethod(className, methodName);
    if (!method) {
        ORVEX_FILE_ID::LogCallError(FormatString("Couldn't call method %s because the class %s or method couldn't be found.",
                                                 methodName, className), 203);
        return nullptr;
    }
    ScriptRef<ScriptObject> caught;
    return InvokeStaticMethod(method, arguments, exception ? exception : &caught);
}

// The exception pointer must not be null. It is cleared first, so an early return does not leave
// an exception from a previous call in it.
ScriptRef<ScriptObject> InvokeStaticMethod(const ScriptMethod* method, void** arguments, ScriptRef<ScriptObject>* exception) {
    using namespace ORVEX_FILE_ID;
    *exception = nullptr;
    // This must come before Invoke, which would otherwise run managed code on a thread the runtime
    // does not know.
    if (!IsThreadAttachedToScripting()) {
        LogCallError("Thread is not attached to scripting runtime", 449, kLogModeUnattached);
        return nullptr;
    }
    ScriptRef<ScriptObject> result = Invoke(method, nullptr, arguments, exception);
    if (!*exception) return result;
    // The exception is logged here and also stays in the slot, so callers need not log it again.
    LogScriptingException(exception->Object(), 0, "");
    return nullptr;
}
