#pragma once
// Small-block allocator with 14 size classes over 16 KiB chunks; blocks go back to free lists only.
#include "Runtime/Physics2D/Library/p2Settings.h"

constexpr int p2ChunkSize = 16384;
constexpr int p2MaxBlockSize = 640;
constexpr int p2BlockSizeCount = 14;
constexpr int p2ChunkArrayIncrement = 128;

struct p2Chunk;
struct p2Block;

class p2BlockAllocator {
public:
    p2BlockAllocator();
    ~p2BlockAllocator();
    p2BlockAllocator(const p2BlockAllocator&) = delete;
    p2BlockAllocator& operator=(const p2BlockAllocator&) = delete;

    void* Allocate(int size);
    void Free(void* p, int size);
    int GetChunkCount() const { return m_chunkCount; }

private:
    p2Chunk* m_chunks;
    int32_t m_chunkCount;
    int32_t m_chunkSpace;
    p2Block* m_freeLists[p2BlockSizeCount];
};
