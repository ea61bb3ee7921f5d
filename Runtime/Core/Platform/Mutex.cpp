/*
 * Takes the lock without blocking, and probes it by taking and releasing it again.
 */
#include "Runtime/Core/Platform/Mutex.h"

bool Mutex::TryLock() {
    if (IsHeldByCallingThread()) {
        ++m_Depth;
        return true;
    }
    if (!m_Lock.TryLock()) return false;
    TakeOwnership();
    return true;
}

bool Mutex::IsLocked() {
    if (!TryLock()) return true;
    Unlock();
    return false;
}
