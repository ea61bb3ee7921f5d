// A counting semaphore: a signal given before anybody waits is not lost.
#pragma once
#include <semaphore.h>

class Semaphore {
public:
    Semaphore();
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Blocks until a signal is available and consumes it.
    void WaitForSignal();
    // Adds one signal, waking one waiter if any.
    void Signal();

private:
    sem_t m_Semaphore;
};
