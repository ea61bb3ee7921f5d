// Clocks, dates, seeds and new GUIDs of the device layer. Headless runs use the virtual
// clock (one display refresh of 1/60 s per tick) so that two runs give the same frames.
#pragma once
#include <cstdint>
#include <string>

constexpr int kDeviceRefreshRate = 60;

class DeviceClock {
public:
    // Virtual: time only moves with AdvanceRefresh. Real: the monotonic clock since Reset.
    void Reset(bool virtualTime, int64_t startTimeSeconds, uint64_t seed);

    bool IsVirtual() const { return m_Virtual; }
    void AdvanceRefresh() { ++m_Refreshes; }
    int64_t Refreshes() const { return m_Refreshes; }

    double TimeSinceStartup() const;
    // Seconds since 1970-01-01T00:00:00Z: the start time plus the time since start-up.
    double CurrentDate() const;
    int64_t StartTime() const { return m_StartTime; }

    uint64_t Seed() const { return m_Seed; }
    // The next value of the device's random stream (for unseeded generators).
    uint64_t NextRandom();
    // The next 16 bytes of the GUID stream, which is separate from the random stream.
    void NextGUIDBytes(uint8_t bytes[16]);

private:
    bool m_Virtual = true;
    int64_t m_Refreshes = 0;
    int64_t m_StartTime = 0;
    int64_t m_RealStartNanoseconds = 0;
    uint64_t m_Seed = 0;
    uint64_t m_RandomState = 0;
    uint64_t m_GUIDState = 0;
};

DeviceClock& GetDeviceClock();

// Makes the core's GUID generator draw from the device clock's GUID stream.
void InstallDeviceGUIDGenerator();

// Reads `YYYY-MM-DDTHH:MM:SS` with an optional trailing `Z` (always UTC) into seconds since
// 1970. Refuses anything else, and out-of-range fields, with a logged error.
bool ParseISO8601(const std::string& text, int64_t& seconds);

// The wall-clock time in seconds since 1970, for runs not given a start time.
int64_t CurrentWallClockSeconds();
