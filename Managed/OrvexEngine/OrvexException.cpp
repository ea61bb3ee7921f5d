#include "Managed/OrvexEngine/OrvexException.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// One text for both types.
ScriptString* DefaultMessage() { return "Orvex exception"_s; }
}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void OrvexException::ctor() { message = ORVEX_FILE_ID::DefaultMessage(); }
void OrvexException::ctor(const ScriptRef<ScriptString>& message_) { message = message_; }
void OrvexException::ctor(const ScriptRef<ScriptString>& message_, const ScriptRef<System::Exception>& innerException_) {
    message = message_;
    innerException = innerException_;
}

void ObjectReferenceException::ctor() { message = ORVEX_FILE_ID::DefaultMessage(); }
void ObjectReferenceException::ctor(const ScriptRef<ScriptString>& message_) { message = message_; }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::OrvexException, kEngineImage, "OrvexEngine", "OrvexException") {
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<System::Exception>&)),
           {"message", "innerException"});
}
ORVEX_REGISTER(OrvexEngine::ObjectReferenceException, kEngineImage, "OrvexEngine", "ObjectReferenceException") {
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"});
}
