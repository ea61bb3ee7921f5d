/*
 * Hooks the script runtime's unhandled-exception event, logs an exception that arrives there
 * together with its chain of inner ones, then hands control to the engine's native handler.
 * RegisterUECatcher must run before anything is caught, and it finds HandleUnhandledException by
 * name, so that string and the registration at the end have to stay in step.
 */
#include "Managed/OrvexEngine/UnhandledExceptionHandler.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Exceptions/UnhandledException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kErrorLogLevel = 2;

void LogError(const ScriptRef<ScriptString>& text) {
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(kErrorLogLevel, text.Get(), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void UnhandledExceptionHandler::RegisterUECatcher() {
    const ScriptMethod* handler = StaticClass()->FindMethod("HandleUnhandledException");
    // The null is the delegate's target object: the handler is static and needs none.
    AddUnhandledExceptionHandler(System::Delegate::Create(System::MulticastDelegate::StaticClass(), nullptr, handler));
}

void UnhandledExceptionHandler::HandleUnhandledException(const ScriptRef<ScriptObject>&, const ScriptRef<ScriptObject>& args) {
    // An argument that is not a System::Exception casts to null and logs nothing, but the native
    // handler below still runs.
    if (ScriptRef<System::Exception> e = as_cast<System::Exception>(args)) PrintException("Unhandled Exception: "_s, e);
    NativeUnhandledExceptionHandler();
}

void UnhandledExceptionHandler::PrintException(const ScriptRef<ScriptString>& title, const ScriptRef<System::Exception>& e) {
    ORVEX_FILE_ID::LogError(System::String::Concat(title, e->ToString()));
    // Recurses from the outside in until there is no inner exception: A wrapping B wrapping C
    // gives three log entries, in that order.
    if (ScriptRef<System::Exception> inner = e->get_InnerException()) PrintException("Inner Exception: "_s, inner);
}

void UnhandledExceptionHandler::NativeUnhandledExceptionHandler() {
    ORVEX_ICALL("OrvexEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler", void())();
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::UnhandledExceptionHandler, kEngineImage, "OrvexEngine", "UnhandledExceptionHandler") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Private, RegisterUECatcher))
     .method(ORVEX_STATIC_METHOD(Private, HandleUnhandledException), {"sender", "args"})
     .method(ORVEX_STATIC_METHOD(Private, PrintException), {"title", "e"})
     .method(ORVEX_STATIC_METHOD(Private, NativeUnhandledExceptionHandler));
}
