/*
 * Copies bytes straight into the sink block that is currently locked and swaps it for another
 * block when a write reaches its end. Init must come before the first write, and FinishWriting
 * gives the last block back. Between the two, one block stays locked and each write leaves the
 * cursor short of the block's end, which is why the fast paths test with a strict less-than.
 */
#include "Runtime/Serialize/StreamWriteCursor.h"

#include <algorithm>

#include "Runtime/Serialize/CacheWriterBase.h"

StreamWriteCursor::~StreamWriteCursor() {
    if (m_BlockIndex != kNoBlock) m_Sink->UnlockCacheBlock(m_BlockIndex);
}

void StreamWriteCursor::Init(CacheWriterBase& sink) {
    if (m_BlockIndex != kNoBlock) m_Sink->UnlockCacheBlock(m_BlockIndex);
    m_Sink = &sink;
    m_BlockSize = sink.GetCacheSize();
    m_BlockIndex = 0;
    sink.LockCacheBlock(0, &m_BlockBegin, &m_BlockEnd);
    m_Current = m_BlockBegin;
}

void StreamWriteCursor::MoveTo(size_t position) {
    const size_t block = position / m_BlockSize;
    if (block != m_BlockIndex) {
        m_Sink->UnlockCacheBlock(m_BlockIndex);
        m_BlockIndex = block;
        m_Sink->LockCacheBlock(block, &m_BlockBegin, &m_BlockEnd);
    }
    m_Current = m_BlockBegin + (position - block * m_BlockSize);
}

// With 256-byte blocks, 10 bytes at position 250 go as 6 into block 0 and 4 into block 1.
void StreamWriteCursor::WriteSlow(const void* source, size_t size) {
    const uint8_t* in = static_cast<const uint8_t*>(source);
    size_t position = GetPosition();
    while (size != 0) {
        MoveTo(position);
        const size_t take = std::min(static_cast<size_t>(m_BlockEnd - m_Current), size);
        std::memcpy(m_Current, in, take);
        m_Current += take;
        in += take;
        position += take;
        size -= take;
    }
    // A value that ends on a block boundary leaves the cursor at the start of the next block.
    MoveTo(position);
}

void StreamWriteCursor::WriteDirect(const void* source, size_t size) {
    if (m_Current + size < m_BlockEnd) {
        if (size != 0) std::memcpy(m_Current, source, size);
        m_Current += size;
    } else {
        WriteSlow(source, size);
    }
}

void StreamWriteCursor::Align() {
    static const uint8_t kZeros[4] = {0, 0, 0, 0};
    // Offset 5 needs (4 - 1) & 3 = 3 zeros, offset 8 needs 4 & 3 = 0. Counting from the block
    // start agrees with the stream position as long as the block size is a multiple of 4.
    const size_t padding = (4 - (static_cast<size_t>(m_Current - m_BlockBegin) & 3)) & 3;
    if (padding != 0) WriteDirect(kZeros, padding);
}

bool StreamWriteCursor::FinishWriting() {
    // Taken first, because the resets below wipe out what GetPosition computes from.
    const size_t position = GetPosition();
    m_Sink->UnlockCacheBlock(m_BlockIndex);
    m_BlockIndex = kNoBlock;
    m_BlockBegin = m_BlockEnd = m_Current = nullptr;
    return m_Sink->CompleteWriting(position);
}
