/*
 * Registers the run listener's callbacks and their parameter names with the script runtime. The
 * listener's header only declares TestResult, so its full definition is included here.
 */
#include "Managed/TestTools/ITestRunListener.h"

#include "Managed/TestTools/TestResult.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(TestTools::ITestRunListener, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "ITestRunListener") {
    c.method(ORVEX_INTERFACE_METHOD(OnRunBegin), {"platform", "tests"}).method(ORVEX_INTERFACE_METHOD(OnRunEnd), {"tests"})
     .method(ORVEX_INTERFACE_METHOD(OnTestBegin), {"test"}).method(ORVEX_INTERFACE_METHOD(OnTestEnd), {"test"})
     .method(ORVEX_INTERFACE_METHOD(OnRunAborted), {"waiting"});
}
