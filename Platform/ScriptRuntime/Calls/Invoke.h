// The one entry for calls from the engine into managed code.
#pragma once
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

// Calls `method` on `self` (null for static methods). `args` point at the argument values
// (references as objects), by-ref and out slots point at the caller's storage, value results
// come back boxed. A managed exception stops here: it goes to `exception` (or the log when
// that is null) and the result is null. The calling thread must be attached.
ScriptRef<ScriptObject> Invoke(const ScriptMethod* method, ScriptObject* self, void** args, ScriptRef<ScriptObject>* exception);

// Reads a boxed value (InvalidCastException when the box is of another class).
template <class T> T Unbox(const ScriptRef<ScriptObject>& box);

void LogScriptException(const ScriptRef<ScriptObject>& exception);

#include "Platform/ScriptRuntime/Metadata/Registration.h"
template <class T> T Unbox(const ScriptRef<ScriptObject>& box) {
    return *static_cast<T*>(UnboxAddress(box.Object(), Orvex::Script::ClassOfType<T>()));
}
