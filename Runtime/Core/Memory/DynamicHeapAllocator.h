// A pooled heap: large pools from the low-level allocator, each managed by TLSF, and requests too
// big for a pool served as separate large allocations. The memory manager's fallback heap
// "ALLOC_FALLBACK" is one.
#pragma once
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/Tlsf.h"
#include "Runtime/Core/Platform/Mutex.h"

template <class LLAllocator>
class DynamicHeapAllocator : public BaseAllocator {
public:
    // Requests whose rounded size is below `splitLimit` use the small-pool list, the others the
    // large-pool list.
    DynamicHeapAllocator(size_t poolIncrementSize, size_t splitLimit, bool useLocking, const char* name);
    ~DynamicHeapAllocator() override;

    void* Allocate(size_t size, int align) override;
    void* Reallocate(void* ptr, size_t size, int align) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) const override;
    size_t GetBlockSize(const void* ptr) const override;
    void* GetHeapBlock(const void* ptr) override { return const_cast<void*>(ptr); }
    bool CheckIntegrity() override;
    void GetFreeBlockHistogram(uint32_t* counts, int bucketCount) override;
    void GetUsedBlockHistogram(uint32_t* counts, int bucketCount) override;

    // What a pooled request of `needed` bytes asks of TLSF: above 32 bytes, rounded up to a
    // multiple of 2^(floor(log2(needed)) - 5), so any block of the list searched fits.
    static size_t RoundRequestSize(size_t needed);

private:
    struct PoolElement {
        PoolElement* prev;
        PoolElement* next;
        tlsf_t tlsf;
        void* memory;
        size_t size;
        int allocationCount;
        size_t allocationSize;
    };
    // Circular; head.next is the front (the newest or most recently successful pool).
    struct PoolList {
        PoolElement head;
    };
    struct LargeAllocation {
        LargeAllocation* next;
        void* memory;
        void* block;
        size_t size;
    };

    class ConditionalLock {
    public:
        ConditionalLock(Mutex& mutex, bool lock) : m_Mutex(lock ? &mutex : nullptr) {
            if (m_Mutex != nullptr) m_Mutex->Lock();
        }
        ~ConditionalLock() {
            if (m_Mutex != nullptr) m_Mutex->Unlock();
        }
        ConditionalLock(const ConditionalLock&) = delete;
        ConditionalLock& operator=(const ConditionalLock&) = delete;

    private:
        Mutex* m_Mutex;
    };

    static void InitList(PoolList& list);
    void LinkFront(PoolList& list, PoolElement* pool);
    void Unlink(PoolElement* pool);
    void* AllocateFromAnyPool(PoolList& list, size_t needed, PoolElement*& pool);
    void* AllocateFromNewPool(PoolList& list, size_t size, size_t needed, PoolElement*& pool);
    void* AllocateLarge(size_t size, size_t needed, LargeAllocation*& record);
    void ReleasePool(PoolElement* pool);
    void ReleaseLarge(LargeAllocation* record);
    PoolElement* FindPool(const void* start);
    LargeAllocation* FindLarge(const void* start) const;
    void WalkPools(tlsf_walker walker, void* user);

    size_t m_SplitLimit;
    PoolList m_SmallPools;
    PoolList m_LargePools;
    Mutex m_Mutex;
    bool m_UseLocking;
    size_t m_PoolIncrementSize;
    LargeAllocation* m_FirstLargeAllocation = nullptr;
};
