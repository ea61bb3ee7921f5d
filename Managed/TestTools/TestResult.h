// The record of one test of a run: its object and name, its outcome, the log written while it ran,
// the stack trace of the error that failed it and its duration.
#pragma once
#include "Managed/TestTools/IReportableResult.h"

namespace OrvexEngine { class GameObject; }

namespace TestTools {

class TestComponent;

class TestResult final : public ScriptObject, public IReportableResult {
    ORVEX_SCRIPT_CLASS(TestResult);
public:
    enum class Outcome : int32_t { Passed = 0, Failed = 1, TimedOut = 2, Pending = 3, ThrewException = 4, Skipped = 5 };

    ScriptRef<OrvexEngine::GameObject> gameObject;
    ScriptRef<ScriptString> testName;
    ScriptRef<ScriptString> message;
    ScriptRef<ScriptString> stackTrace;
    ScriptRef<ScriptString> id;
    Outcome outcome;
    double durationSeconds;
    bool isRunning;

    void ctor(const ScriptRef<OrvexEngine::GameObject>& testObject);
    ScriptRef<ScriptString> get_id() { return id; }
    void set_id(const ScriptRef<ScriptString>& value) { id = value; }
    ScriptRef<TestComponent> GetTestComponent();
    void Reset();
    bool IsSkipped() { return outcome == Outcome::Skipped; }
    bool IsFailure() { return outcome == Outcome::Failed || outcome == Outcome::ThrewException || outcome == Outcome::TimedOut; }

    ReportState get_reportState() override;
    ScriptRef<ScriptString> get_message() override { return message; }
    bool get_wasRun() override { return outcome != Outcome::Pending; }
    ScriptRef<ScriptString> get_testName() override { return testName; }
    ScriptRef<ScriptString> get_fullTestName() override { return testName; }
    bool get_passed() override { return outcome == Outcome::Passed; }
    double get_durationSeconds() override { return durationSeconds; }
    ScriptRef<ScriptString> get_stackTrace() override { return stackTrace; }
};

}  // namespace TestTools
