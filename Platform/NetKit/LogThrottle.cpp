/*
 * Both calls share one running count, which is handed out and reset to zero at most once per
 * interval.
 */
#include "Platform/NetKit/LogThrottle.h"

namespace NetKit {

uint64_t LogThrottle::Note(uint64_t nowMs) {
    ++m_Unreported;
    return Due(nowMs);
}

uint64_t LogThrottle::Due(uint64_t nowMs) {
    // The flag lets the very first event through at once, even when the clock still reads less
    // than one interval.
    if (m_Unreported == 0 || (m_AnyLine && nowMs - m_LastLineMs < kIntervalMs)) return 0;
    m_AnyLine = true;
    m_LastLineMs = nowMs;
    const uint64_t count = m_Unreported;
    m_Unreported = 0;
    return count;
}

}  // namespace NetKit
