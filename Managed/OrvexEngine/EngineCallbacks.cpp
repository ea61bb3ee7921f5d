#include "Managed/OrvexEngine/EngineCallbacks.h"

#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace OrvexEngine {

ScriptRef<ScriptObject> SetupCoroutine::InvokeMember(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptString>&,
                                                     const ScriptRef<ScriptObject>&) { return nullptr; }
ScriptRef<ScriptObject> SetupCoroutine::InvokeStatic(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptString>&,
                                                     const ScriptRef<ScriptObject>&) { return nullptr; }
// The window's skin and its automatic layout come with the managed window calls; the function
// runs with the window's ID.
void GUI::CallWindowDelegate(const ScriptRef<ScriptObject>& function, int32_t id, const ScriptRef<ScriptObject>&, int32_t, float,
                             float, const ScriptRef<ScriptObject>&) {
    const ScriptRef<System::Delegate> window = as_cast<System::Delegate>(function);
    if (!window) return;
    void* args[] = {&id};
    window->DynamicInvoke(args);
}
void SendMouseEvents::DoSendMouseEvents(int32_t, int32_t) {}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SetupCoroutine, kEngineImage, "OrvexEngine", "SetupCoroutine") {
    c.method(ORVEX_STATIC_METHOD(Public, InvokeMember), {"behaviour", "name", "variable"})
     .method(ORVEX_STATIC_METHOD(Public, InvokeStatic), {"klass", "name", "variable"});
}
ORVEX_REGISTER(OrvexEngine::GUI, kEngineImage, "OrvexEngine", "GUI") {
    c.method(ORVEX_STATIC_METHOD(Internal, CallWindowDelegate), {"func", "id", "skin", "forceRect", "width", "height", "style"});
}
ORVEX_REGISTER(OrvexEngine::SendMouseEvents, kEngineImage, "OrvexEngine", "SendMouseEvents") {
    c.method(ORVEX_STATIC_METHOD(Private, DoSendMouseEvents), {"mouseUsed", "skipRTCameras"});
}
