/*
 * Counts each result under one state counter and in the totals, and keeps the name and duration of
 * the first named result. AddAll passes an array through Add in order. The counters are never
 * reset here, so repeated calls on one tally accumulate.
 */
#include "Managed/TestTools/ResultTally.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

void ResultTally::Add(const ScriptRef<IReportableResult>& result) {
    // A null name marks the pair as still open: name and duration are taken together, and a result
    // without a name lets the next one replace both.
    if (!firstName) {
        firstName = result->get_testName();
        firstDuration = result->get_durationSeconds();
    }
    ++totalCount;
    switch (result->get_reportState()) {
    case ReportState::Inconclusive: ++inconclusiveCount; ++runCount; break;
    case ReportState::NotRunnable: ++notRunnableCount; break;
    case ReportState::Skipped: ++skippedCount; break;
    case ReportState::Ignored: ++ignoredCount; break;
    case ReportState::Success: ++successCount; ++runCount; break;
    case ReportState::Failure: ++failureCount; ++runCount; break;
    // A cancelled result has no counter of its own; it counts as an error and as run.
    case ReportState::Error:
    case ReportState::Cancelled: ++errorCount; ++runCount; break;
    // A code outside the enum counts as skipped, which keeps totalCount equal to runCount plus
    // NotRunTotal. One Success, one Error and one Ignored add 3, 2 and 1 to them.
    default: ++skippedCount; break;
    }
}

void ResultTally::AddAll(const ScriptRef<ScriptArrayOf<ScriptRef<IReportableResult>>>& results) {
    for (int32_t i = 0; i < results->GetLength(); ++i) Add(results->Get(i));
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::ResultTally, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "ResultTally") {
    using Orvex::Script::kNoAccessor;
    c.field(ORVEX_FIELD(Private, firstName)).field(ORVEX_FIELD(Private, errorCount)).field(ORVEX_FIELD(Private, failureCount))
     .field(ORVEX_FIELD(Private, ignoredCount)).field(ORVEX_FIELD(Private, inconclusiveCount))
     .field(ORVEX_FIELD(Private, notRunnableCount)).field(ORVEX_FIELD(Private, totalCount)).field(ORVEX_FIELD(Private, skippedCount))
     .field(ORVEX_FIELD(Private, successCount)).field(ORVEX_FIELD(Private, runCount)).field(ORVEX_FIELD(Private, firstDuration))
     .method(ORVEX_METHOD(Public, Add), {"result"}).method(ORVEX_METHOD(Public, AddAll), {"results"})
     .property("NotRunTotal", ORVEX_METHOD(Public, get_NotRunTotal), kNoAccessor)
     .property("NoFailures", ORVEX_METHOD(Public, get_NoFailures), kNoAccessor);
}
