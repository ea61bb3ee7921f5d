// Reads a file on disk through a small least-recently-used cache of fixed-size blocks. A mapped
// file's blocks are handed out where the mapping holds them; one that cannot be mapped is read
// block by block.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileMapping.h"
#include "Runtime/Serialize/CacheReaderBase.h"

class FileCacherRead : public CacheReaderBase {
public:
    // Serialized files are read in 7168-byte blocks, at most 2 of them cached.
    static constexpr size_t kSerializedFileBlockSize = 7168;
    static constexpr size_t kSerializedFileCacheCount = 2;

    FileCacherRead(const std::string& path, size_t blockSize, size_t maximumBlocks);
    ~FileCacherRead() override;

    void ReadUncached(void* destination, size_t position, size_t size) override;
    const uint8_t* BytesInPlace(size_t position, size_t size) const override;
    void LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) override;
    void UnlockCacheBlock(size_t block) override;
    size_t GetCacheSize() const override { return m_BlockSize; }
    std::string GetPathName() const override { return m_Path; }
    size_t GetFileLength() const override { return m_FileLength; }
    size_t GetCachedBlockCount() const { return m_Blocks.size(); }

private:
    struct CacheBlock {
        uint8_t* data = nullptr;
        size_t index = 0;
        int lockCount = 0;
        uint64_t lastUse = 0;
    };

    // Drops the unlocked block locked longest ago and hands back the memory it owned; null when
    // every block is locked or the blocks lie in the mapping.
    uint8_t* EvictOne();
    size_t BlockLength(size_t block) const;
    // The block's bytes: in the mapping, otherwise read into `spare` (or new memory when null).
    CacheBlock ReadBlock(size_t block, uint8_t* spare);

    std::map<size_t, CacheBlock> m_Blocks;
    size_t m_BlockSize;
    size_t m_MaximumBlocks;
    size_t m_FileLength = 0;
    uint64_t m_UseCounter = 0;
    std::string m_Path;
    File m_File;
    FileMapping m_Mapping;
};
