/*
 * Counts the references to an asynchronous operation and runs its completion callback at most once
 * per registration. A registration ends either by invoking the callback or by cleaning up without
 * it, and both paths clear the fields before calling out.
 */
#include "Runtime/Serialize/AsyncOperation.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/PPtr.h"

void AsyncOperation::Release() {
    // fetch_sub returns the count before the subtraction, so 1 means this was the last reference.
    if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void AsyncOperation::SetCoroutineCallback(Callback callback, Object* behaviour, void* userData, Cleanup cleanup) {
    m_Callback = callback;
    // An ID is kept instead of the pointer, so that a behaviour destroyed in the meantime is found
    // missing at invocation.
    m_BehaviourInstanceID = behaviour != nullptr ? behaviour->GetInstanceID() : 0;
    m_UserData = userData;
    m_Cleanup = cleanup;
}

void AsyncOperation::ClearCallback() {
    m_Callback = nullptr;
    m_Cleanup = nullptr;
    m_UserData = nullptr;
    m_BehaviourInstanceID = 0;
}

void AsyncOperation::InvokeCoroutineCallback() {
    if (m_Callback == nullptr) return;
    const Callback callback = m_Callback;
    const Cleanup cleanup = m_Cleanup;
    void* const userData = m_UserData;
    const int behaviourID = m_BehaviourInstanceID;
    // Cleared first, so that the callback runs at most once even if it re-enters.
    ClearCallback();
    if (Object* behaviour = ResolveInstanceID(behaviourID)) callback(behaviour, userData);
    // Runs even when the behaviour is gone and the callback was skipped, so the user data is still
    // released.
    if (cleanup != nullptr) cleanup(userData);
}

void AsyncOperation::CleanupCoroutineCallback() {
    if (m_Callback == nullptr) return;
    const Cleanup cleanup = m_Cleanup;
    void* const userData = m_UserData;
    ClearCallback();
    if (cleanup != nullptr) cleanup(userData);
}
