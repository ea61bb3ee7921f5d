#include "Managed/TestTools/TestRunListenerList.h"

#include "Managed/TestTools/TestResult.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools {

void TestRunListenerList::ctor() { listeners = New<Listeners>(); }

void TestRunListenerList::AddListener(const ScriptRef<ITestRunListener>& listener) { listeners->Add(listener); }

void TestRunListenerList::RemoveListener(const ScriptRef<ITestRunListener>& listener) { listeners->Remove(listener); }

void TestRunListenerList::OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestResultList>& tests) {
    TellEach([&](const ScriptRef<ITestRunListener>& listener) { listener->OnRunBegin(platform, tests); });
}

void TestRunListenerList::OnRunEnd(const ScriptRef<TestResultList>& tests) {
    TellEach([&](const ScriptRef<ITestRunListener>& listener) { listener->OnRunEnd(tests); });
}

void TestRunListenerList::OnTestBegin(const ScriptRef<TestResult>& test) {
    TellEach([&](const ScriptRef<ITestRunListener>& listener) { listener->OnTestBegin(test); });
}

void TestRunListenerList::OnTestEnd(const ScriptRef<TestResult>& test) {
    TellEach([&](const ScriptRef<ITestRunListener>& listener) { listener->OnTestEnd(test); });
}

void TestRunListenerList::OnRunAborted(const ScriptRef<TestResultList>& waiting) {
    TellEach([&](const ScriptRef<ITestRunListener>& listener) { listener->OnRunAborted(waiting); });
}

// A listener may add or remove listeners while it is told: a pass tells the listeners listed when
// it began that are still listed at their turn. Listeners added meanwhile hear from the next pass
// (one that adds a listener each time it is told made the pass endless), and one that leaves does
// not shift the next out of its turn.
void TestRunListenerList::TellEach(const std::function<void(const ScriptRef<ITestRunListener>&)>& tell) {
    const auto listed = listeners->ToArray();
    for (int32_t i = 0; i < listed->GetLength(); ++i) {
        const ScriptRef<ITestRunListener> listener = listed->Get(i);
        if (listeners->Contains(listener)) tell(listener);
    }
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::TestRunListenerList, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TestRunListenerList") {
    c.implements<TestTools::ITestRunListener>().field(ORVEX_FIELD(Private, listeners)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, AddListener), {"listener"}).method(ORVEX_METHOD(Public, RemoveListener), {"listener"})
     .method(ORVEX_METHOD(Public, OnRunBegin), {"platform", "tests"}).method(ORVEX_METHOD(Public, OnRunEnd), {"tests"})
     .method(ORVEX_METHOD(Public, OnTestBegin), {"test"}).method(ORVEX_METHOD(Public, OnTestEnd), {"test"})
     .method(ORVEX_METHOD(Public, OnRunAborted), {"waiting"});
}
