/*
 * Throws a RaisedError as soon as the start message arrives, so a test can expect exactly this
 * type.
 */
#include "Managed/TestTools/ExceptionRaiser.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools {

void ExceptionRaiser::Raise() { ThrowScriptException(New<RaisedError>()); }

}  // namespace TestTools

ORVEX_REGISTER(TestTools::ExceptionRaiser::RaisedError, TestTools::kTestToolsImage, "", "RaisedError") {
    c.nestedIn<TestTools::ExceptionRaiser>();
}

ORVEX_REGISTER(TestTools::ExceptionRaiser, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "ExceptionRaiser") {
    // The runtime knows the handler by this name, so the message finds Raise although the C++ name
    // differs.
    c.method(ORVEX_METHOD(Public, Raise).named("Start"));
}
