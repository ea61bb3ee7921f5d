// A block sink under the stream write cursor: the writer locks one block at a time and, at the
// end, tells the sink the total length.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class CacheWriterBase {
public:
    virtual ~CacheWriterBase() = default;
    // Fixes the final length; returns success.
    virtual bool CompleteWriting(size_t size) = 0;
    virtual void LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) = 0;
    virtual void UnlockCacheBlock(size_t block) = 0;
    virtual size_t GetCacheSize() const = 0;
    virtual std::string GetPathName() const = 0;
    virtual size_t GetFileLength() const = 0;
    // No writer offers one contiguous address: logs and answers null.
    virtual uint8_t* GetAddressOfMemory();
};
