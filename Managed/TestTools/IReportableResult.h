// What the report writer reads of a test's result.
#pragma once
#include "Managed/TestTools/ReportState.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace TestTools {

// A read-only view of a result: each getter is pure, so an implementer must supply them all. A
// getter added here reaches scripts only once it is registered too.
class IReportableResult {
public:
    virtual ~IReportableResult() {}
    virtual ReportState get_reportState() = 0;
    virtual ScriptRef<ScriptString> get_message() = 0;
    virtual bool get_wasRun() = 0;
    virtual ScriptRef<ScriptString> get_testName() = 0;
    virtual ScriptRef<ScriptString> get_fullTestName() = 0;
    virtual bool get_passed() = 0;
    virtual double get_durationSeconds() = 0;
    virtual ScriptRef<ScriptString> get_stackTrace() = 0;
};

}  // namespace TestTools
