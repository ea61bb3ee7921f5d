// A non-recursive lock that costs one atomic add when uncontended and uses its semaphore
// only under contention. A thread that locks it twice blocks itself.
#pragma once
#include <atomic>

#include "Runtime/Core/Platform/Semaphore.h"

class LightweightMutex {
public:
    LightweightMutex() = default;
    LightweightMutex(const LightweightMutex&) = delete;
    LightweightMutex& operator=(const LightweightMutex&) = delete;

    void Lock();
    void Unlock();

private:
    std::atomic<int> m_Counter{0};  // threads that hold or want the lock
    Semaphore m_Semaphore;
};
