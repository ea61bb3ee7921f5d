/*
 * Fills in the exception's inherited message and inner exception, and lets native code raise it.
 * The ctor overloads are ordinary methods, which is what allows them to be registered by address
 * like other members.
 */
#include "Managed/OrvexEngine/MissingObjectError.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void MissingObjectError::ctor() { message = "The object has been destroyed but it is still being used."_s; }
void MissingObjectError::ctor(const ScriptRef<ScriptString>& message_) { message = message_; }
void MissingObjectError::ctor(const ScriptRef<ScriptString>& message_, const ScriptRef<System::Exception>& innerException_) {
    message = message_;
    innerException = innerException_;
}

// The class is found by the names given here, so they must match the registration below. Passing
// where on keeps the location the caller supplied, not this line.
void MissingObjectError::Raise(const std::string& text, ScriptSourceLocation where) {
    RaiseScriptException(kEngineImage, "OrvexEngine", "MissingObjectError", text, where);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::MissingObjectError, kEngineImage, "OrvexEngine", "MissingObjectError") {
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<System::Exception>&)),
           {"message", "innerException"});
}
