/*
 * Implements a heap that asks the low-level allocator for each block and lays a header in front of
 * the caller's memory. Sizes and padding are later recovered through that header, so a block can
 * be resized, freed or measured from its pointer. The mutex guards the counters alone; the
 * low-level calls run outside it.
 */
#include "Runtime/Core/Memory/OrvexDefaultAllocator.h"

#include <cstring>

#include "Runtime/Core/Memory/AllocationHeader.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"

template <class LLAllocator>
void* OrvexDefaultAllocator<LLAllocator>::Allocate(size_t size, int align) {
    if (size > AllocationHeader::kMaxRequestSize) return nullptr;
    void* start = LLAllocator::Malloc(AllocationHeader::HeapSourceSize(size, align));
    if (start == nullptr) return nullptr;
    void* block = AllocationHeader::LayoutHeapBlock(start, size, align, GetBlockTag());
    RegisterAllocation(size);
    return block;
}

template <class LLAllocator>
void* OrvexDefaultAllocator<LLAllocator>::Reallocate(void* ptr, size_t size, int align) {
    if (ptr == nullptr) return Allocate(size, align);
    if (size > AllocationHeader::kMaxRequestSize) return nullptr;
    // Size and padding are read before Realloc, which may free the old block along with its
    // header.
    const size_t oldSize = AllocationHeader::GetRequestedSize(ptr);
    const uint32_t oldPadding = AllocationHeader::HeapPaddingOf(ptr);
    const size_t sourceSize = AllocationHeader::HeapReallocSourceSize(ptr, size, align);
    void* start = LLAllocator::Realloc(AllocationHeader::HeapStartOf(ptr), sourceSize);
    if (start == nullptr) return nullptr;  // the old block stays valid and counted
    RegisterDeallocation(oldSize);
    const uint32_t padding = AllocationHeader::HeapPadding(start, align);
    char* block = static_cast<char*>(start) + padding + AllocationHeader::kSize;
    // Realloc keeps the bytes at their old distance from the start, but the padding depends on the
    // new start's address. If it goes from 0 to 16, the contents must move up 16 bytes, and before
    // LayoutHeapBlock, whose header would otherwise overwrite their beginning. The ranges can
    // overlap, hence memmove.
    if (padding != oldPadding) {
        const char* oldBlock = static_cast<char*>(start) + oldPadding + AllocationHeader::kSize;
        std::memmove(block, oldBlock, oldSize < size ? oldSize : size);
    }
    AllocationHeader::LayoutHeapBlock(start, size, align, GetBlockTag());
    RegisterAllocation(size);
    return block;
}

template <class LLAllocator>
void OrvexDefaultAllocator<LLAllocator>::Deallocate(void* ptr) {
    if (ptr == nullptr) return;
    RegisterDeallocation(AllocationHeader::GetRequestedSize(ptr));
    LLAllocator::Free(AllocationHeader::HeapStartOf(ptr));
}

template <class LLAllocator>
bool OrvexDefaultAllocator<LLAllocator>::Contains(const void* ptr) const {
    return ptr != nullptr && AllocationHeader::ReadTag(ptr) == GetBlockTag();
}

template <class LLAllocator>
size_t OrvexDefaultAllocator<LLAllocator>::GetBlockSize(const void* ptr) const {
    return AllocationHeader::GetRequestedSize(ptr);
}

template <class LLAllocator>
void OrvexDefaultAllocator<LLAllocator>::RegisterAllocation(size_t size) {
    Mutex::AutoLock lock(m_Mutex);
    RegisterAllocationData(size, AllocationHeader::kHeapOverhead);
    // Counts the fixed kHeapOverhead rather than the block's actual padding, so that
    // RegisterDeallocation can subtract the same amount from the size alone.
    m_TotalReservedBytes += size + AllocationHeader::kHeapOverhead;
}

template <class LLAllocator>
void OrvexDefaultAllocator<LLAllocator>::RegisterDeallocation(size_t size) {
    Mutex::AutoLock lock(m_Mutex);
    RegisterDeallocationData(size, AllocationHeader::kHeapOverhead);
    m_TotalReservedBytes -= size + AllocationHeader::kHeapOverhead;
}

// The member bodies are visible only in this translation unit, so a further low-level allocator
// type needs its own instantiation here.
template class OrvexDefaultAllocator<LowLevelAllocator>;
