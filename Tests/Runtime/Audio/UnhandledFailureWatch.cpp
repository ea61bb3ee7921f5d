/*
 * Counts console lines about the tests' failure and records a requested process end. A watch
 * installs two callbacks that write file-level atomics, and its accessors read them. All watches
 * share those atomics and hooks, so lifetimes must not overlap: a second watch zeroes the first's
 * counts, and destroying either removes the callbacks for both.
 */
#include "Tests/Runtime/Audio/UnhandledFailureWatch.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "Classes/ShellEngine.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tests/Runtime/Audio/AudioTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

std::atomic<int> s_Unhandled{0}, s_Inner{0}, s_Failure{0};
std::atomic<bool> s_Ended{false};

bool StartsWith(const char* text, const std::string& prefix) { return std::strncmp(text, prefix.c_str(), prefix.size()) == 0; }

int CountLines(int, const char* format, va_list args) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    if (StartsWith(text, std::string("Unhandled Exception: System.Exception: ").append(OrvexTest::kFailureMessage))) ++s_Unhandled;
    if (StartsWith(text, std::string("Inner Exception: System.Exception: ").append(OrvexTest::kFailureCauseMessage))) ++s_Inner;
    // An unhandled line matched above counts here too, raising both s_Unhandled and s_Failure by
    // 1.
    if (std::strstr(text, OrvexTest::kFailureMessage) != nullptr) ++s_Failure;
    return 0;
}

[[noreturn]] void RecordEnd(int) {
    s_Ended = true;
    // Throwing leaves without returning, as noreturn demands; the flag must be set before it.
    throw std::runtime_error("process ended");
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

UnhandledFailureWatch::UnhandledFailureWatch() {
    using namespace ORVEX_FILE_ID;
    // Reset before the hooks go in, so no line counted by another thread is wiped.
    s_Unhandled = s_Inner = s_Failure = 0;
    s_Ended = false;
    SetShellExitFunction(&RecordEnd);
    SetConsolePrintHook(&CountLines);
}

UnhandledFailureWatch::~UnhandledFailureWatch() {
    SetConsolePrintHook(nullptr);
    SetShellExitFunction(nullptr);
}

int UnhandledFailureWatch::UnhandledLines() const { return ORVEX_FILE_ID::s_Unhandled.load(); }
int UnhandledFailureWatch::InnerLines() const { return ORVEX_FILE_ID::s_Inner.load(); }
int UnhandledFailureWatch::FailureLines() const { return ORVEX_FILE_ID::s_Failure.load(); }
bool UnhandledFailureWatch::ProcessEnded() const { return ORVEX_FILE_ID::s_Ended.load(); }

}  // namespace OrvexTest
