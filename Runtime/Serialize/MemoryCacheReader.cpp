/*
 * Lends out pointers straight into the caller's array, so a lock copies nothing.
 */
#include "Runtime/Serialize/MemoryCacheReader.h"

#include <algorithm>
#include <cstring>

void MemoryCacheReader::ReadUncached(void* destination, size_t position, size_t size) {
    if (size != 0) std::memcpy(destination, m_Data.data() + position, size);
}

void MemoryCacheReader::LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) {
    // For a 600-byte array, block 2 starts at 512 and has 88 bytes; block 3 starts at 768 and
    // yields null.
    const size_t start = block * kBlockSize;
    // Counted before the range check, so that unlocking an empty block balances too.
    ++m_LockCount;
    if (start >= m_Data.size()) {
        *begin = *end = nullptr;
        return;
    }
    uint8_t* data = const_cast<uint8_t*>(m_Data.data());
    *begin = data + start;
    *end = *begin + std::min(kBlockSize, m_Data.size() - start);
}

void MemoryCacheReader::UnlockCacheBlock(size_t) {
    --m_LockCount;
}
