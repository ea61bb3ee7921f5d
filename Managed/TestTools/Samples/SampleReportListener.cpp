/*
 * Connects a scene's test run to the log and to the XML report. Start adds the object to the
 * runner's listeners, after which the runner's calls drive everything: the beginning of a run is
 * logged and its end writes the report. The runner is looked up anew each time, so no reference to
 * it is held here.
 */
#include "Managed/TestTools/Samples/SampleReportListener.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/TestTools/TestResult.h"
#include "Managed/TestTools/TestRunListenerList.h"
#include "Managed/TestTools/TestSceneRunner.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools::Samples {

void SampleReportListener::Start() {
    const ScriptRef<TestSceneRunner> runner = TestSceneRunner::GetOrCreateRunner();
    // Without a runner the object stays unregistered, and nothing here tries again later.
    if (runner) runner->get_Listeners()->AddListener(ScriptRef<ITestRunListener>(this));
}

void SampleReportListener::OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestResultList>& tests) {
    OrvexEngine::Debug::Log(ScriptString::FromUtf8("SampleReportListener: " + std::to_string(tests->get_Count()) +
                                                   " tests on " + ToUtf8(platform)));
}

// A report that cannot be written (a data folder that takes no files) is logged: raised from here
// it would end the run before its summary, and the run would never move on.
void SampleReportListener::OnRunEnd(const ScriptRef<TestResultList>&) {
    const ScriptRef<TestSceneRunner> runner = TestSceneRunner::GetOrCreateRunner();
    if (!runner) return;
    try {
        runner->WriteXmlReport();
    } catch (const ScriptException& e) {
        // Only script exceptions are turned into a log entry; any other C++ exception still leaves
        // OnRunEnd.
        OrvexEngine::Debug::LogError(ScriptString::FromUtf8("SampleReportListener: the report could not be written: " +
                                                            ToUtf8(e.GetException()->get_Message())));
    }
}

// Single tests are not reported one by one, and an abort does not write a report by itself.
void SampleReportListener::OnTestBegin(const ScriptRef<TestResult>&) {}
void SampleReportListener::OnTestEnd(const ScriptRef<TestResult>&) {}
void SampleReportListener::OnRunAborted(const ScriptRef<TestResultList>&) {}

}  // namespace TestTools::Samples

// Declares the interface as well as the methods, since Start hands this object to the runner as an
// ITestRunListener.
ORVEX_REGISTER(TestTools::Samples::SampleReportListener, TestTools::kTestToolsImage, "", "SampleReportListener") {
    c.implements<TestTools::ITestRunListener>().method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, OnRunBegin), {"platform", "tests"}).method(ORVEX_METHOD(Public, OnRunEnd), {"tests"})
     .method(ORVEX_METHOD(Public, OnTestBegin), {"test"}).method(ORVEX_METHOD(Public, OnTestEnd), {"test"})
     .method(ORVEX_METHOD(Public, OnRunAborted), {"waiting"});
}
