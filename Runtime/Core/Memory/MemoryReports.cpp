/*
 * Builds the out-of-memory report as one string and sends it to both the console and the log, with
 * the per-allocator overview appended by a function that can also be called alone. Running out of
 * memory while building it cuts the report down to a fixed headline on the console.
 */
#include <new>
#include <string>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kReportReserve = 30720;
constexpr int kOutOfMemoryLine = 917;
const char kOutOfMemoryHeadline[] = "Could not allocate memory: System out of memory!\n";

}}  // namespace ::ORVEX_FILE_ID

void ReportOutOfMemory(size_t size, int align, MemoryLabel label, int line, const char* file) {
    using namespace ORVEX_FILE_ID;
    try {
        std::string text;
        // Reserved before anything is appended, so text that fits the reserve does not make the
        // string grow again while memory is short.
        text.reserve(kReportReserve);
        text += kOutOfMemoryHeadline;
        text += FormatString("Trying to allocate: %zuB with %d alignment. MemoryLabel: %s\n", size, align,
                             GetMemoryLabelName(label));
        // A null file becomes an empty string, since %s must not be given null.
        text += FormatString("Allocation happend at: Line:%d in %s\n", line, file != nullptr ? file : "");
        ReportMemoryOverview(text);
        PrintConsole("%s", text.c_str());
        DebugStringToConsole(text.c_str(), 0, "", kOutOfMemoryLine, kLogModeFatal, 0, 0);
    } catch (const std::bad_alloc&) {
        // No room left even for the report: say the least that helps.
        PrintConsole("%s", kOutOfMemoryHeadline);
    }
}

// The temp allocator and the fallback heap are not listed.
void ReportMemoryOverview(std::string& text) {
    const MemoryManager& manager = GetMemoryManager();
    text += "Memory overview\n\n";
    // Before the set-up the count is 0 and only the heading is appended.
    for (int i = 0; i < manager.GetAllocatorCount(); ++i) {
        const BaseAllocator* allocator = manager.GetAllocatorAt(i);
        text += FormatString("\n[ %s ] used: %zuB | peak: %zuB | reserved: %zuB \n", allocator->GetName(),
                             allocator->GetAllocatedMemorySize(), allocator->GetPeakAllocatedMemorySize(),
                             allocator->GetReservedMemorySize());
    }
}
