#pragma once
// Scratch memory of one step: a 100 KiB buffer used as a stack, the heap beyond it.
#include "Runtime/Physics2D/Library/p2Settings.h"

constexpr int p2StackSize = 102400;
constexpr int p2MaxStackEntries = 32;

struct p2StackEntry {
    char* data;
    int32_t size;
    bool usedHeap;
};

class p2StackAllocator {
public:
    p2StackAllocator();
    ~p2StackAllocator() = default;
    p2StackAllocator(const p2StackAllocator&) = delete;
    p2StackAllocator& operator=(const p2StackAllocator&) = delete;

    void* Allocate(int32_t size);
    // Frees happen in the reverse order of the allocations.
    void Free(void* p);
    int32_t GetIndex() const { return m_index; }

private:
    char m_data[p2StackSize];
    int32_t m_index;
    p2StackEntry m_entries[p2MaxStackEntries];
    int32_t m_entryCount;
};
