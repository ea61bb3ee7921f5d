// The engine's own exceptions: OrvexException, raised with a fixed English text for engine-specific
// misuse (and made by game code), and ObjectReferenceException, made by game code.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace OrvexEngine {

class OrvexException final : public System::SystemException {
    ORVEX_SCRIPT_CLASS(OrvexException);
public:
    // The result code of the engine's exceptions (an invalid pointer).
    static constexpr int32_t kResultCode = int32_t(0x80004003u);

    void ctor();
    void ctor(const ScriptRef<ScriptString>& message);
    void ctor(const ScriptRef<ScriptString>& message, const ScriptRef<System::Exception>& innerException);
    // The base class reads the data; the result code stays as it sets it.
    void ctor(const ScriptRef<System::Runtime::Serialization::SerializationInfo>& info,
              System::Runtime::Serialization::StreamingContext context);
};

class ObjectReferenceException final : public System::SystemException {
    ORVEX_SCRIPT_CLASS(ObjectReferenceException);
public:
    void ctor();
    void ctor(const ScriptRef<ScriptString>& message);
    void ctor(const ScriptRef<System::Runtime::Serialization::SerializationInfo>& info,
              System::Runtime::Serialization::StreamingContext context);
};

}  // namespace OrvexEngine
