// The one entry for calls from the engine into managed code.
#pragma once
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

namespace Orvex::Script {
// The out-of-line parts of Invoke, off its plain path.
[[gnu::cold]] ScriptRef<ScriptObject> RefuseInvoke(const char* why);
[[gnu::cold]] void ClearInvokeException(ScriptRef<ScriptObject>& exception);
// Takes the exception in flight as the one that stopped at the invocation whose frame is at
// `depth`: hands it to `exception` (or the log when that is null) with the frames back at the caller's.
[[gnu::cold]] void StopAtInvocation(size_t depth, ScriptRef<ScriptObject>* exception);
}  // namespace Orvex::Script

// Calls `method` on `self` (null for static methods). `args` point at the argument values
// (references as objects), by-ref and out slots point at the caller's storage, value results
// come back boxed. A managed exception stops here: it goes to `exception` (or the log when
// that is null) and the result is null. The calling thread must be attached.
// Always inline, so that a call costs its caller little more than the frame record and the call.
[[gnu::always_inline]] inline ScriptRef<ScriptObject> Invoke(const ScriptMethod* method, ScriptObject* self, void** args, ScriptRef<ScriptObject>* exception) {
    if (exception && *exception) Orvex::Script::ClearInvokeException(*exception);
    if (!IsThreadAttachedToScripting()) return Orvex::Script::RefuseInvoke("Thread is not attached to scripting runtime");
    if (!method) return Orvex::Script::RefuseInvoke("Invoke was given no method");
    const Orvex::Script::InvokedFrame frame(method);
    try {
        if (!self && !method->isStatic) Orvex::Script::ThrowNullReference();
        if (method->plainEntry) {
            method->plainEntry(self);
            return nullptr;
        }
        // Returned straight from the call, so the result goes into the caller's slot unmoved.
        return method->invoker(method, self, args);
    } catch (...) {
        Orvex::Script::StopAtInvocation(frame.depth, exception);
    }
    return nullptr;
}

// Reads a boxed value (InvalidCastException when the box is of another class).
template <class T> T Unbox(const ScriptRef<ScriptObject>& box);

void LogScriptException(const ScriptRef<ScriptObject>& exception);

#include "Platform/ScriptRuntime/Metadata/Registration.h"
template <class T> T Unbox(const ScriptRef<ScriptObject>& box) {
    return *static_cast<T*>(UnboxAddress(box.Object(), Orvex::Script::ClassOfType<T>()));
}
