#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

namespace { namespace ORVEX_FILE_ID {

// The exception that stopped at the invocation whose frame is at `depth`, handed to the
// caller or the log once the frames are back at the caller's.
[[gnu::cold]] void StopAtInvocation(const ScriptRef<System::Exception>& raised, size_t depth, ScriptRef<ScriptObject>* exception) {
    Orvex::Script::PopFramesTo(depth);
    if (exception) *exception = raised;
    else LogScriptException(raised);
}

}}  // namespace ::ORVEX_FILE_ID

// The result is returned straight from the call, so it goes into the caller's slot unmoved.
ScriptRef<ScriptObject> Invoke(const ScriptMethod* method, ScriptObject* self, void** args, ScriptRef<ScriptObject>* exception) {
    using namespace ORVEX_FILE_ID;
    if (exception) *exception = nullptr;
    if (!IsThreadAttachedToScripting()) {
        ScriptLogError("Thread is not attached to scripting runtime");
        return nullptr;
    }
    if (!method) {
        ScriptLogError("Invoke was given no method");
        return nullptr;
    }
    const Orvex::Script::InvokedFrame frame(method);
    try {
        if (!self && !method->isStatic) Orvex::Script::ThrowNullReference();
        if (method->plainEntry) {
            method->plainEntry(self);
            return nullptr;
        }
        return method->invoker(method, self, args);
    } catch (const ScriptException& e) {
        ScriptRef<System::Exception> raised = e.GetException();
        if (raised) raised->CutTrace(frame.depth);
        StopAtInvocation(raised, frame.depth, exception);
    } catch (...) {
        ScriptRef<System::Exception> raised = TranslateStandardException(std::current_exception());
        if (raised) raised->CaptureTrace(ScriptSourceLocation::Current());
        StopAtInvocation(raised, frame.depth, exception);
    }
    return nullptr;
}
