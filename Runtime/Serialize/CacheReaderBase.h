// A block source under the stream read cursor: fixed-size blocks, one locked at a time.
// Block i covers [i * block size, min((i + 1) * block size, length)).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class CacheReaderBase {
public:
    virtual ~CacheReaderBase() = default;
    // Copies bytes without going through the block cache.
    virtual void ReadUncached(void* destination, size_t position, size_t size) = 0;
    // The bytes where they lie, when the source holds them in memory as they are (a mapped
    // file); null otherwise, and then ReadUncached copies them.
    virtual const uint8_t* BytesInPlace(size_t, size_t) const { return nullptr; }
    virtual void LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) = 0;
    virtual void UnlockCacheBlock(size_t block) = 0;
    virtual size_t GetCacheSize() const = 0;
    virtual std::string GetPathName() const = 0;
    virtual size_t GetFileLength() const = 0;
    // The start of the data when it is one memory block; others log and answer null.
    virtual uint8_t* GetAddressOfMemory();
};
