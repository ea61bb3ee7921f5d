// Short-lived memory handed out last in, first out from one fixed block. What does not fit goes
// to the TempOverflow label's allocator. Used by one thread only; takes no lock.
#pragma once
#include "Runtime/Core/Memory/BaseAllocator.h"

class StackAllocator : public BaseAllocator {
public:
    // Ends every block's header area: the previous last block, the tag and the header word
    // (requested size shifted left by 1, bit 0 set once the block is freed out of order).
    static constexpr size_t kHeaderSize = 16;

    StackAllocator(size_t blockSize, const char* name);
    ~StackAllocator() override;

    void* Allocate(size_t size, int align) override;
    void* Reallocate(void* ptr, size_t size, int align) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) const override;
    size_t GetBlockSize(const void* ptr) const override;
    // Grows the block after overflow, once the stack is empty and no overflow block is live.
    void FrameMaintenance(bool cleanup) override;

    // Resizes the stack's block; refused (with an error) while the stack holds blocks.
    bool SetBlockSize(size_t size);
    bool OverflowContains(const void* ptr) const;

    bool IsEmpty() const { return m_LastAlloc == nullptr; }
    size_t GetOverflowBytes() const { return m_OverflowBytes; }
    size_t GetPeakOverflowBytes() const { return m_PeakOverflowBytes; }

    // The capacity frame maintenance grows to for `target` bytes: doubling from 1 up to 1 MB,
    // then 1 MB at a time.
    static size_t GrownCapacity(size_t target);

private:
    bool InStack(const void* ptr) const;
    char* Top() const;
    static char* PreviousBlock(const void* block);
    static BaseAllocator* OverflowAllocator();

    char* m_Block;
    size_t m_BlockSize;
    char* m_LastAlloc = nullptr;
    size_t m_OverflowBytes = 0;
    size_t m_PeakOverflowBytes = 0;
};
