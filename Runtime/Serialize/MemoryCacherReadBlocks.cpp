/*
 * Lends out the owner's blocks directly; ReadUncached gathers a range that may span several of
 * them.
 */
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"

#include <algorithm>
#include <cstring>

void MemoryCacherReadBlocks::LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) {
    const size_t start = block * m_BlockSize;
    // Blocks past the stream are never handed out, even when the owner keeps a spare one.
    if (m_Blocks == nullptr || start >= m_Length) {
        *begin = *end = nullptr;
        return;
    }
    *begin = m_Blocks[block];
    *end = *begin + std::min(m_BlockSize, m_Length - start);
}

void MemoryCacherReadBlocks::ReadUncached(void* destination, size_t position, size_t size) {
    // At position 0, an empty read would make the subtraction below wrap.
    if (size == 0) return;
    uint8_t* out = static_cast<uint8_t*>(destination);
    // With 256-byte blocks, 10 bytes at position 250 end in block 259 / 256 = 1: block 0 gives 6
    // bytes and block 1 the other 4.
    const size_t last = (position + size - 1) / m_BlockSize;
    for (size_t block = position / m_BlockSize; block <= last; ++block) {
        uint8_t* begin;
        uint8_t* end;
        LockCacheBlock(block, &begin, &end);
        const size_t blockStart = block * m_BlockSize;
        const size_t from = std::max(position, blockStart);
        const size_t to = std::min(position + size, blockStart + static_cast<size_t>(end - begin));
        // Past the stream's end the block is empty, so nothing is copied and those destination
        // bytes keep their values.
        if (to > from) std::memcpy(out + (from - position), begin + (from - blockStart), to - from);
        UnlockCacheBlock(block);
    }
}
