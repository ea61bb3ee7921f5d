/*
 * Destroys the runner's object from inside the run's own begin callback, and registers the
 * listener with the script runtime so that it can be reached there as a class.
 */
#include "Tests/Managed/TestTools/StoppingRunListener.h"

#include "Managed/OrvexEngine/Object.h"
#include "Managed/TestTools/TestResult.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// DestroyImmediate takes effect before this method returns, so the caller carries on with its
// object already gone.
void StoppingRunListener::OnRunBegin(const ScriptRef<ScriptString>&, const ScriptRef<TestTools::TestResultList>&) {
    OrvexEngine::Object::DestroyImmediate(runner);
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::StoppingRunListener, OrvexTest::kTestScriptsImage, "", "StoppingRunListener") {
    c.implements<TestTools::ITestRunListener>().field(ORVEX_FIELD(Public, runner))
     .method(ORVEX_METHOD(Public, OnRunBegin), {"platform", "tests"}).method(ORVEX_METHOD(Public, OnRunEnd), {"tests"})
     .method(ORVEX_METHOD(Public, OnTestBegin), {"test"}).method(ORVEX_METHOD(Public, OnTestEnd), {"test"})
     .method(ORVEX_METHOD(Public, OnRunAborted), {"waiting"});
}
