// The outcome code of the XML report, with the result states of the report format.
#pragma once
#include <cstdint>

namespace TestTools {

enum class ReportState : int32_t {
    Inconclusive = 0, NotRunnable = 1, Skipped = 2, Ignored = 3, Success = 4, Failure = 5, Error = 6, Cancelled = 7,
};

}  // namespace TestTools
