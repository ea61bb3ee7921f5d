// Thrown to leave the running OnGUI at once; the GUI recognises it, also as an inner exception,
// and ends the call quietly.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace OrvexEngine {

class GUIExitException final : public System::Exception {
    ORVEX_SCRIPT_CLASS(GUIExitException);
public:
    // The base exception's default error code.
    void ctor();
};

}  // namespace OrvexEngine
