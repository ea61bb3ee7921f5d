// The kit's 64-bit millisecond clock (monotonic; only differences and per-connection offsets mean
// anything) and its sleep.
#pragma once
#include <cstdint>
#include <functional>

namespace NetKit {

uint64_t GetTimeMs();
// Yields the thread for 0 ms.
void SleepMs(int milliseconds);

// What a peer reads the time from; tests drive it by hand.
using ClockFunction = std::function<uint64_t()>;

}  // namespace NetKit
