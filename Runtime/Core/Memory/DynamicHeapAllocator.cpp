/*
 * Serves blocks from TLSF pools obtained from LLAllocator, and gives requests that no pool takes a
 * separate allocation with its own record. Allocate tries the front pool of the small or large
 * list, then for modest sizes the other pools and a new one, and last a large allocation.
 * Deallocate and Reallocate check the header tag, step back to the start of the raw memory and
 * look for it by address among the pools. A pool goes back when its last block is freed. Nested
 * calls take the mutex again, so it has to be recursive.
 */
#include "Runtime/Core/Memory/DynamicHeapAllocator.h"

#include <cstring>

#include "Runtime/Core/Memory/AllocationHeader.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kUnknownPointerLine = 307;

// `value` must not be 0, for which __builtin_clzll is undefined; 1000 gives 9.
int FloorLog2(size_t value) { return 63 - __builtin_clzll(static_cast<unsigned long long>(value)); }

void IgnoreBlock(void*, size_t, int, void*) {}

struct Histogram {
    uint32_t* counts;
    int bucketCount;
    int used;  // which blocks are counted
};

void CountBlock(void*, size_t size, int used, void* user) {
    Histogram* histogram = static_cast<Histogram*>(user);
    if (used != histogram->used) return;
    // Bucket n counts sizes from 2^n up to 2^(n+1) - 1, and the last bucket also takes everything
    // larger. The size is that of the TLSF block, with header and padding inside it.
    const int bucket = FloorLog2(size);
    ++histogram->counts[bucket < histogram->bucketCount ? bucket : histogram->bucketCount - 1];
}

void ReportUnknownPointer() {
    DebugStringToConsole("Could not find reallocpointer in LargeAllocationlist", 0, "", kUnknownPointerLine,
                         kLogModeError);
}

}}  // namespace ::ORVEX_FILE_ID

template <class LLAllocator>
DynamicHeapAllocator<LLAllocator>::DynamicHeapAllocator(size_t poolIncrementSize, size_t splitLimit, bool useLocking,
                                                        const char* name)
    : BaseAllocator(name), m_SplitLimit(splitLimit), m_UseLocking(useLocking), m_PoolIncrementSize(poolIncrementSize) {
    InitList(m_SmallPools);
    InitList(m_LargePools);
}

// Live large allocations go with the allocator, as its pools do.
template <class LLAllocator>
DynamicHeapAllocator<LLAllocator>::~DynamicHeapAllocator() {
    Mutex::AutoLock lock(m_Mutex);
    for (PoolList* list : {&m_SmallPools, &m_LargePools}) {
        while (list->head.next != &list->head) ReleasePool(list->head.next);
    }
    while (m_FirstLargeAllocation != nullptr) ReleaseLarge(m_FirstLargeAllocation);
}

// Rounds up to one of 32 steps per power of two: 1000 lies between 512 and 1023, so the granule is
// 16 and the result 1008. The early return keeps the shift from going negative for sizes below 32.
template <class LLAllocator>
size_t DynamicHeapAllocator<LLAllocator>::RoundRequestSize(size_t needed) {
    using namespace ORVEX_FILE_ID;
    if (needed <= 32) return needed;
    const size_t granule = size_t(1) << (FloorLog2(needed) - 5);
    return (needed + granule - 1) & ~(granule - 1);
}

template <class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::Allocate(size_t size, int align) {
    // The header keeps the size in 31 bits, so a larger request could not be recorded.
    if (size > AllocationHeader::kMaxRequestSize) return nullptr;
    ConditionalLock lock(m_Mutex, m_UseLocking);
    const size_t needed = RoundRequestSize(AllocationHeader::HeapSourceSize(size, align));
    // The list is picked by the rounded need, not by `size`: 100 bytes at alignment 16 need 123,
    // rounded to 124.
    PoolList& list = needed < m_SplitLimit ? m_SmallPools : m_LargePools;

    PoolElement* pool = nullptr;
    LargeAllocation* large = nullptr;
    void* start = nullptr;
    // LinkFront puts a new pool, or one found by the search below, at the front; the front pool is
    // tried first whatever the size of the request.
    if (list.head.next != &list.head) {
        start = tlsf_malloc(list.head.next->tlsf, needed);
        if (start != nullptr) pool = list.head.next;
    }
    // Only requests below a quarter of the pool increment search further or open a pool; with an
    // increment of 1 MB, 300 KB that the front pool cannot hold becomes a large allocation.
    if (start == nullptr && size < m_PoolIncrementSize / 4) {
        start = AllocateFromAnyPool(list, needed, pool);
        if (start == nullptr) start = AllocateFromNewPool(list, size, needed, pool);
    }
    if (start == nullptr) {
        start = AllocateLarge(size, needed, large);
        if (start == nullptr) {
            PrintConsole("DynamicHeapAllocator out of memory - Could not get memory for large allocation");
            return nullptr;
        }
    }
    // Deallocate releases a pool when this count returns to 0, so each block served must be
    // counted.
    if (pool != nullptr) {
        ++pool->allocationCount;
        pool->allocationSize += size;
    }
    // With start 0x1000 and alignment 16 the padding is 8, the header fills 0x1008 to 0x100F and
    // the block begins at 0x1010. The alignment must be a power of two, as the padding is found
    // with a mask.
    void* block = AllocationHeader::LayoutHeapBlock(start, size, align, GetBlockTag());
    RegisterAllocationData(size, AllocationHeader::kHeapOverhead);
    if (large != nullptr) large->block = block;
    return block;
}

template <class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::Reallocate(void* ptr, size_t size, int align) {
    if (ptr == nullptr) return Allocate(size, align);
    // On this and the later null returns the old block is left as it was.
    if (size > AllocationHeader::kMaxRequestSize) return nullptr;
    const size_t oldSize = AllocationHeader::GetRequestedSize(ptr);
    {
        ConditionalLock lock(m_Mutex, m_UseLocking);
        if (!Contains(ptr)) {
            ORVEX_FILE_ID::ReportUnknownPointer();
            return nullptr;
        }
        // Read before tlsf_realloc, which may move the memory and free the header this comes from.
        const uint32_t oldPadding = AllocationHeader::HeapPaddingOf(ptr);
        void* oldStart = AllocationHeader::HeapStartOf(ptr);
        if (PoolElement* pool = FindPool(oldStart)) {
            void* start = tlsf_realloc(pool->tlsf, oldStart, AllocationHeader::HeapReallocSourceSize(ptr, size, align));
            if (start != nullptr) {
                // The old size comes off first, so the peak does not count old and new together.
                RegisterDeallocationData(oldSize, AllocationHeader::kHeapOverhead);
                const uint32_t padding = AllocationHeader::HeapPadding(start, align);
                char* block = static_cast<char*>(start) + padding + AllocationHeader::kSize;
                // tlsf_realloc keeps the bytes at their old offset, but a new start may need other
                // padding. Moving from 0x1000 to 0x2008 at alignment 16 changes it from 8 to 0, so
                // the contents slide from 0x2018 down to 0x2010. This must precede
                // LayoutHeapBlock, whose header could otherwise overwrite contents not yet moved.
                if (padding != oldPadding) {
                    const char* kept = static_cast<char*>(start) + oldPadding + AllocationHeader::kSize;
                    std::memmove(block, kept, oldSize < size ? oldSize : size);
                }
                AllocationHeader::LayoutHeapBlock(start, size, align, GetBlockTag());
                RegisterAllocationData(size, AllocationHeader::kHeapOverhead);
                return block;
            }
        }
    }
    // A large allocation, or one its pool cannot serve: move it.
    void* moved = Allocate(size, align);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, ptr, oldSize < size ? oldSize : size);
    Deallocate(ptr);
    return moved;
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::Deallocate(void* ptr) {
    if (ptr == nullptr) return;
    ConditionalLock lock(m_Mutex, m_UseLocking);
    // The tag is checked before HeapStartOf, since a foreign block's padding would be read from
    // bytes that mean something else.
    void* start = Contains(ptr) ? AllocationHeader::HeapStartOf(ptr) : nullptr;
    PoolElement* pool = start != nullptr ? FindPool(start) : nullptr;
    LargeAllocation* large = start != nullptr && pool == nullptr ? FindLarge(start) : nullptr;
    if (pool == nullptr && large == nullptr) {
        ORVEX_FILE_ID::ReportUnknownPointer();
        return;
    }
    // The size sits in the memory about to be freed, so it is read first.
    const size_t size = AllocationHeader::GetRequestedSize(ptr);
    RegisterDeallocationData(size, AllocationHeader::kHeapOverhead);
    if (large != nullptr) {
        ReleaseLarge(large);
        return;
    }
    --pool->allocationCount;
    pool->allocationSize -= size;
    tlsf_free(pool->tlsf, start);
    if (pool->allocationCount == 0) ReleasePool(pool);
}

template <class LLAllocator>
bool DynamicHeapAllocator<LLAllocator>::Contains(const void* ptr) const {
    return ptr != nullptr && AllocationHeader::ReadTag(ptr) == GetBlockTag();
}

template <class LLAllocator>
size_t DynamicHeapAllocator<LLAllocator>::GetBlockSize(const void* ptr) const {
    return AllocationHeader::GetRequestedSize(ptr);
}

// The checks' findings are not acted on: the walk is what a debugger breaks into.
template <class LLAllocator>
bool DynamicHeapAllocator<LLAllocator>::CheckIntegrity() {
    Mutex::AutoLock lock(m_Mutex);
    for (PoolList* list : {&m_SmallPools, &m_LargePools}) {
        for (PoolElement* pool = list->head.next; pool != &list->head; pool = pool->next) tlsf_check(pool->tlsf);
    }
    WalkPools(ORVEX_FILE_ID::IgnoreBlock, nullptr);
    return true;
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::GetFreeBlockHistogram(uint32_t* counts, int bucketCount) {
    if (bucketCount <= 0) return;
    Mutex::AutoLock lock(m_Mutex);
    std::memset(counts, 0, sizeof(uint32_t) * static_cast<size_t>(bucketCount));
    ORVEX_FILE_ID::Histogram histogram = {counts, bucketCount, 0};
    WalkPools(ORVEX_FILE_ID::CountBlock, &histogram);
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::GetUsedBlockHistogram(uint32_t* counts, int bucketCount) {
    if (bucketCount <= 0) return;
    Mutex::AutoLock lock(m_Mutex);
    ORVEX_FILE_ID::Histogram histogram = {counts, bucketCount, 1};
    WalkPools(ORVEX_FILE_ID::CountBlock, &histogram);
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::InitList(PoolList& list) {
    // An empty list is a head linked to itself, so linking and unlinking need no null checks.
    list.head = PoolElement{};
    list.head.prev = &list.head;
    list.head.next = &list.head;
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::LinkFront(PoolList& list, PoolElement* pool) {
    Mutex::AutoLock lock(m_Mutex);
    pool->prev = &list.head;
    pool->next = list.head.next;
    list.head.next->prev = pool;
    list.head.next = pool;
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::Unlink(PoolElement* pool) {
    Mutex::AutoLock lock(m_Mutex);
    pool->prev->next = pool->next;
    pool->next->prev = pool->prev;
}

// From the oldest pool to the front; the pool that serves becomes the front.
template <class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::AllocateFromAnyPool(PoolList& list, size_t needed, PoolElement*& pool) {
    for (PoolElement* candidate = list.head.prev; candidate != &list.head; candidate = candidate->prev) {
        void* start = tlsf_malloc(candidate->tlsf, needed);
        if (start == nullptr) continue;
        // Relinking changes candidate->prev, so the walk has to end with this pool.
        Unlink(candidate);
        LinkFront(list, candidate);
        pool = candidate;
        return start;
    }
    return nullptr;
}

// A pool that cannot be had is retried at half the size while it stays above twice the request.
template <class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::AllocateFromNewPool(PoolList& list, size_t size, size_t needed,
                                                             PoolElement*& pool) {
    size_t poolSize = m_PoolIncrementSize;
    void* memory = nullptr;
    // With an increment of 1024 KB and a request of 200 KB this tries 1024 and 512, then stops
    // because 256 is not above 400.
    for (; poolSize > 2 * size; poolSize /= 2) {
        memory = LLAllocator::Malloc(poolSize);
        if (memory != nullptr) break;
    }
    if (memory == nullptr) return nullptr;
    PoolElement* created = static_cast<PoolElement*>(LLAllocator::Calloc(1, sizeof(PoolElement)));
    tlsf_t tlsf = created != nullptr ? tlsf_create(memory, poolSize) : nullptr;
    if (tlsf == nullptr) {
        LLAllocator::Free(created);
        LLAllocator::Free(memory);
        return nullptr;
    }
    created->tlsf = tlsf;
    created->memory = memory;
    created->size = poolSize;
    // Size, total and links are all set before the first tlsf_malloc, so ReleasePool can undo them
    // if it fails.
    m_TotalReservedBytes += poolSize;
    LinkFront(list, created);
    void* start = tlsf_malloc(tlsf, needed);
    if (start == nullptr) {
        ReleasePool(created);  // an empty pool would otherwise never go back
        return nullptr;
    }
    pool = created;
    return start;
}

// The record is obtained first, so memory is never held without one to find it by. `size` rather
// than `needed` counts as reserved, and ReleaseLarge subtracts the same value.
template <class LLAllocator>
void* DynamicHeapAllocator<LLAllocator>::AllocateLarge(size_t size, size_t needed, LargeAllocation*& record) {
    LargeAllocation* created = static_cast<LargeAllocation*>(LLAllocator::Malloc(sizeof(LargeAllocation)));
    void* memory = created != nullptr ? LLAllocator::Malloc(needed) : nullptr;
    if (memory == nullptr) {
        LLAllocator::Free(created);
        return nullptr;
    }
    created->memory = memory;
    created->block = nullptr;
    created->size = size;
    {
        Mutex::AutoLock lock(m_Mutex);
        created->next = m_FirstLargeAllocation;
        m_FirstLargeAllocation = created;
    }
    m_TotalReservedBytes += size;
    record = created;
    return memory;
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::ReleasePool(PoolElement* pool) {
    // Unlinking needs the pool's own links, and the record also names the memory and size, so it
    // is freed last.
    Unlink(pool);
    tlsf_destroy(pool->tlsf);
    LLAllocator::Free(pool->memory);
    m_TotalReservedBytes -= pool->size;
    LLAllocator::Free(pool);
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::ReleaseLarge(LargeAllocation* record) {
    LLAllocator::Free(record->memory);
    m_TotalReservedBytes -= record->size;
    {
        Mutex::AutoLock lock(m_Mutex);
        // `link` points at the pointer that leads to the record, so the first entry needs no
        // special case. The record must be in the list, or the walk would run off its end.
        LargeAllocation** link = &m_FirstLargeAllocation;
        while (*link != record) link = &(*link)->next;
        *link = record->next;
    }
    LLAllocator::Free(record);
}

template <class LLAllocator>
typename DynamicHeapAllocator<LLAllocator>::PoolElement* DynamicHeapAllocator<LLAllocator>::FindPool(
    const void* start) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(start);
    for (PoolList* list : {&m_SmallPools, &m_LargePools}) {
        for (PoolElement* pool = list->head.next; pool != &list->head; pool = pool->next) {
            const uintptr_t memory = reinterpret_cast<uintptr_t>(pool->memory);
            // Subtracting instead of adding avoids overflow at the top of the address space; for
            // memory 0x10000 and size 0x1000, 0x10FFF is inside and 0x11000 is not.
            if (address >= memory && address - memory < pool->size) return pool;
        }
    }
    return nullptr;
}

template <class LLAllocator>
typename DynamicHeapAllocator<LLAllocator>::LargeAllocation* DynamicHeapAllocator<LLAllocator>::FindLarge(
    const void* start) const {
    for (LargeAllocation* record = m_FirstLargeAllocation; record != nullptr; record = record->next) {
        // Matches the raw start exactly, so callers pass HeapStartOf(ptr), not the block.
        if (record->memory == start) return record;
    }
    return nullptr;
}

template <class LLAllocator>
void DynamicHeapAllocator<LLAllocator>::WalkPools(tlsf_walker walker, void* user) {
    for (PoolList* list : {&m_SmallPools, &m_LargePools}) {
        for (PoolElement* pool = list->head.next; pool != &list->head; pool = pool->next)
            tlsf_walk_heap(pool->tlsf, walker, user);
    }
}

// The member bodies live in this file, so another LLAllocator needs its own instantiation here.
template class DynamicHeapAllocator<LowLevelAllocator>;
