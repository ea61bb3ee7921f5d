// Keeps a written stream in memory as separately allocated 256-byte blocks, so the stream grows
// without moving what was already written. The block list and length are read back in place by
// MemoryCacherReadBlocks; the writer must outlive that reader.
#pragma once
#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/CacheWriterBase.h"

class BlockMemoryCacheWriter : public CacheWriterBase {
public:
    static constexpr size_t kBlockSize = 256;

    explicit BlockMemoryCacheWriter(MemoryLabel label) : m_Label(label) {}
    ~BlockMemoryCacheWriter() override;
    BlockMemoryCacheWriter(const BlockMemoryCacheWriter&) = delete;
    BlockMemoryCacheWriter& operator=(const BlockMemoryCacheWriter&) = delete;

    void ReserveBlocks(size_t count) { m_Blocks.reserve(count); }

    // Keeps exactly size / 256 + 1 blocks, so a later stream reuses them.
    bool CompleteWriting(size_t size) override;
    void LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) override;
    void UnlockCacheBlock(size_t block) override;
    size_t GetCacheSize() const override { return kBlockSize; }
    std::string GetPathName() const override { return "MemoryStream"; }
    size_t GetFileLength() const override { return m_FileLength; }

    uint8_t* const* GetBlocks() const { return m_Blocks.empty() ? nullptr : m_Blocks.data(); }
    size_t GetBlockCount() const { return m_Blocks.size(); }
    int GetLockedBlocks() const { return m_LockedBlocks; }

private:
    void ResizeBlocks(size_t count);

    size_t m_FileLength = 0;
    int m_LockedBlocks = 0;
    MemoryLabel m_Label;
    dynamic_array<uint8_t*> m_Blocks{kMemFile};
};
