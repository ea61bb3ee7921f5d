#include "Runtime/Serialize/MemoryCacheWriter.h"

#include <algorithm>

bool MemoryCacheWriter::CompleteWriting(size_t size) {
    m_Data.resize(size);
    if (m_Data.owns_data() && m_Data.capacity() != size) {
        dynamic_array<uint8_t> trimmed(m_Data.get_memory_label());
        trimmed.assign(m_Data.begin(), m_Data.end());
        m_Data.swap(trimmed);
    }
    return true;
}

void MemoryCacheWriter::LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) {
    const size_t needed = (block + 1) * kBlockSize;
    // The capacity doubles: grown to each block's end alone, a long stream is copied once per block.
    if (m_Data.capacity() < needed) m_Data.reserve(std::max(needed, 2 * m_Data.capacity()));
    if (m_Data.size() < needed) m_Data.resize(needed);
    *begin = m_Data.data() + block * kBlockSize;
    *end = *begin + kBlockSize;
    ++m_LockCount;
}

void MemoryCacheWriter::UnlockCacheBlock(size_t) {
    --m_LockCount;
}
