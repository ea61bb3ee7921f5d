// The interface every engine allocator implements, with its shared bookkeeping.
#pragma once
#include <cstddef>
#include <cstdint>

class BaseAllocator {
public:
    explicit BaseAllocator(const char* name);
    virtual ~BaseAllocator() = default;
    BaseAllocator(const BaseAllocator&) = delete;
    BaseAllocator& operator=(const BaseAllocator&) = delete;

    virtual void* Allocate(size_t size, int align) = 0;
    virtual void* Reallocate(void* ptr, size_t size, int align);
    virtual void Deallocate(void* ptr) = 0;
    virtual bool Contains(const void* ptr) const = 0;
    virtual bool IsUsable() const { return true; }
    virtual bool CheckIntegrity() { return true; }
    virtual bool ValidatePointer(const void*) { return true; }

    virtual size_t GetAllocatedMemorySize() const { return m_TotalAllocatedBytes; }
    virtual size_t GetAllocatorSizeTotalUsed() const { return m_TotalAllocatedBytes + m_BookKeepingMemoryUsage; }
    virtual size_t GetReservedMemorySize() const { return m_TotalReservedBytes; }
    virtual size_t GetPeakAllocatedMemorySize() const { return m_PeakAllocatedBytes; }
    virtual void GetFreeBlockHistogram(uint32_t* /*counts*/, int /*bucketCount*/) {}
    virtual void GetUsedBlockHistogram(uint32_t* /*counts*/, int /*bucketCount*/) {}
    // The size that was requested for the block.
    virtual size_t GetBlockSize(const void*) const { return 0; }
    virtual void* GetHeapBlock(const void*) { return nullptr; }
    const char* GetName() const { return m_Name; }

    virtual void ThreadInitialize(BaseAllocator* /*allocator*/) {}
    virtual void ThreadCleanup() {}
    virtual void FrameMaintenance(bool /*cleanup*/) {}

    int GetAllocatorIdentifier() const { return m_AllocatorIdentifier; }
    int GetNumberOfAllocations() const { return m_NumAllocations; }

protected:
    // Live-block bookkeeping; callers that share the allocator across threads hold its lock.
    void RegisterAllocationData(size_t requestedSize, size_t overhead);
    void RegisterDeallocationData(size_t requestedSize, size_t overhead);

    // Marks the blocks this allocator hands out, so ownership is read from a block's header.
    uint32_t GetBlockTag() const { return m_BlockTag; }

    const char* m_Name;
    int m_AllocatorIdentifier;
    size_t m_TotalAllocatedBytes = 0;
    size_t m_TotalReservedBytes = 0;
    size_t m_BookKeepingMemoryUsage = 0;
    size_t m_PeakAllocatedBytes = 0;
    int m_NumAllocations = 0;

private:
    uint32_t m_BlockTag;
};
