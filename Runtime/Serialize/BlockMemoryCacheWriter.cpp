/*
 * Keeps the blocks as one list, which ResizeBlocks brings to a given count: locking grows it,
 * completing fits it to the stream's length, and the destructor empties it.
 */
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"

#include "Runtime/Core/Memory/MemoryManager.h"

BlockMemoryCacheWriter::~BlockMemoryCacheWriter() {
    ResizeBlocks(0);
}

void BlockMemoryCacheWriter::ResizeBlocks(size_t count) {
    while (m_Blocks.size() > count) {
        ORVEX_FREE(m_Label, m_Blocks.back());
        m_Blocks.pop_back();
    }
    if (m_Blocks.capacity() < count) m_Blocks.reserve(m_Blocks.capacity() * 2);
    while (m_Blocks.size() < count) {
        m_Blocks.push_back(static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(m_Label, kBlockSize, 16)));
    }
}

bool BlockMemoryCacheWriter::CompleteWriting(size_t size) {
    m_FileLength = size;
    ResizeBlocks(size / kBlockSize + 1);
    return true;
}

void BlockMemoryCacheWriter::LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) {
    // Locking block 4 with 2 present allocates blocks 2 to 4; locking never shrinks the list.
    if (block + 1 > m_Blocks.size()) ResizeBlocks(block + 1);
    *begin = m_Blocks[block];
    *end = *begin + kBlockSize;
    ++m_LockedBlocks;
}

void BlockMemoryCacheWriter::UnlockCacheBlock(size_t) {
    --m_LockedBlocks;
}
