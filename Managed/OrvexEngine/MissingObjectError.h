// Raised when script code uses an engine object that has been destroyed.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace OrvexEngine {

class MissingObjectError final : public System::SystemException {
    ORVEX_SCRIPT_CLASS(MissingObjectError);
public:
    void ctor();
    void ctor(const ScriptRef<ScriptString>& message);
    void ctor(const ScriptRef<ScriptString>& message, const ScriptRef<System::Exception>& innerException);

    [[noreturn]] static void Raise(const std::string& message, ScriptSourceLocation where = ScriptSourceLocation::Current());
};

}  // namespace OrvexEngine
