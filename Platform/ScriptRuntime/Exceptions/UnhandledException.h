// AppDomain.UnhandledException: handlers called with an exception that nothing caught.
#pragma once
#include "Platform/ScriptRuntime/Delegates/Delegate.h"

// Handlers are delegates taking (object sender, object exception).
void AddUnhandledExceptionHandler(const ScriptRef<System::Delegate>& handler);
void RemoveUnhandledExceptionHandler(const ScriptRef<System::Delegate>& handler);
// Calls every handler; an exception a handler raises is logged and the rest still run.
void RaiseUnhandledExceptionEvent(const ScriptRef<ScriptObject>& exception);
// For an exception that nothing caught on an attached thread other than the main one (the audio
// kit's mixer and stream threads): raises the event and answers true. Answers false and calls
// nothing on the main thread, on a thread that is not attached and while no handler is subscribed:
// the caller logs the exception itself then.
bool RaiseUnhandledExceptionEventOffMainThread(const ScriptRef<ScriptObject>& exception);
