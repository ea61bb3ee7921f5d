// The managed unhandled-exception handler's internal call: a failure on the main thread ends the
// process at once; another thread returns to the runtime's own handling.
#include "Classes/UncaughtExceptionHandler.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Platform/Thread.h"

ORVEX_INTERNAL_CALL("OrvexEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler", void, ()) {
    if (Thread::CurrentThreadIsMainThread()) OrvexTrap();
}
