// The kit's lock. A holder that waits for a job on the stream thread lends its hold to that
// thread for the job, so the host's stream callbacks may call into the kit as the holder would,
// while every other thread stays out until the holder lets go. The holder knows itself, so a call
// made from inside a held call (a callback of the mix) can refuse to wait for its own caller.
#pragma once
#include <pthread.h>

#include <atomic>

#include "Runtime/Core/Platform/Mutex.h"

namespace AudioKit {

class KitLock {
public:
    KitLock() = default;
    KitLock(const KitLock&) = delete;
    KitLock& operator=(const KitLock&) = delete;

    // The borrower's locks and unlocks pair up inside the loan, and the holder's hold covers them.
    void Lock() {
        if (LentToCallingThread()) return;
        m_Mutex.Lock();
        if (m_Depth++ == 0) m_Holder.store(pthread_self(), std::memory_order_relaxed);
    }
    void Unlock() {
        if (LentToCallingThread()) return;
        if (--m_Depth == 0) m_Holder.store(pthread_t(), std::memory_order_relaxed);
        m_Mutex.Unlock();
    }
    // True on the thread a waiting holder lent its hold to.
    bool LentToCallingThread() const {
        return pthread_equal(m_Borrower.load(std::memory_order_relaxed), pthread_self()) != 0;
    }
    // True on the holder and on the thread it lent its hold to.
    bool HeldByCallingThread() const {
        return LentToCallingThread() || pthread_equal(m_Holder.load(std::memory_order_relaxed), pthread_self()) != 0;
    }

    // For the holder: lends its hold to borrower while the holder waits for it. The holder's
    // signal to the borrower and the borrower's answer order the loan with the borrower's calls.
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
    Mutex m_Mutex;
    // Only the holder stores its own thread here, so a thread finds itself only while it holds.
    std::atomic<pthread_t> m_Holder{pthread_t()};
    int m_Depth = 0;   // the holder's count of locks
    // Set by the holder only, for the length of a job it waits for.
    std::atomic<pthread_t> m_Borrower{pthread_t()};
};

}  // namespace AudioKit
