// The kit's lock. A holder that waits for a job on the stream thread lends its hold to that
// thread for the job, so the host's stream callbacks may call into the kit as the holder would,
// while every other thread stays out until the holder lets go.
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
        if (!LentToCallingThread()) m_Mutex.Lock();
    }
    void Unlock() {
        if (!LentToCallingThread()) m_Mutex.Unlock();
    }
    // True on the thread a waiting holder lent its hold to.
    bool LentToCallingThread() const {
        return pthread_equal(m_Borrower.load(std::memory_order_relaxed), pthread_self()) != 0;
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
    // Set by the holder only, for the length of a job it waits for.
    std::atomic<pthread_t> m_Borrower{pthread_t()};
};

}  // namespace AudioKit
