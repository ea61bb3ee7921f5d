// A run listener that counts what it is told and, while `grows` is set, registers a new listener
// with its list each time it is told, as a caller adding listeners from a notification; while
// `leaves` is set, it removes itself from its list when told, as a one-time listener does.
#pragma once
#include "Managed/TestTools/ITestRunListener.h"
#include "Managed/TestTools/TestRunListenerList.h"

namespace OrvexTest {

class GrowingRunListener final : public ScriptObject, public TestTools::ITestRunListener {
    ORVEX_SCRIPT_CLASS(GrowingRunListener);
public:
    ScriptRef<TestTools::TestRunListenerList> list;
    bool grows;
    bool leaves;
    int32_t told;

    void OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestTools::TestResultList>& tests) override;
    void OnRunEnd(const ScriptRef<TestTools::TestResultList>& tests) override;
    void OnTestBegin(const ScriptRef<TestTools::TestResult>& test) override;
    void OnTestEnd(const ScriptRef<TestTools::TestResult>& test) override;
    void OnRunAborted(const ScriptRef<TestTools::TestResultList>& waiting) override;

private:
    void Told();
};

}  // namespace OrvexTest
