// The kit's lock. It is recursive, and a holder that waits for a job on the stream thread lends
// its hold to that thread for the job, so the host's stream callbacks may call into the kit as
// the holder would, while every other thread stays out until the holder lets go.
#pragma once
#include <pthread.h>

#include <atomic>

#include "Runtime/Core/Platform/LightweightMutex.h"

namespace AudioKit {

class KitLock {
public:
    KitLock() = default;
    KitLock(const KitLock&) = delete;
    KitLock& operator=(const KitLock&) = delete;

    void Lock() {
        if (HeldByCallingThread()) {
            ++m_Depth;
            return;
        }
        m_Lock.Lock();
        m_Owner.store(pthread_self(), std::memory_order_relaxed);
        m_Depth = 1;
    }
    void Unlock() {
        if (--m_Depth != 0) return;
        m_Owner.store(pthread_t(), std::memory_order_relaxed);
        m_Lock.Unlock();
    }
    // The holder, or the thread it lent its hold to.
    bool HeldByCallingThread() const {
        const pthread_t self = pthread_self();
        return pthread_equal(m_Owner.load(std::memory_order_relaxed), self) != 0 ||
               pthread_equal(m_Borrower.load(std::memory_order_relaxed), self) != 0;
    }
    // True on a thread that holds the lock only as a loan: the holder waits for it.
    bool LentToCallingThread() const {
        return pthread_equal(m_Borrower.load(std::memory_order_relaxed), pthread_self()) != 0;
    }

    // For the holder: lends its hold to borrower until the loan's end, while the holder waits
    // for the borrower. The holder's signal to the borrower and the borrower's answer order the
    // loan with the borrower's calls.
    class Loan {
    public:
        Loan(KitLock& lock, pthread_t borrower) : m_Lock(lock), m_Previous(lock.m_Borrower.exchange(borrower)) {}
        ~Loan() { m_Lock.m_Borrower.store(m_Previous); }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

    private:
        KitLock& m_Lock;
        pthread_t m_Previous;
    };

    class AutoLock {
    public:
        explicit AutoLock(KitLock& lock) : m_Lock(lock) { m_Lock.Lock(); }
        ~AutoLock() { m_Lock.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;

    private:
        KitLock& m_Lock;
    };

private:
    LightweightMutex m_Lock;
    // Only the holder stores itself here, so a thread finds itself only while it holds the lock.
    std::atomic<pthread_t> m_Owner{pthread_t()};
    // Set by the holder only, for the length of a job it waits for.
    std::atomic<pthread_t> m_Borrower{pthread_t()};
    // Counted by the holder, and by its borrower while the holder waits.
    int m_Depth = 0;
};

}  // namespace AudioKit
