// Runs callbacks at a later game time and at chosen points of the frame: a script's first
// "Main" and "Start", Invoke and InvokeRepeating, coroutine resumption and a few engine callbacks.
#pragma once
#include <cstddef>
#include <new>
#include <set>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Objects/GameManager.h"

// Record nodes come from one fixed-block pool whose block is one node.
template <class T>
class DelayedCallNodeAllocator {
public:
    using value_type = T;
    template <class U>
    struct rebind {
        using other = DelayedCallNodeAllocator<U>;
    };

    explicit DelayedCallNodeAllocator(MemoryPool** pool) : m_Pool(pool) {}
    template <class U>
    DelayedCallNodeAllocator(const DelayedCallNodeAllocator<U>& other) : m_Pool(other.GetPoolSlot()) {}

    T* allocate(size_t count);
    void deallocate(T* block, size_t) { (*m_Pool)->Deallocate(block); }
    MemoryPool** GetPoolSlot() const { return m_Pool; }

    template <class U>
    bool operator==(const DelayedCallNodeAllocator<U>& other) const { return m_Pool == other.GetPoolSlot(); }

private:
    MemoryPool** m_Pool;
};

class DelayedCallManager : public GlobalGameManager {
public:
    using Callback = void (*)(Object* object, void* userData);
    using CleanupCallback = void (*)(void* userData);
    // Answers 1 for a record to cancel.
    using ShouldCancelCall = int (*)(void* callUserData, void* matchData);

    enum Mode {
        kRunFixedFrameRate = 1,
        kRunDynamicFrameRate = 2,
        kRunStartupFrame = 4,
        kWaitForNextFrame = 8,
        kAfterLoadingCompleted = 16,
        kEndOfFrame = 32,
    };

    struct DelayedCall {
        float time;
        // The first frame in which the call may run, -1 for any.
        int frame;
        float repeatRate;
        bool repeat;
        // Added with a zero delay: `time` lies a second early to make it due at once, so its first
        // repetition counts from the run, not from `time`.
        bool dueAtOnce;
        void* userData;
        Callback callback;
        CleanupCallback cleanup;
        int objectID;
        int mode;
        int addedInUpdate;
    };

    explicit DelayedCallManager(MemoryLabel label);
    ~DelayedCallManager() override;

    int GetClassID() const override { return kClassDelayedCallManager; }

    void CallDelayed(Callback callback, Object* object, float delay, void* userData, float repeatRate,
                     CleanupCallback cleanup, int mode);
    void CancelCallDelayed(Object* object, Callback callback, ShouldCancelCall match = nullptr,
                           void* matchData = nullptr);
    void CancelCallDelayed2(Object* object, Callback callbackA, Callback callbackB);
    bool HasDelayedCall(Object* object, Callback callback, ShouldCancelCall match = nullptr,
                        void* matchData = nullptr);
    void ClearAll();
    // Runs the due calls whose mode shares a bit with the mask.
    virtual void Update(int modeMask);

    size_t GetPendingCount() const { return m_CallQueue.size(); }

    static void RegisterClass();
    static const char* GetClassStringStatic() { return "DelayedCallManager"; }

private:
    struct ByTime {
        bool operator()(const DelayedCall& a, const DelayedCall& b) const { return a.time < b.time; }
    };
    using Container = std::multiset<DelayedCall, ByTime, DelayedCallNodeAllocator<DelayedCall>>;

    // Erases a record, first moving the walk past it when it is the next to run.
    void Remove(Container::iterator it);
    template <class Match>
    void CancelMatching(int objectID, Match match);

    MemoryPool* m_Pool = nullptr;
    Container m_CallQueue;
    Container::iterator m_NextToRun;
    int m_UpdateCount = 0;
};

template <class T>
T* DelayedCallNodeAllocator<T>::allocate(size_t count) {
    if (*m_Pool == nullptr) 
        *m_Pool = ORVEX_NEW(MemoryPool, kMemPoolAlloc)(false, "mempoolalloc", static_cast<int>(sizeof(T)), 32768,
                                                       kMemPoolAlloc);
    void* block = count == 1 ? (*m_Pool)->Allocate() : nullptr;
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
}

// Manager 8 of the context, null before the global managers are in.
DelayedCallManager* GetDelayedCallManagerPtr();
DelayedCallManager& GetDelayedCallManager();
