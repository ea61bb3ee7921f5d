// Serves label NewDelete straight from the system heap ("IOS new_delete"). It keeps no counters;
// each block is preceded by a prefix that ends with the shared allocation header and the prefix's
// own length, so the block's owner and size are known.
#pragma once
#include "Runtime/Core/Memory/BaseAllocator.h"

class IphoneNewLabelAllocator : public BaseAllocator {
public:
    // The prefix of a block aligned to at most 16 bytes; a larger alignment is the prefix length.
    static constexpr size_t kPrefixSize = 16;

    IphoneNewLabelAllocator() : BaseAllocator("IOS new_delete") {}

    void* Allocate(size_t size, int align) override;
    void* Reallocate(void* ptr, size_t size, int align) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) const override;
    size_t GetBlockSize(const void* ptr) const override;
    // The system heap's size of the block's usable part.
    size_t GetSystemBlockSize(const void* ptr) const;
};
