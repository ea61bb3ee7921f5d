// Blocks of one fixed size handed out from larger bubbles obtained under the pool's label, with
// freed blocks kept on a free list for reuse ahead of the newest bubble's blocks not yet handed
// out, which follow in address order. Bubbles go back only all at once. Takes no lock: each pool
// is used under its owner's locking.
#pragma once
#include <cstddef>
#include <cstring>

#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class MemoryPool {
public:
    // `threadCheck` and `name` are accepted and not kept. A block size below a pointer's size is
    // raised to it (a free block holds the next free one); a block larger than a bubble is refused
    // with an error, and such a pool hands out nothing.
    MemoryPool(bool threadCheck, const char* name, int blockSize, int bubbleSize, MemoryLabel label);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // Inline: pools serve an allocation per loaded object.
    void* Allocate() {
        if (void* block = PopFree(m_HeadOfFreeList)) return block;
        if (m_FreshBlocks == m_FreshEnd && !AddBubble()) return nullptr;
        return TakeFresh(m_FreshBlocks, m_BlockSize);
    }
    // Null, after an error, for a size above the block size; null when no bubble can be had.
    void* Allocate(size_t size);
    void Deallocate(void* block) { PushFree(m_HeadOfFreeList, block); }
    class HandOutRun;
    class ReturnRun;
    // Frees every bubble; every block handed out becomes invalid.
    void DeallocateAll();

    int GetBlockSize() const { return m_BlockSize; }
    int GetBlocksPerBubble() const { return m_BlocksPerBubble; }
    size_t GetBubbleCount() const { return m_Bubbles.size(); }

    // Hands `pool`, itself allocated under label PoolAlloc, to the global pool list, which
    // destroys it at shutdown.
    static void RegisterPool(MemoryPool* pool);

private:
    static void* PopFree(void*& headOfFreeList) {
        void* block = headOfFreeList;
        // Blocks need not be pointer-aligned, so the link is copied rather than loaded.
        if (block != nullptr) std::memcpy(&headOfFreeList, block, sizeof(headOfFreeList));
        return block;
    }
    static void* TakeFresh(char*& freshBlocks, int blockSize) {
        void* block = freshBlocks;
        freshBlocks += blockSize;
        return block;
    }
    static void PushFree(void*& headOfFreeList, void* block) {
        if (block == nullptr) return;
        std::memcpy(block, &headOfFreeList, sizeof(headOfFreeList));
        headOfFreeList = block;
    }
    // Takes a bubble whose blocks are then handed out in address order; false when none can be had.
    bool AddBubble();

    int m_BlockSize;
    int m_BubbleSize;
    int m_BlocksPerBubble;
    dynamic_array<void*> m_Bubbles;
    void* m_HeadOfFreeList = nullptr;
    // The newest bubble's blocks not yet handed out: a bubble is not walked to link them, as its
    // fresh memory would then be written twice.
    char* m_FreshBlocks = nullptr;
    char* m_FreshEnd = nullptr;
    MemoryLabel m_Label;
};

// Hand-outs of many blocks in a row, the same as the pool's own one by one, with the free list's
// head and the fresh blocks kept here: the stores into each block would otherwise make them be
// read again after each. It hands out only what the pool has at hand, and no new bubble: the
// caller asks the pool itself for that once the run has ended. Its state goes back to the pool
// when the run ends; the pool is not used otherwise meanwhile.
class MemoryPool::HandOutRun {
public:
    explicit HandOutRun(MemoryPool& pool)
        : m_Pool(pool),
          m_HeadOfFreeList(pool.m_HeadOfFreeList),
          m_FreshBlocks(pool.m_FreshBlocks),
          m_FreshEnd(pool.m_FreshEnd),
          m_BlockSize(pool.m_BlockSize) {}
    ~HandOutRun() {
        m_Pool.m_HeadOfFreeList = m_HeadOfFreeList;
        m_Pool.m_FreshBlocks = m_FreshBlocks;
    }
    HandOutRun(const HandOutRun&) = delete;
    HandOutRun& operator=(const HandOutRun&) = delete;

    // Null when only a new bubble could serve: a loop of these makes no call.
    void* AllocateAtHand() {
        if (void* block = PopFree(m_HeadOfFreeList)) return block;
        if (m_FreshBlocks == m_FreshEnd) return nullptr;
        // Told that fresh blocks are a bubble's, the caller's test of the block folds away.
        if (m_FreshBlocks == nullptr) __builtin_unreachable();
        return TakeFresh(m_FreshBlocks, m_BlockSize);
    }

private:
    MemoryPool& m_Pool;
    void* m_HeadOfFreeList;
    char* m_FreshBlocks;
    char* m_FreshEnd;
    int m_BlockSize;
};

// Returns of many blocks in a row, the same as the pool's own one by one, with the free list's
// head kept here: the links stored into the blocks would otherwise make it be read again after
// each. It goes back to the pool when the run ends; the pool is not used otherwise meanwhile.
class MemoryPool::ReturnRun {
public:
    explicit ReturnRun(MemoryPool& pool) : m_Pool(pool), m_HeadOfFreeList(pool.m_HeadOfFreeList) {}
    ~ReturnRun() { m_Pool.m_HeadOfFreeList = m_HeadOfFreeList; }
    ReturnRun(const ReturnRun&) = delete;
    ReturnRun& operator=(const ReturnRun&) = delete;

    void Deallocate(void* block) { PushFree(m_HeadOfFreeList, block); }

private:
    MemoryPool& m_Pool;
    void* m_HeadOfFreeList;
};
