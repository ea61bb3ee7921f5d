#include "Platform/ScriptRuntime/ScriptHost.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace { namespace ORVEX_FILE_ID {

void* DefaultAllocate(size_t size, size_t alignment) {
    const size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
}
void DefaultDeallocate(void* block) { std::free(block); }
void DefaultLog(ScriptLogKind kind, const char* message) {
    std::fprintf(stderr, "%s%s\n", kind == ScriptLogKind::Error ? "Error: " : "", message);
}
double DefaultClock() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}
uint32_t DefaultSeed() { return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }
void DefaultNewGuid(uint8_t out[16]) {
    static std::mt19937 generator(DefaultSeed());
    for (int i = 0; i < 16; ++i) out[i] = static_cast<uint8_t>(generator());
    out[6] = static_cast<uint8_t>((out[6] & 0x0F) | 0x40);
    out[8] = static_cast<uint8_t>((out[8] & 0x3F) | 0x80);
}
void DefaultConsole(const char* text) { std::fputs(text, stdout); }
const char* DefaultLanguage() { return "en"; }

ScriptHost g_Host = {DefaultAllocate, DefaultDeallocate, DefaultLog, DefaultClock,
                     DefaultSeed, DefaultNewGuid, DefaultConsole, DefaultLanguage};

}}  // namespace ::ORVEX_FILE_ID

const ScriptHost& GetScriptHost() { return ORVEX_FILE_ID::g_Host; }

void SetScriptHost(const ScriptHost& host) {
    using namespace ORVEX_FILE_ID;
    if (host.allocate) g_Host.allocate = host.allocate;
    if (host.deallocate) g_Host.deallocate = host.deallocate;
    if (host.log) g_Host.log = host.log;
    if (host.clock) g_Host.clock = host.clock;
    if (host.seed) g_Host.seed = host.seed;
    if (host.newGuid) g_Host.newGuid = host.newGuid;
    if (host.console) g_Host.console = host.console;
    if (host.language) g_Host.language = host.language;
}

void ScriptLogError(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    GetScriptHost().log(ScriptLogKind::Error, buffer);
}
