// The reference-counted base of every operation that completes in the background. Scripts
// poll it or yield it from a coroutine, which it resumes through its completion callback.
#pragma once
#include <atomic>

class Object;

class AsyncOperation {
public:
    using Callback = void (*)(Object* behaviour, void* userData);
    using Cleanup = void (*)(void* userData);

    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    virtual bool IsDone() = 0;
    virtual float GetProgress() = 0;
    virtual int GetPriority() { return 0; }
    virtual void SetPriority(int) {}
    virtual bool GetAllowActivation() { return true; }
    virtual void SetAllowActivation(bool) {}

    void Retain() { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    // Deletes the operation when the last reference goes.
    void Release();
    int GetRefCount() const { return m_RefCount.load(std::memory_order_relaxed); }

    // The behaviour is kept as its instance ID (0 for none).
    void SetCoroutineCallback(Callback callback, Object* behaviour, void* userData, Cleanup cleanup);
    bool HasCoroutineCallback() const { return m_Callback != nullptr; }
    // Whether the pending callback is the one set with `userData`: an operation that is not done
    // again after calling back may have been given another waiter's since.
    bool HasCoroutineCallbackFor(const void* userData) const { return m_Callback != nullptr && m_UserData == userData; }
    // Calls the callback when its behaviour still exists, then the clean-up, once.
    void InvokeCoroutineCallback();
    // Only the clean-up runs.
    void CleanupCoroutineCallback();

private:
    void ClearCallback();

    std::atomic<int> m_RefCount{1};
    Callback m_Callback = nullptr;
    Cleanup m_Cleanup = nullptr;
    void* m_UserData = nullptr;
    int m_BehaviourInstanceID = 0;
};
