// The file block of a web stream held in memory: fixed 100 KiB blocks that never move, written
// front to back by the decoding thread and read by any thread up to the bytes made available.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class FileStreamBlocks {
public:
    static constexpr uint32_t kBlockSize = 102400;

    FileStreamBlocks() = default;
    ~FileStreamBlocks();
    FileStreamBlocks(const FileStreamBlocks&) = delete;
    FileStreamBlocks& operator=(const FileStreamBlocks&) = delete;

    // Sizes the block table for `totalSize` bytes. Blocks are allocated as the bytes arrive, so
    // an announced size costs nothing until the data is really there.
    bool Allocate(uint32_t totalSize);
    bool IsAllocated() const { return m_Allocated; }
    uint32_t GetBlockCount() const { return static_cast<uint32_t>(m_Blocks.size()); }

    // Appends at the end of the available bytes; false (nothing more written) when the bytes would
    // pass the total size or a block cannot be allocated.
    bool Append(const uint8_t* bytes, size_t length);
    uint32_t GetAvailable() const { return m_Available.load(std::memory_order_acquire); }

    // Both need [begin, end) to be available.
    void Copy(uint32_t begin, uint32_t end, uint8_t* out) const;
    uint32_t UpdateCrc(uint32_t crc, uint32_t begin, uint32_t end) const;

private:
    std::vector<uint8_t*> m_Blocks;
    uint32_t m_TotalSize = 0;
    std::atomic<uint32_t> m_Available{0};
    bool m_Allocated = false;
};
