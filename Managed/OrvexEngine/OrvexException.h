// The engine's own exceptions: OrvexException, raised with a fixed English text for engine-specific
// misuse (and made by game code), and ObjectReferenceException, made by game code.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace OrvexEngine {

class OrvexException final : public System::Exception {
    ORVEX_SCRIPT_CLASS(OrvexException);
public:
    void ctor();
    void ctor(const ScriptRef<ScriptString>& message);
    void ctor(const ScriptRef<ScriptString>& message, const ScriptRef<System::Exception>& innerException);
};

class ObjectReferenceException final : public System::Exception {
    ORVEX_SCRIPT_CLASS(ObjectReferenceException);
public:
    void ctor();
    void ctor(const ScriptRef<ScriptString>& message);
};

}  // namespace OrvexEngine
