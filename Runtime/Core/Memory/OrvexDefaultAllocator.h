// The general-purpose heap: each block is its own request to the low-level allocator, laid out with
// the shared heap header. Four instances serve the set-up labels ("ALLOC_DEFAULT", "ALLOC_GFX",
// "ALLOC_GAMEOBJECT", "ALLOC_PROFILER").
#pragma once
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Platform/Mutex.h"

template <class LLAllocator>
class OrvexDefaultAllocator : public BaseAllocator {
public:
    explicit OrvexDefaultAllocator(const char* name) : BaseAllocator(name) {}

    void* Allocate(size_t size, int align) override;
    void* Reallocate(void* ptr, size_t size, int align) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) const override;
    size_t GetBlockSize(const void* ptr) const override;
    void* GetHeapBlock(const void* ptr) override { return const_cast<void*>(ptr); }

private:
    void RegisterAllocation(size_t size);
    void RegisterDeallocation(size_t size);

    Mutex m_Mutex;
};
