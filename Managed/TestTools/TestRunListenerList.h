// The registered listeners of a run, told in registration order.
#pragma once
#include "Managed/TestTools/ITestRunListener.h"

#include <functional>

namespace TestTools {

// Implements the listener interface itself, so the runner makes one call per event and the list
// passes it on to the registered listeners.
class TestRunListenerList final : public ScriptObject, public ITestRunListener {
    ORVEX_SCRIPT_CLASS(TestRunListenerList);
public:
    using Listeners = System::List<ScriptRef<ITestRunListener>>;
    // Created by ctor, which must run before a listener is added or an event is told.
    ScriptRef<Listeners> listeners;

    void ctor();
    void AddListener(const ScriptRef<ITestRunListener>& listener);
    void RemoveListener(const ScriptRef<ITestRunListener>& listener);
    void OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestResultList>& tests) override;
    void OnRunEnd(const ScriptRef<TestResultList>& tests) override;
    void OnTestBegin(const ScriptRef<TestResult>& test) override;
    void OnTestEnd(const ScriptRef<TestResult>& test) override;
    void OnRunAborted(const ScriptRef<TestResultList>& waiting) override;

private:
    // Takes the event as a callable, so the event methods share one loop and its rules.
    void TellEach(const std::function<void(const ScriptRef<ITestRunListener>&)>& tell);
};

}  // namespace TestTools
