// Reads a caller's byte array in 256-byte blocks.
#pragma once
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/CacheReaderBase.h"

// Keeps a reference to the array, not a copy: the array must outlive the reader and must not be
// reallocated while a block is locked, because the locked pointers lead into its storage.
class MemoryCacheReader : public CacheReaderBase {
public:
    static constexpr size_t kBlockSize = 256;

    explicit MemoryCacheReader(const dynamic_array<uint8_t>& data) : m_Data(data) {}

    void ReadUncached(void* destination, size_t position, size_t size) override;
    void LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) override;
    void UnlockCacheBlock(size_t block) override;
    size_t GetCacheSize() const override { return kBlockSize; }
    std::string GetPathName() const override { return "MemoryStream"; }
    size_t GetFileLength() const override { return m_Data.size(); }
    uint8_t* GetAddressOfMemory() override { return const_cast<uint8_t*>(m_Data.data()); }
    // Locks minus unlocks; 0 means that every locked block was given back.
    int GetLockCount() const { return m_LockCount; }

private:
    const dynamic_array<uint8_t>& m_Data;
    int m_LockCount = 0;
};
