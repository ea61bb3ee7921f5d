/*
 * Keeps the device's time and its two pseudo-random streams in one shared clock object, and
 * converts start dates to seconds. Reset fixes the mode, start time and seed, and everything else
 * derives from them. In virtual mode time is the refresh count over the refresh rate, so equal
 * seeds and equal numbers of advances give equal times and values.
 */
#include "Platform/Device/DeviceClock.h"

#include <chrono>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/GUID.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The steady clock does not jump when the system time is changed, which keeps elapsed time from
// running backwards.
int64_t MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Steps the state by a fixed odd constant and mixes a copy of it, so a seed of 0 works like any
// other.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void DeviceGUIDGenerator(uint8_t bytes[16]) { GetDeviceClock().NextGUIDBytes(bytes); }

// Does no bounds check: the caller must know that at + count lies within the text.
bool ReadDigits(const std::string& text, size_t at, size_t count, int& value) {
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the counted year.
    y -= m <= 2;
    // Taking off 399 first makes the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March, which is 0; 1 January is (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves day zero to 1970-01-01. For that date the
    // era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

}}  // namespace ::ORVEX_FILE_ID

void DeviceClock::Reset(bool virtualTime, int64_t startTimeSeconds, uint64_t seed) {
    using namespace ORVEX_FILE_ID;
    m_Virtual = virtualTime;
    m_Refreshes = 0;
    m_StartTime = startTimeSeconds;
    m_RealStartNanoseconds = MonotonicNanoseconds();
    m_Seed = seed;
    m_RandomState = seed;
    // Starts the GUID stream from another state than the random stream, so drawing from one does
    // not shift or repeat the other.
    m_GUIDState = seed ^ 0x5DEECE66Dull;
}

double DeviceClock::TimeSinceStartup() const {
    using namespace ORVEX_FILE_ID;
    // Derived from the count rather than summed, so no rounding error builds up: 90 refreshes are
    // exactly 1.5 s.
    if (m_Virtual) return static_cast<double>(m_Refreshes) / kDeviceRefreshRate;
    return static_cast<double>(MonotonicNanoseconds() - m_RealStartNanoseconds) * 1e-9;
}

double DeviceClock::CurrentDate() const { return static_cast<double>(m_StartTime) + TimeSinceStartup(); }

uint64_t DeviceClock::NextRandom() { return ORVEX_FILE_ID::SplitMix64(m_RandomState); }

void DeviceClock::NextGUIDBytes(uint8_t bytes[16]) {
    using namespace ORVEX_FILE_ID;
    // A braced list is evaluated from left to right, so the order of the two draws is fixed.
    const uint64_t words[2] = {SplitMix64(m_GUIDState), SplitMix64(m_GUIDState)};
    std::memcpy(bytes, words, 16);
}

DeviceClock& GetDeviceClock() {
    static DeviceClock clock;
    return clock;
}

void InstallDeviceGUIDGenerator() { SetGUIDGenerator(&ORVEX_FILE_ID::DeviceGUIDGenerator); }

bool ParseISO8601(const std::string& text, int64_t& seconds) {
    using namespace ORVEX_FILE_ID;
    static const int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool zulu = text.size() == 20 && text[19] == 'Z';
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first and guards each index after it. Short-circuiting also keeps
    // ReadDigits inside the text.
    const bool shaped = (text.size() == 19 || zulu) && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                        text[13] == ':' && text[16] == ':' && ReadDigits(text, 0, 4, year) &&
                        ReadDigits(text, 5, 2, month) && ReadDigits(text, 8, 2, day) && ReadDigits(text, 11, 2, hour) &&
                        ReadDigits(text, 14, 2, minute) && ReadDigits(text, 17, 2, second);
    // The month is checked before it indexes the table. 2000-02-29 passes and 1900-02-29 does not;
    // a second of 60 is refused too.
    if (!shaped || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59 || day < 1 ||
        day > kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0)) {
        ErrorString(FormatString("'%s' is not a start time of the form YYYY-MM-DDTHH:MM:SSZ", text.c_str()));
        return false;
    }
    seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

int64_t CurrentWallClockSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
