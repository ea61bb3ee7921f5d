/*
 * Funnels the five run notifications into one method, which counts the call and may then change
 * the very list that is delivering it. The registration at the end describes the class, its
 * interface and its fields to the script runtime.
 */
#include "Tests/Managed/TestTools/GrowingRunListener.h"

#include "Managed/TestTools/TestResult.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// The count is raised before the list is touched, so it holds whatever the changes do. An added
// listener grows too, so growers double with each pass: one quiet and one growing listener make a
// list of 2, then 3, then 5.
void GrowingRunListener::Told() {
    ++told;
    if (leaves) list->RemoveListener(ScriptRef<TestTools::ITestRunListener>(this));
    if (!grows) return;
    ScriptRef<GrowingRunListener> added = New<GrowingRunListener>();
    added->list = list;
    added->grows = true;
    list->AddListener(added);
}

void GrowingRunListener::OnRunBegin(const ScriptRef<ScriptString>&, const ScriptRef<TestTools::TestResultList>&) { Told(); }
void GrowingRunListener::OnRunEnd(const ScriptRef<TestTools::TestResultList>&) { Told(); }
void GrowingRunListener::OnTestBegin(const ScriptRef<TestTools::TestResult>&) { Told(); }
void GrowingRunListener::OnTestEnd(const ScriptRef<TestTools::TestResult>&) { Told(); }
void GrowingRunListener::OnRunAborted(const ScriptRef<TestTools::TestResultList>&) { Told(); }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::GrowingRunListener, OrvexTest::kTestScriptsImage, "", "GrowingRunListener") {
    c.implements<TestTools::ITestRunListener>().field(ORVEX_FIELD(Public, list)).field(ORVEX_FIELD(Public, grows)).field(ORVEX_FIELD(Public, leaves))
     .field(ORVEX_FIELD(Public, told))
     .method(ORVEX_METHOD(Public, OnRunBegin), {"platform", "tests"}).method(ORVEX_METHOD(Public, OnRunEnd), {"tests"})
     .method(ORVEX_METHOD(Public, OnTestBegin), {"test"}).method(ORVEX_METHOD(Public, OnTestEnd), {"test"})
     .method(ORVEX_METHOD(Public, OnRunAborted), {"waiting"});
}
