// Delivers engine log messages to the managed Application class's handler. A threaded handler
// hears messages of every thread: a thread other than the main one attaches for the call and
// calls inside the script world, so the collector never runs under it.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingThreadAttachment.h"

namespace { namespace ORVEX_FILE_ID {

// For the call only, unless the thread is attached already (the main and the loading thread).
class LoggingThreadAttachment {
public:
    LoggingThreadAttachment()
        : m_Attached(!IsThreadAttachedToScripting() && Scripting::AttachCurrentThreadToScripting(Domain::Get())) {}
    ~LoggingThreadAttachment() {
        if (m_Attached) Scripting::DetachCurrentThreadFromScripting();
    }
    LoggingThreadAttachment(const LoggingThreadAttachment&) = delete;
    LoggingThreadAttachment& operator=(const LoggingThreadAttachment&) = delete;
    bool CanCallScripts() const { return IsThreadAttachedToScripting(); }

private:
    bool m_Attached;
};

// The log drops whatever this thread logs meanwhile, the report of a handler's exception too.
void ForwardLogToScripts(const char* message, const char* stackTrace, int logType) {
    if (!MonoManagerExists()) return;
    const ScriptingMethod* callback = GetCommonScriptingClasses().Method(kCommonCallLogCallback);
    if (callback == nullptr) return;
    const LoggingThreadAttachment attachment;
    if (!attachment.CanCallScripts()) return;
    ScriptWorldScope world;
    ScriptingInvocation invocation(callback);
    invocation.arguments.AddString(message);
    invocation.arguments.AddString(stackTrace);
    invocation.arguments.AddInt(logType);
    invocation.Invoke();
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Application::SetLogCallbackDefined", void, (bool defined, bool threaded)) {
    SetScriptLogCallback(defined ? &ORVEX_FILE_ID::ForwardLogToScripts : nullptr, threaded);
}
