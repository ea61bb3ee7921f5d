// Logs the exceptions that the managed runtime reports as unhandled, with their inner
// exceptions, then ends the process when the failure happened on the main thread.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System { class Exception; }

namespace OrvexEngine {

class UnhandledExceptionHandler final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UnhandledExceptionHandler);
public:
    void ctor() {}

private:
    // The engine calls it by name once the script assemblies are loaded.
    static void RegisterUECatcher();
    static void HandleUnhandledException(const ScriptRef<ScriptObject>& sender, const ScriptRef<ScriptObject>& args);
    static void PrintException(const ScriptRef<ScriptString>& title, const ScriptRef<System::Exception>& e);
    static void NativeUnhandledExceptionHandler();
};

}  // namespace OrvexEngine
