/*
 * Creates and resets the record of one test and translates its outcome for reports. A record
 * starts as Pending; the runner then fills its public fields while the test runs and ends. A
 * report reads the same fields through the IReportableResult accessors, with get_reportState
 * mapping the outcome to the report's own states.
 */
#include "Managed/TestTools/TestResult.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/TestTools/TestComponent.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

void TestResult::ctor(const ScriptRef<OrvexEngine::GameObject>& testObject) {
    // The id is new for each record, so two records of the same object can be told apart.
    id = System::Guid::NewGuid().ToString();
    outcome = Outcome::Pending;
    gameObject = testObject;
    // The name is taken now so that it can still be logged and reported after the object is
    // destroyed.
    if (OrvexEngine::IsLiveReference(testObject)) testName = testObject->get_name();
}

// The object must be live; the runner checks that before it asks.
ScriptRef<TestComponent> TestResult::GetTestComponent() { return gameObject->GetComponent<TestComponent>(); }

// Clears what a run wrote, but keeps the id, the object and the name. The texts become empty, not
// null.
void TestResult::Reset() {
    outcome = Outcome::Pending;
    durationSeconds = 0;
    message = ScriptString::FromUtf8("");
    stackTrace = ScriptString::FromUtf8("");
    isRunning = false;
}

// Two names shift in the mapping: a test still Pending is reported as Skipped, while one with the
// outcome Skipped is reported as Ignored.
ReportState TestResult::get_reportState() {
    switch (outcome) {
    case Outcome::Passed: return ReportState::Success;
    case Outcome::Failed: return ReportState::Failure;
    case Outcome::TimedOut: return ReportState::Cancelled;
    case Outcome::Pending: return ReportState::Skipped;
    case Outcome::ThrewException: return ReportState::Error;
    case Outcome::Skipped: return ReportState::Ignored;
    }
    // Reached only when the field holds a number outside the enum, such as 6.
    RaiseSystemException("ArgumentOutOfRangeException", "The test outcome has no report state");
}

}  // namespace TestTools

// The numbers repeat those of the C++ enum and must change together with it.
ORVEX_REGISTER(TestTools::TestResult::Outcome, TestTools::kTestToolsImage, "", "Outcome") {
    c.nestedIn<TestTools::TestResult>().constant("Passed", 0).constant("Failed", 1).constant("TimedOut", 2)
     .constant("Pending", 3).constant("ThrewException", 4).constant("Skipped", 5);
}

ORVEX_REGISTER(TestTools::TestResult, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TestResult") {
    c.implements<TestTools::IReportableResult>()
     .field(ORVEX_FIELD(Public, gameObject)).field(ORVEX_FIELD(Public, testName)).field(ORVEX_FIELD(Public, message))
     .field(ORVEX_FIELD(Public, stackTrace)).field(ORVEX_FIELD(Private, id)).field(ORVEX_FIELD(Public, outcome))
     .field(ORVEX_FIELD(Public, durationSeconds)).field(ORVEX_FIELD(Public, isRunning))
     .ctor(ORVEX_METHOD(Public, ctor), {"gameObject"})
     .property("id", ORVEX_METHOD(Public, get_id), ORVEX_METHOD(Public, set_id))
     .method(ORVEX_METHOD(Public, GetTestComponent)).method(ORVEX_METHOD(Public, Reset))
     .method(ORVEX_METHOD(Public, IsSkipped)).method(ORVEX_METHOD(Public, IsFailure))
     .method(ORVEX_METHOD(Public, get_reportState)).method(ORVEX_METHOD(Public, get_message))
     .method(ORVEX_METHOD(Public, get_wasRun)).method(ORVEX_METHOD(Public, get_testName))
     .method(ORVEX_METHOD(Public, get_fullTestName)).method(ORVEX_METHOD(Public, get_passed))
     .method(ORVEX_METHOD(Public, get_durationSeconds)).method(ORVEX_METHOD(Public, get_stackTrace));
}
