/*
 * Hands out system heap blocks that start a prefix further on than the pointer the system gave.
 * Finish writes the prefix length and the allocation header just below the block, and SystemBlock
 * reads that length back to recover the system pointer for free and realloc. Ownership is decided
 * by the tag in the header, so Contains reads memory below whatever pointer it is asked about.
 */
#include "Runtime/Core/Memory/IphoneNewLabelAllocator.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Runtime/Core/Memory/AllocationHeader.h"

namespace { namespace ORVEX_FILE_ID {

// The prefix length sits just below the allocation header.
constexpr size_t kPrefixWordOffset = AllocationHeader::kSize + sizeof(uint32_t);

// The prefix is a whole alignment unit, so stepping over it keeps the block aligned: 64 gives a
// prefix of 64 bytes, while 8 gives 16.
size_t PrefixFor(int align) {
    return static_cast<size_t>(align) > IphoneNewLabelAllocator::kPrefixSize ? static_cast<size_t>(align)
                                                                             : IphoneNewLabelAllocator::kPrefixSize;
}

size_t PrefixOf(const void* block) {
    uint32_t prefix;
    std::memcpy(&prefix, static_cast<const char*>(block) - kPrefixWordOffset, sizeof(prefix));
    return prefix;
}

void* SystemBlock(const void* block) { return const_cast<char*>(static_cast<const char*>(block)) - PrefixOf(block); }

// Accepts null so that callers can wrap the system call directly; nothing is written then.
void* Finish(void* system, size_t prefix, size_t size, uint32_t tag) {
    if (system == nullptr) return nullptr;
    char* block = static_cast<char*>(system) + prefix;
    const uint32_t prefixWord = static_cast<uint32_t>(prefix);
    std::memcpy(block - kPrefixWordOffset, &prefixWord, sizeof(prefixWord));
    AllocationHeader::Write(block, tag, size, false);
    return block;
}

// The system heap aligns to 16 bytes; larger alignments take an aligned system block.
void* SystemAllocate(size_t size, size_t prefix) {
    if (prefix == IphoneNewLabelAllocator::kPrefixSize) return std::malloc(size + prefix);
    void* system = nullptr;
    // posix_memalign needs a power of two here and reports failure by its result, not through
    // `system`.
    return posix_memalign(&system, prefix, size + prefix) == 0 ? system : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void* IphoneNewLabelAllocator::Allocate(size_t size, int align) {
    using namespace ORVEX_FILE_ID;
    if (size > AllocationHeader::kMaxRequestSize) return nullptr;
    const size_t prefix = PrefixFor(align);
    return Finish(SystemAllocate(size, prefix), prefix, size, GetBlockTag());
}

void* IphoneNewLabelAllocator::Reallocate(void* ptr, size_t size, int align) {
    using namespace ORVEX_FILE_ID;
    if (ptr == nullptr) return Allocate(size, align);
    if (size > AllocationHeader::kMaxRequestSize) return nullptr;
    const size_t prefix = PrefixFor(align);
    // realloc promises only the system's default alignment and keeps data at its old offset, so
    // both prefixes must be 16. A block with a 64-byte prefix resized to alignment 16 would have
    // its data at offset 64 but be returned at 16, so it is copied instead.
    if (prefix == kPrefixSize && PrefixOf(ptr) == kPrefixSize)
        return Finish(std::realloc(SystemBlock(ptr), size + prefix), prefix, size, GetBlockTag());
    void* block = Allocate(size, align);
    if (block == nullptr) return nullptr;
    const size_t oldSize = GetBlockSize(ptr);
    // Shrinking from 100 to 40 bytes copies 40; growing from 40 to 100 also copies 40 and leaves
    // the rest unset.
    std::memcpy(block, ptr, oldSize < size ? oldSize : size);
    Deallocate(ptr);
    return block;
}

void IphoneNewLabelAllocator::Deallocate(void* ptr) {
    using namespace ORVEX_FILE_ID;
    if (ptr != nullptr) std::free(SystemBlock(ptr));
}

bool IphoneNewLabelAllocator::Contains(const void* ptr) const {
    return ptr != nullptr && AllocationHeader::ReadTag(ptr) == GetBlockTag();
}

size_t IphoneNewLabelAllocator::GetBlockSize(const void* ptr) const { return AllocationHeader::GetRequestedSize(ptr); }

size_t IphoneNewLabelAllocator::GetSystemBlockSize(const void* ptr) const {
    using namespace ORVEX_FILE_ID;
    // The system counts from the start of its own block, prefix included. The result can exceed
    // the size requested.
    return malloc_usable_size(SystemBlock(ptr)) - PrefixOf(ptr);
}
