/*
 * Answers the engine's questions about time, processor, memory, version and model from system
 * calls and the device layer. One process-wide state holds the clock's start, the answers worth
 * keeping and the idle-timer flag; ResetPlatformQueries puts all of it back to its initial values.
 * Version tests go through CompareVersionStrings, which walks two strings together and compares
 * digit runs by value.
 */
#include "Classes/PlatformQueries.h"

#include <openssl/evp.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>

#include "Classes/DeviceIdentity.h"
#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Platform/JobScheduler.h"

namespace { namespace ORVEX_FILE_ID {

struct QueryState {
    bool started = false;
    double startSeconds = 0.0;
    double lastSeconds = 0.0;
    int iPhoneDevice = -1;  // -1 until computed
    int physicalMemoryMB = 0;  // 0 until computed
    bool idleTimerDisabled = false;
};

QueryState s_State;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares the digit runs at a[i..] and b[j..] as numbers and moves past them.
int CompareDigitRuns(const std::string& a, size_t& i, const std::string& b, size_t& j) {
    while (i < a.size() && a[i] == '0' && i + 1 < a.size() && IsDigit(a[i + 1])) ++i;
    while (j < b.size() && b[j] == '0' && j + 1 < b.size() && IsDigit(b[j + 1])) ++j;
    // Leading zeros have been skipped, but the last digit of a run is kept: 007 equals 7, and 00
    // still compares as 0.
    size_t endA = i, endB = j;
    while (endA < a.size() && IsDigit(a[endA])) ++endA;
    while (endB < b.size() && IsDigit(b[endB])) ++endB;
    int result = 0;
    // Without leading zeros the longer run is the larger number, as with 10 and 9; equal lengths
    // compare as text. Nothing is converted, so a long run cannot overflow.
    if (endA - i != endB - j) result = endA - i < endB - j ? -1 : 1;
    else result = a.compare(i, endA - i, b, j, endB - j);
    i = endA;
    j = endB;
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

constexpr uint64_t kBytesPerMB = 1048576;

// The pages the memory statistics account for (free and in use), when the page count cannot be
// read; kept to 16 bits as the statistics' answer always was.
int MemoryFromStatistics() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    const uint64_t bytes = static_cast<uint64_t>(info.totalram) * info.mem_unit;
    // The cut wraps large totals: 70000 MB comes out as 4464.
    return static_cast<int>(static_cast<uint16_t>(bytes / kBytesPerMB));
}

int QueryPhysicalMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return MemoryFromStatistics();
    // Multiplied in 64 bits, since the byte count may not fit a 32-bit long: 1048576 pages of 4096
    // bytes give 4096 MB.
    return static_cast<int>(static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) / kBytesPerMB);
}

}}  // namespace ::ORVEX_FILE_ID

// Never goes backwards, even when the device clock is reset under a running engine.
double GetTimeSinceStartup() {
    using namespace ORVEX_FILE_ID;
    const double now = GetDeviceClock().TimeSinceStartup();
    if (!s_State.started) {
        s_State.started = true;
        s_State.startSeconds = now;
    }
    // With a start at 100, a reading of 105 gives 5. If the clock then falls back to 2, the answer
    // stays 5 until the clock passes 105 again.
    s_State.lastSeconds = std::max(s_State.lastSeconds, now - s_State.startSeconds);
    return s_State.lastSeconds;
}

// This also clears the idle-timer flag, so GetScreenCanDarken answers true afterwards.
void ResetPlatformQueries() { ORVEX_FILE_ID::s_State = ORVEX_FILE_ID::QueryState(); }

int QueryProcessorCount() {
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    // A failed query returns -1 and counts as one processor.
    return count < 1 ? 1 : static_cast<int>(count);
}

int GetProcessorCount() { return QueryProcessorCount(); }

void InstallPlatformQueries() { SetProcessorCountQuery(&GetProcessorCount); }

std::string GetProcessorTypeString() {
    struct utsname name {};
    return uname(&name) == 0 && name.machine[0] != '\0' ? std::string(name.machine) : std::string("UNKNOWN");
}

std::string GetOperatingSystemString() { return GetSystemNameString() + " " + GetSystemVersionString(); }

int GetPhysicalMemoryMB() {
    int& cached = ORVEX_FILE_ID::s_State.physicalMemoryMB;
    if (cached == 0) cached = ORVEX_FILE_ID::QueryPhysicalMemoryMB();
    return cached;
}

int CompareVersionStrings(const std::string& a, const std::string& b) {
    using namespace ORVEX_FILE_ID;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const int runs = CompareDigitRuns(a, i, b, j);
            if (runs != 0) return runs;
            continue;
        }
        // Reached unless both sides are at a digit; bytes compare as unsigned, so those above 127
        // sort after ASCII.
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    // When one string ends first, the one with text left is greater: 4.3 is below 4.3.1 and also
    // below 4.3.0.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool IsSystemVersionInRange(const char* minVersion, const char* maxVersion) {
    const std::string version = DeviceSystemVersion();
    if (minVersion != nullptr && CompareVersionStrings(version, minVersion) < 0) return false;
    if (maxVersion != nullptr && CompareVersionStrings(version, maxVersion) >= 0) return false;
    return true;
}

bool IsIPhoneDevice() {
    using namespace ORVEX_FILE_ID;
    // A negative answer is kept too, as 0; only -1 means not asked yet. Searching backwards from
    // position 0 tests the prefix alone.
    if (s_State.iPhoneDevice < 0) s_State.iPhoneDevice = DeviceModelString().rfind("iPhone", 0) == 0 ? 1 : 0;
    return s_State.iPhoneDevice == 1;
}

std::string GetDeviceModelString() { return DeviceModelString(); }
std::string GetDeviceUniqueIdentifierString() { return DeviceUniqueIdentifier(); }
std::string GetSystemNameString() { return DeviceSystemName(); }
std::string GetSystemVersionString() { return DeviceSystemVersion(); }
int GetDeviceGenerationCode() { return DeviceGeneration(); }

bool GetScreenCanDarken() { return !ORVEX_FILE_ID::s_State.idleTimerDisabled; }
void SetScreenCanDarken(bool canDarken) { ORVEX_FILE_ID::s_State.idleTimerDisabled = !canDarken; }

bool ComputeMD5(const void* data, size_t length, uint8_t digest[16]) {
    unsigned int size = 16;
    // MD5 writes 16 bytes, so `digest` must have room for all of them.
    EVP_Digest(data, length, digest, &size, EVP_md5(), nullptr);
    return true;
}
