// A run listener that destroys the test runner's object at once when it hears that the run
// begins, as a caller that stops a run as soon as it starts.
#pragma once
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/TestTools/ITestRunListener.h"

namespace OrvexTest {

class StoppingRunListener final : public ScriptObject, public TestTools::ITestRunListener {
    ORVEX_SCRIPT_CLASS(StoppingRunListener);
public:
    ScriptRef<OrvexEngine::GameObject> runner;

    void OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestTools::TestResultList>& tests) override;
    void OnRunEnd(const ScriptRef<TestTools::TestResultList>&) override {}
    void OnTestBegin(const ScriptRef<TestTools::TestResult>&) override {}
    void OnTestEnd(const ScriptRef<TestTools::TestResult>&) override {}
    void OnRunAborted(const ScriptRef<TestTools::TestResultList>&) override {}
};

}  // namespace OrvexTest
