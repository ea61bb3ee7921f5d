/*
 * Hands out scratch memory from a fixed block and falls back to the heap when a request does not
 * fit. Entries record each source, and memory must be freed in reverse order.
 */
#include "Runtime/Physics2D/Library/p2StackAllocator.h"

#include <cassert>

p2StackAllocator::p2StackAllocator() : m_index(0), m_entryCount(0) {}

void* p2StackAllocator::Allocate(int32_t size) {
    assert(m_entryCount < p2MaxStackEntries);
    p2StackEntry* entry = m_entries + m_entryCount;
    entry->size = size;
    // The 64-bit sum cannot overflow. Heap entries leave m_index alone, so Free rewinds only for
    // block entries.
    if ((int64_t)m_index + size > p2StackSize) {
        entry->data = (char*)p2Alloc((size_t)size);
        entry->usedHeap = true;
    } else {
        entry->data = m_data + m_index;
        entry->usedHeap = false;
        m_index += size;
    }
    ++m_entryCount;
    return entry->data;
}

void p2StackAllocator::Free(void* p) {
    assert(m_entryCount > 0);
    p2StackEntry* entry = m_entries + m_entryCount - 1;
    assert(p == entry->data);
    (void)p;
    if (entry->usedHeap)
        p2Free(p);
    else
        m_index -= entry->size;
    --m_entryCount;
}
