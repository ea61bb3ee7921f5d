/*
 * Makes the states of a report known to script as named constants, numbered from 0 to 7 without
 * gaps or repeats.
 */
#include "Managed/TestTools/ReportState.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(TestTools::ReportState, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "ReportState") {
    c.constant("Inconclusive", 0).constant("NotRunnable", 1).constant("Skipped", 2).constant("Ignored", 3)
     .constant("Success", 4).constant("Failure", 5).constant("Error", 6).constant("Cancelled", 7);
}
