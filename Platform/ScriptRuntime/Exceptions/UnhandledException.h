// AppDomain.UnhandledException: handlers called with an exception that nothing caught.
#pragma once
#include "Platform/ScriptRuntime/Delegates/Delegate.h"

// Handlers are delegates taking (object sender, object exception).
void AddUnhandledExceptionHandler(const ScriptRef<System::Delegate>& handler);
void RemoveUnhandledExceptionHandler(const ScriptRef<System::Delegate>& handler);
// Calls every handler; an exception a handler raises is logged and the rest still run.
void RaiseUnhandledExceptionEvent(const ScriptRef<ScriptObject>& exception);
