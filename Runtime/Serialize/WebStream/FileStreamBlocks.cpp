/*
 * Stores a growing range of bytes in fixed-size blocks and copies or checksums parts of it.
 * Division maps a position to its block and the remainder to the offset inside, and the append,
 * copy and CRC loops cut their work at block ends. The available count is stored with release
 * order after the bytes are copied, so a reader that loads it with acquire order also sees those
 * bytes and their block pointer.
 */
#include "Runtime/Serialize/WebStream/FileStreamBlocks.h"

#include <zlib.h>

#include <cstring>
#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"

FileStreamBlocks::~FileStreamBlocks() {
    for (uint8_t* block : m_Blocks)
        if (block != nullptr) ORVEX_FREE(kMemFile, block);
}

bool FileStreamBlocks::Allocate(uint32_t totalSize) {
    try {
        // The extra slot takes the remainder: 250000 bytes give 2 + 1 = 3 slots. Append does not
        // resize the table, so readers can index it while later slots are being filled.
        m_Blocks.assign(totalSize / kBlockSize + 1, nullptr);
    } catch (const std::bad_alloc&) {
        PrintConsole("Could not allocate decompress buffer blocks array (size %d)\n", static_cast<int>(totalSize));
        return false;
    }
    m_TotalSize = totalSize;
    m_Allocated = true;
    return true;
}

bool FileStreamBlocks::Append(const uint8_t* bytes, size_t length) {
    uint32_t position = m_Available.load(std::memory_order_relaxed);
    if (!m_Allocated || length > m_TotalSize - position) return false;
    while (length > 0) {
        uint8_t*& block = m_Blocks[position / kBlockSize];
        if (block == nullptr) block = static_cast<uint8_t*>(ORVEX_MALLOC(kMemFile, kBlockSize));
        if (block == nullptr) {
            PrintConsole("Could not allocate small decompress buffer block (size %d)\n", static_cast<int>(kBlockSize));
            return false;
        }
        const uint32_t offset = position % kBlockSize;
        // With position 102300 and 300 bytes, 100 fill up block 0 and the next round puts 200 at
        // the start of block 1.
        const size_t piece = length < kBlockSize - offset ? length : kBlockSize - offset;
        std::memcpy(block + offset, bytes, piece);
        bytes += piece;
        length -= piece;
        position += static_cast<uint32_t>(piece);
        // Stored after each piece, so the pieces copied before a failed block allocation remain
        // available.
        m_Available.store(position, std::memory_order_release);
    }
    return true;
}

void FileStreamBlocks::Copy(uint32_t begin, uint32_t end, uint8_t* out) const {
    while (begin < end) {
        const uint32_t offset = begin % kBlockSize;
        const uint32_t piece = end - begin < kBlockSize - offset ? end - begin : kBlockSize - offset;
        std::memcpy(out, m_Blocks[begin / kBlockSize] + offset, piece);
        out += piece;
        begin += piece;
    }
}

uint32_t FileStreamBlocks::UpdateCrc(uint32_t crc, uint32_t begin, uint32_t end) const {
    while (begin < end) {
        const uint32_t offset = begin % kBlockSize;
        const uint32_t piece = end - begin < kBlockSize - offset ? end - begin : kBlockSize - offset;
        // zlib continues from the value passed in, so the block borders do not change the result.
        crc = static_cast<uint32_t>(::crc32(crc, m_Blocks[begin / kBlockSize] + offset, piece));
        begin += piece;
    }
    return crc;
}
