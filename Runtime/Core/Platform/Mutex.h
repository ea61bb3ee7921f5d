// A recursive lock: the same thread may lock it again; each lock needs its own unlock. The
// holder's nested locks touch only its own count, and an uncontended first lock costs one atomic
// add, so both stay inline.
#pragma once
#include <pthread.h>

#include <atomic>

#include "Runtime/Core/Platform/LightweightMutex.h"

class Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock() {
        if (IsHeldByCallingThread()) {
            ++m_Depth;
            return;
        }
        m_Lock.Lock();
        TakeOwnership();
    }
    void Unlock() {
        if (--m_Depth != 0) return;
        m_Owner.store(pthread_t(), std::memory_order_relaxed);
        m_Lock.Unlock();
    }
    // True when the lock was taken.
    bool TryLock();
    // True when another thread holds it; the calling thread's own hold does not count.
    bool IsLocked();

    class AutoLock {
    public:
        explicit AutoLock(Mutex& mutex) : m_Mutex(mutex) { m_Mutex.Lock(); }
        ~AutoLock() { m_Mutex.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;

    private:
        Mutex& m_Mutex;
    };

private:
    // Only the holder stores its own thread here, so a thread finds itself only while it holds
    // the lock; a relaxed read suffices.
    bool IsHeldByCallingThread() const {
        return pthread_equal(m_Owner.load(std::memory_order_relaxed), pthread_self()) != 0;
    }
    void TakeOwnership() {
        m_Owner.store(pthread_self(), std::memory_order_relaxed);
        m_Depth = 1;
    }

    LightweightMutex m_Lock;
    std::atomic<pthread_t> m_Owner{pthread_t()};
    // The holder's count of locks; read and written by the holder alone.
    int m_Depth = 0;
};
