#include "Managed/OrvexEngine/OrvexException.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// One text for both types.
ScriptString* DefaultMessage() { return "Orvex exception"_s; }

void SetMessage(System::Exception& exception, const ScriptRef<ScriptString>& message) {
    exception.message = message;
    exception.hResult = OrvexEngine::OrvexException::kResultCode;
}
}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using System::Runtime::Serialization::SerializationInfo;
using System::Runtime::Serialization::StreamingContext;

void OrvexException::ctor() { ORVEX_FILE_ID::SetMessage(*this, ORVEX_FILE_ID::DefaultMessage()); }
void OrvexException::ctor(const ScriptRef<ScriptString>& message_) { ORVEX_FILE_ID::SetMessage(*this, message_); }
void OrvexException::ctor(const ScriptRef<ScriptString>& message_, const ScriptRef<System::Exception>& innerException_) {
    ORVEX_FILE_ID::SetMessage(*this, message_);
    innerException = innerException_;
}
void OrvexException::ctor(const ScriptRef<SerializationInfo>& info, StreamingContext context) {
    SystemException::ctor(info, context);
}

void ObjectReferenceException::ctor() { ORVEX_FILE_ID::SetMessage(*this, ORVEX_FILE_ID::DefaultMessage()); }
void ObjectReferenceException::ctor(const ScriptRef<ScriptString>& message_) { ORVEX_FILE_ID::SetMessage(*this, message_); }
void ObjectReferenceException::ctor(const ScriptRef<SerializationInfo>& info, StreamingContext context) {
    SystemException::ctor(info, context);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::OrvexException, kEngineImage, "OrvexEngine", "OrvexException") {
    using namespace System::Runtime::Serialization;
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<System::Exception>&)),
           {"message", "innerException"})
     .ctor(ORVEX_OVERLOAD(Protected, ctor, void(const ScriptRef<SerializationInfo>&, StreamingContext)), {"info", "context"});
}
ORVEX_REGISTER(OrvexEngine::ObjectReferenceException, kEngineImage, "OrvexEngine", "ObjectReferenceException") {
    using namespace System::Runtime::Serialization;
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"})
     .ctor(ORVEX_OVERLOAD(Protected, ctor, void(const ScriptRef<SerializationInfo>&, StreamingContext)), {"info", "context"});
}
