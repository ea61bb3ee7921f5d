#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

ScriptRef<ScriptObject> Invoke(const ScriptMethod* method, ScriptObject* self, void** args, ScriptRef<ScriptObject>* exception) {
    if (exception) *exception = nullptr;
    if (!IsThreadAttachedToScripting()) {
        ScriptLogError("Thread is not attached to scripting runtime");
        return nullptr;
    }
    if (!method) {
        ScriptLogError("Invoke was given no method");
        return nullptr;
    }
    const size_t depth = Orvex::Script::PushFrame(method);
    ScriptRef<System::Exception> raised;
    try {
        if (!self && !method->isStatic) Orvex::Script::ThrowNullReference();
        ScriptRef<ScriptObject> result = method->invoker(method, self, args);
        Orvex::Script::PopFramesTo(depth);
        return result;
    } catch (const ScriptException& e) {
        raised = e.GetException();
        if (raised) raised->CutTrace(depth);
    } catch (...) {
        raised = TranslateStandardException(std::current_exception());
        if (raised) raised->CaptureTrace(ScriptSourceLocation::Current());
    }
    Orvex::Script::PopFramesTo(depth);
    if (exception) *exception = raised;
    else LogScriptException(raised);
    return nullptr;
}
