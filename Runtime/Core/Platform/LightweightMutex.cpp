/*
 * Takes and releases a lock by counting threads; each Unlock that leaves waiters signals for one.
 */
#include "Runtime/Core/Platform/LightweightMutex.h"

void LightweightMutex::Lock() {
    if (m_Counter.fetch_add(1, std::memory_order_seq_cst) + 1 != 1) m_Semaphore.WaitForSignal();
}

void LightweightMutex::Unlock() {
    if (m_Counter.fetch_sub(1, std::memory_order_seq_cst) - 1 != 0) m_Semaphore.Signal();
}
