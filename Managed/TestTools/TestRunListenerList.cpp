#include "Managed/TestTools/TestRunListenerList.h"

#include "Managed/TestTools/TestResult.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools {

void TestRunListenerList::ctor() { listeners = New<Listeners>(); }

void TestRunListenerList::AddListener(const ScriptRef<ITestRunListener>& listener) { listeners->Add(listener); }

void TestRunListenerList::RemoveListener(const ScriptRef<ITestRunListener>& listener) { listeners->Remove(listener); }

// A listener may add or remove listeners while it is told: each pass reads the list anew.
void TestRunListenerList::OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestResultList>& tests) {
    for (int32_t i = 0; i < listeners->get_Count(); ++i) listeners->get_Item(i)->OnRunBegin(platform, tests);
}

void TestRunListenerList::OnRunEnd(const ScriptRef<TestResultList>& tests) {
    for (int32_t i = 0; i < listeners->get_Count(); ++i) listeners->get_Item(i)->OnRunEnd(tests);
}

void TestRunListenerList::OnTestBegin(const ScriptRef<TestResult>& test) {
    for (int32_t i = 0; i < listeners->get_Count(); ++i) listeners->get_Item(i)->OnTestBegin(test);
}

void TestRunListenerList::OnTestEnd(const ScriptRef<TestResult>& test) {
    for (int32_t i = 0; i < listeners->get_Count(); ++i) listeners->get_Item(i)->OnTestEnd(test);
}

void TestRunListenerList::OnRunAborted(const ScriptRef<TestResultList>& waiting) {
    for (int32_t i = 0; i < listeners->get_Count(); ++i) listeners->get_Item(i)->OnRunAborted(waiting);
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::TestRunListenerList, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TestRunListenerList") {
    c.implements<TestTools::ITestRunListener>().field(ORVEX_FIELD(Private, listeners)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, AddListener), {"listener"}).method(ORVEX_METHOD(Public, RemoveListener), {"listener"})
     .method(ORVEX_METHOD(Public, OnRunBegin), {"platform", "tests"}).method(ORVEX_METHOD(Public, OnRunEnd), {"tests"})
     .method(ORVEX_METHOD(Public, OnTestBegin), {"test"}).method(ORVEX_METHOD(Public, OnTestEnd), {"test"})
     .method(ORVEX_METHOD(Public, OnRunAborted), {"waiting"});
}
