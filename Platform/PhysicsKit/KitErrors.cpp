/*
 * Sends errors and assertions to the output stream set last, or to the engine log when there is
 * none. Both kinds become one record, delivered at once unless the calling thread has a hold; then
 * it waits in that thread's queue until the outermost hold is destroyed. The stream is shared
 * between threads, while hold depth and queue belong to one thread.
 */
#include "Platform/PhysicsKit/KitErrors.h"

#include <atomic>
#include <utility>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

std::atomic<OutputStream*> s_Stream{nullptr};

struct HeldReport {
    bool assertion;
    int code;
    std::string message;
    // Only the pointer is kept, so the text must outlive the hold; the macros pass __FILE__, a
    // literal that does.
    const char* file;
    int line;
};

thread_local int t_HoldDepth = 0;
thread_local std::vector<HeldReport> t_Held;

AssertResponse Deliver(const HeldReport& report) {
    // Loaded once, so the null test and the call use the same pointer even if another thread swaps
    // the stream between them.
    if (OutputStream* stream = s_Stream.load()) {
        if (report.assertion) return stream->ReportAssertion(report.message.c_str(), report.file, report.line);
        stream->ReportError(report.code, report.message.c_str(), report.file, report.line);
        return kAssertContinue;
    }
    DebugStringToConsole(report.message.c_str(), 0, report.file, report.line,
                         report.assertion ? kLogModeAssert : kLogModeError);
    return kAssertContinue;
}

// Kept for the end of the outermost hold, answered "continue"; given out now when nothing holds.
AssertResponse Report(HeldReport report) {
    if (t_HoldDepth == 0) return Deliver(report);
    t_Held.push_back(std::move(report));
    return kAssertContinue;
}

}}  // namespace ::ORVEX_FILE_ID

void SetOutputStream(OutputStream* stream) { ORVEX_FILE_ID::s_Stream.store(stream); }

void ReportError(const std::string& message, const char* file, int line, int code) {
    ORVEX_FILE_ID::Report(ORVEX_FILE_ID::HeldReport{false, code, message, file, line});
}

AssertResponse ReportAssertion(const std::string& message, const char* file, int line) {
    return ORVEX_FILE_ID::Report(ORVEX_FILE_ID::HeldReport{true, 0, message, file, line});
}

HeldReports::HeldReports() { ++ORVEX_FILE_ID::t_HoldDepth; }

HeldReports::~HeldReports() {
    using namespace ORVEX_FILE_ID;
    // With two nested holds the inner one takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and delivers.
    if (--t_HoldDepth > 0) return;
    // Taken out first: whoever is told may start a step that holds again.
    std::vector<HeldReport> held;
    held.swap(t_Held);
    for (const HeldReport& report : held) Deliver(report);
}

}  // namespace PhysicsKit
