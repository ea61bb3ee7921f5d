// Raises an error of its own type when its message arrives, for tests of expected errors.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace TestTools {

class ExceptionRaiser final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ExceptionRaiser);
public:
    class RaisedError final : public System::Exception {
        ORVEX_SCRIPT_CLASS(RaisedError);
    };
    // The handler of "Start".
    void Raise();
};

}  // namespace TestTools
