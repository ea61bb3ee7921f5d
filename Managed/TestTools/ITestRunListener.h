// What a party that follows a test run hears: the run's start and end, each test's start and
// end, and a run cut short.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace TestTools {

class TestResult;
using TestResultList = System::List<ScriptRef<TestResult>>;

class ITestRunListener {
public:
    virtual ~ITestRunListener() {}
    virtual void OnRunBegin(const ScriptRef<ScriptString>& platform, const ScriptRef<TestResultList>& tests) = 0;
    virtual void OnRunEnd(const ScriptRef<TestResultList>& tests) = 0;
    virtual void OnTestBegin(const ScriptRef<TestResult>& test) = 0;
    virtual void OnTestEnd(const ScriptRef<TestResult>& test) = 0;
    virtual void OnRunAborted(const ScriptRef<TestResultList>& waiting) = 0;
};

}  // namespace TestTools
