#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

namespace Orvex::Script {

ScriptRef<ScriptObject> RefuseInvoke(const char* why) {
    ScriptLogError("%s", why);
    return nullptr;
}

void ClearInvokeException(ScriptRef<ScriptObject>& exception) { exception = nullptr; }

void StopAtInvocation(size_t depth, ScriptRef<ScriptObject>* exception) {
    ScriptRef<System::Exception> raised;
    try {
        throw;
    } catch (const ScriptException& e) {
        raised = e.GetException();
        if (raised) raised->CutTrace(depth);
    } catch (...) {
        raised = TranslateStandardException(std::current_exception());
        if (raised) raised->CaptureTrace(ScriptSourceLocation::Current());
    }
    PopFramesTo(depth);
    if (exception) *exception = raised;
    else LogScriptException(raised);
}

}  // namespace Orvex::Script
