// Counts results by report state for the report's header.
#pragma once
#include "Managed/TestTools/IReportableResult.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace TestTools {

class ResultTally final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ResultTally);
public:
    // Also tells Add whether firstDuration is taken; while it is null, the next result sets both.
    ScriptRef<ScriptString> firstName;
    int32_t errorCount;
    int32_t failureCount;
    int32_t ignoredCount;
    int32_t inconclusiveCount;
    int32_t notRunnableCount;
    int32_t totalCount;
    int32_t skippedCount;
    int32_t successCount;
    // Overlaps the state counters: the sum of the inconclusive, success, failure and error counts.
    int32_t runCount;
    double firstDuration;

    void Add(const ScriptRef<IReportableResult>& result);
    void AddAll(const ScriptRef<ScriptArrayOf<ScriptRef<IReportableResult>>>& results);
    // Derived on each call, so it can't drift from the counters: the results that did not run.
    int32_t get_NotRunTotal() { return skippedCount + ignoredCount + notRunnableCount; }
    bool get_NoFailures() { return failureCount == 0; }
};

}  // namespace TestTools
