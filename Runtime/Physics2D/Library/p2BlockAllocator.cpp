/*
 * Hands out small blocks from per-size free lists, carving a new chunk into blocks of one size
 * when a list runs dry. Requests above p2MaxBlockSize go straight to p2Alloc and p2Free. Freed
 * blocks return to their list, and the chunks themselves are released in the destructor.
 */
#include "Runtime/Physics2D/Library/p2BlockAllocator.h"

#include <cstring>

struct p2Chunk {
    int32_t blockSize;
    p2Block* blocks;
};

// The link lies in the free block's own memory, so it is overwritten once the block is in use.
struct p2Block {
    p2Block* next;
};

namespace { namespace ORVEX_FILE_ID {

constexpr uintptr_t kCacheLine = 64;

constexpr int kBlockSizes[p2BlockSizeCount] = {16, 32, 64, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640};

struct SizeTable {
    uint8_t classOf[p2MaxBlockSize + 1];
    SizeTable() {
        int j = 0;
        classOf[0] = 0;
        for (int i = 1; i <= p2MaxBlockSize; ++i) {
            // Sizes round up to the next class: 16 stays in class 0, while 17 moves on to class 1
            // with blocks of 32 bytes.
            if (i > kBlockSizes[j])
                ++j;
            classOf[i] = (uint8_t)j;
        }
    }
};

// Filled once, by the first use.
const SizeTable& GetSizeTable() {
    static const SizeTable table;
    return table;
}

}} // namespace

p2BlockAllocator::p2BlockAllocator() {
    m_chunkSpace = p2ChunkArrayIncrement;
    m_chunkCount = 0;
    m_chunks = (p2Chunk*)p2Alloc(m_chunkSpace * sizeof(p2Chunk));
    memset(m_chunks, 0, m_chunkSpace * sizeof(p2Chunk));
    memset(m_freeLists, 0, sizeof(m_freeLists));
    ORVEX_FILE_ID::GetSizeTable();
}

p2BlockAllocator::~p2BlockAllocator() {
    for (int32_t i = 0; i < m_chunkCount; ++i)
        p2Free(m_chunks[i].blocks);
    p2Free(m_chunks);
}

void* p2BlockAllocator::Allocate(int size) {
    using namespace ORVEX_FILE_ID;
    if (size <= 0)
        return nullptr;
    if (size > p2MaxBlockSize)
        return p2Alloc((size_t)size);

    int index = GetSizeTable().classOf[size];
    if (m_freeLists[index]) {
        p2Block* block = m_freeLists[index];
        m_freeLists[index] = block->next;
        return block;
    }

    if (m_chunkCount == m_chunkSpace) {
        p2Chunk* oldChunks = m_chunks;
        m_chunkSpace += p2ChunkArrayIncrement;
        m_chunks = (p2Chunk*)p2Alloc((size_t)m_chunkSpace * sizeof(p2Chunk));
        memcpy(m_chunks, oldChunks, (size_t)m_chunkCount * sizeof(p2Chunk));
        memset(m_chunks + m_chunkCount, 0, p2ChunkArrayIncrement * sizeof(p2Chunk));
        p2Free(oldChunks);
    }

    p2Chunk* chunk = m_chunks + m_chunkCount;
    chunk->blocks = (p2Block*)p2Alloc(p2ChunkSize);
    int blockSize = kBlockSizes[index];
    chunk->blockSize = blockSize;
    int blockCount = p2ChunkSize / blockSize;
    char* base = (char*)chunk->blocks;
    // The blocks start on a cache line when the chunk's idle tail leaves room: blocks of a size that
    // is a multiple of the line (bodies) then each take whole lines, the fields read together in one.
    const int lineOffset = (int)(-(uintptr_t)base & (kCacheLine - 1));
    // Blocks of 96 bytes fit 170 times and leave 64 bytes idle, enough for any offset up to 63.
    // Blocks of 64 fill the chunk exactly, so there the base cannot shift. chunk->blocks keeps the
    // unshifted address, which the destructor has to free.
    if (lineOffset <= p2ChunkSize - blockCount * blockSize)
        base += lineOffset;
    for (int i = 0; i < blockCount - 1; ++i) {
        p2Block* block = (p2Block*)(base + blockSize * i);
        block->next = (p2Block*)(base + blockSize * (i + 1));
    }
    ((p2Block*)(base + blockSize * (blockCount - 1)))->next = nullptr;
    // The first block goes to the caller, so the list starts at the second.
    m_freeLists[index] = ((p2Block*)base)->next;
    ++m_chunkCount;
    return base;
}

// The size must be the one given to Allocate, because it alone selects the free list or p2Free.
void p2BlockAllocator::Free(void* p, int size) {
    using namespace ORVEX_FILE_ID;
    if (size <= 0 || p == nullptr)
        return;
    if (size > p2MaxBlockSize) {
        p2Free(p);
        return;
    }
    int index = GetSizeTable().classOf[size];
    p2Block* block = (p2Block*)p;
    block->next = m_freeLists[index];
    m_freeLists[index] = block;
}
