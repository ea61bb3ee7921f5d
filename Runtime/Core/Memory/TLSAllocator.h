// The one allocator the memory manager sees for temp memory ("ALLOC_TEMP_THREAD"): it forwards
// every request to the calling thread's own allocator.
#pragma once
#include <atomic>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Platform/Mutex.h"

template <class UnderlyingAllocator>
class TLSAllocator : public BaseAllocator {
public:
    static constexpr int kMaxThreads = 128;

    explicit TLSAllocator(const char* name);
    ~TLSAllocator() override;

    void* Allocate(size_t size, int align) override;
    // Null unless the calling thread's allocator owns the block.
    void* Reallocate(void* ptr, size_t size, int align) override;
    void Deallocate(void* ptr) override;
    // Frees the block when the calling thread's allocator owns it; false, touching nothing, otherwise.
    bool TryDeallocate(void* ptr);
    bool Contains(const void* ptr) const override;
    bool IsUsable() const override;
    size_t GetBlockSize(const void* ptr) const override;

    // Sums over the threads' allocators.
    size_t GetAllocatedMemorySize() const override;
    size_t GetAllocatorSizeTotalUsed() const override;
    size_t GetReservedMemorySize() const override;

    // Binds `allocator` to the calling thread, which then owns it.
    void ThreadInitialize(BaseAllocator* allocator) override;
    // Destroys the calling thread's allocator and frees it under label Manager.
    void ThreadCleanup() override;

    UnderlyingAllocator* GetCurrentAllocator() const;

private:
    template <class Figure>
    size_t SumOverThreads(Figure figure) const;

    static thread_local UnderlyingAllocator* s_CurrentAllocator;
    static std::atomic<int> s_NumberOfInstances;

    // Guards the slots: a thread's allocator is destroyed while others may be summing.
    mutable Mutex m_SlotsMutex;
    UnderlyingAllocator* m_ThreadAllocators[kMaxThreads] = {};
};
