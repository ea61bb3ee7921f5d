/*
 * Makes the interface of a reportable result known to the script runtime. The getters are
 * registered as plain interface methods under their get_ names, with no property or setter beside
 * them.
 */
#include "Managed/TestTools/IReportableResult.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(TestTools::IReportableResult, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "IReportableResult") {
    c.method(ORVEX_INTERFACE_METHOD(get_reportState)).method(ORVEX_INTERFACE_METHOD(get_message))
     .method(ORVEX_INTERFACE_METHOD(get_wasRun)).method(ORVEX_INTERFACE_METHOD(get_testName))
     .method(ORVEX_INTERFACE_METHOD(get_fullTestName)).method(ORVEX_INTERFACE_METHOD(get_passed))
     .method(ORVEX_INTERFACE_METHOD(get_durationSeconds)).method(ORVEX_INTERFACE_METHOD(get_stackTrace));
}
