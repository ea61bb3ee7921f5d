// The payload of an "OrvexRaw" web stream, kept in memory blocks.
#pragma once
#include <atomic>

#include "Runtime/Serialize/WebStream/FileStream.h"
#include "Runtime/Serialize/WebStream/FileStreamBlocks.h"

class UncompressedFileStream : public FileStream {
public:
    void Feed(const uint8_t* bytes, size_t length) override;
    int GetKind() const override { return kUncompressedMemory; }
    uint32_t GetTotalSize() const override { return m_TotalSize; }
    uint32_t GetProcessedSize() const override { return m_Received.load(std::memory_order_acquire); }
    // Set by the web stream from its header, before the first bytes.
    void SetTotalSize(uint32_t size) { m_TotalSize = size; }

protected:
    const FileStreamBlocks* GetMemoryBlocks() const override { return &m_Blocks; }
    // Counts `length` more bytes received and returns how many of them fit in the file block. A
    // surplus is logged and keeps the count above the total, so the download fails its length check.
    size_t CountReceived(size_t length);

    std::atomic<uint32_t> m_Received{0};

private:
    uint32_t m_TotalSize = 0;
    FileStreamBlocks m_Blocks;
};
