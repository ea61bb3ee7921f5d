// Counts an event that can repeat without end (a refused datagram, a failing send) and lets it
// reach the log at most once a second, with how often it happened since the line before. It reads
// no clock of its own: the caller passes the kit's time, so a test that drives the clock drives it.
#pragma once
#include <cstdint>

namespace NetKit {

class LogThrottle {
public:
    static constexpr uint64_t kIntervalMs = 1000;

    // Counts one event; answers how many to report in a line now, or 0 while the second since
    // the last line runs.
    uint64_t Note(uint64_t nowMs);
    // Events counted and not yet reported, once their second is over; 0 otherwise.
    uint64_t Due(uint64_t nowMs);

private:
    uint64_t m_Unreported = 0;
    uint64_t m_LastLineMs = 0;
    bool m_AnyLine = false;
};

}  // namespace NetKit
