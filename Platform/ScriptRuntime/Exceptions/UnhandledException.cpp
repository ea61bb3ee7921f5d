/*
 * Holds the subscribed handlers as one combined delegate behind a mutex. Adding or removing reads
 * the current delegate, builds a new one and swaps it in; raising takes its own reference, then
 * calls the handlers one by one with the lock free.
 */
#include "Platform/ScriptRuntime/Exceptions/UnhandledException.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

#include <mutex>

namespace { namespace ORVEX_FILE_ID {
std::mutex g_Mutex;
ScriptObject* g_Handlers = nullptr;   // a combined delegate, counted by hand (outlives no static)

ScriptRef<System::Delegate> Handlers() {
    std::lock_guard<std::mutex> lock(g_Mutex);
    // The reference is made under the lock, so a SetHandlers on another thread cannot release the
    // delegate between the reading of the pointer and the holding of it.
    return ScriptRef<System::Delegate>::FromObject(g_Handlers);
}

void SetHandlers(const ScriptRef<System::Delegate>& handlers) {
    ScriptObject* old;
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        old = g_Handlers;
        g_Handlers = handlers.Object();
        if (g_Handlers) g_Handlers->AddRef();
    }
    // Released with the lock free, because dropping the last count can run other code, and one
    // thread cannot lock g_Mutex twice.
    if (old) old->Release();
}
}}  // namespace ::ORVEX_FILE_ID

void AddUnhandledExceptionHandler(const ScriptRef<System::Delegate>& handler) {
    ORVEX_FILE_ID::SetHandlers(System::Delegate::Combine(ORVEX_FILE_ID::Handlers(), handler));
}

void RemoveUnhandledExceptionHandler(const ScriptRef<System::Delegate>& handler) {
    ORVEX_FILE_ID::SetHandlers(System::Delegate::Remove(ORVEX_FILE_ID::Handlers(), handler));
}

void RaiseUnhandledExceptionEvent(const ScriptRef<ScriptObject>& exception) {
    // A handler that subscribes or unsubscribes changes only later raises; this one keeps the
    // delegate it started with.
    ScriptRef<System::Delegate> handlers = ORVEX_FILE_ID::Handlers();
    if (!handlers) return;
    for (const ScriptRef<System::Delegate>& h : handlers->GetInvocationList()) {
        void* args[] = {nullptr, exception.Object()};
        try {
            h->DynamicInvoke(args);
        } catch (...) {
            LogScriptException(TranslateStandardException(std::current_exception()));
        }
    }
}

bool RaiseUnhandledExceptionEventOffMainThread(const ScriptRef<ScriptObject>& exception) {
    if (!exception || IsScriptMainThread() || !IsThreadAttachedToScripting() || !ORVEX_FILE_ID::Handlers()) return false;
    RaiseUnhandledExceptionEvent(exception);
    return true;
}
