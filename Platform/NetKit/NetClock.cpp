/*
 * Reads the standard steady clock in whole milliseconds, and sleeps the calling thread, where a
 * zero or negative duration merely yields.
 */
#include "Platform/NetKit/NetClock.h"

#include <chrono>
#include <thread>

namespace NetKit {

uint64_t GetTimeMs() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepMs(int milliseconds) {
    if (milliseconds <= 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace NetKit
