// Not part of the tools: the test scenes' run listener. It registers with the scene's runner when
// it starts and writes the run's XML report when the run ends, as an outside caller of the
// runner would.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/TestTools/ITestRunListener.h"

namespace TestTools::Samples {

class SampleReportListener final : public OrvexEngine::MonoBehaviour, public ITestRunListener {
    ORVEX_SCRIPT_CLASS(SampleReportListener);
public:
    void Start();
    void OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestResultList>& tests) override;
    void OnRunEnd(const ScriptRef<TestResultList>& tests) override;
    void OnTestBegin(const ScriptRef<TestResult>& test) override;
    void OnTestEnd(const ScriptRef<TestResult>& test) override;
    void OnRunAborted(const ScriptRef<TestResultList>& waiting) override;
};

}  // namespace TestTools::Samples
