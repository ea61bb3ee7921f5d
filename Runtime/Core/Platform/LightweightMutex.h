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

    void Lock() {
        if (m_Counter.fetch_add(1, std::memory_order_seq_cst) + 1 != 1) m_Semaphore.WaitForSignal();
    }
    void Unlock() {
        if (m_Counter.fetch_sub(1, std::memory_order_seq_cst) - 1 != 0) m_Semaphore.Signal();
    }
    // True when the lock was free and is now taken; never waits.
    bool TryLock() {
        int free = 0;
        return m_Counter.compare_exchange_strong(free, 1, std::memory_order_seq_cst);
    }

    class AutoLock {
    public:
        explicit AutoLock(LightweightMutex& mutex) : m_Mutex(mutex) { m_Mutex.Lock(); }
        ~AutoLock() { m_Mutex.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;

    private:
        LightweightMutex& m_Mutex;
    };

private:
    std::atomic<int> m_Counter{0};  // threads that hold or want the lock
    Semaphore m_Semaphore;
};
