/*
 * Serves block locks from a map of cached entries, filled on demand with pointers into a file
 * mapping or with buffers read from the file. A lock finds or creates the entry, counts it and
 * stamps it with a rising use number; an unlock lowers the count and trims a map that has outgrown
 * its limit. Whether a mapping exists decides who owns block memory, so the destructor, ReadBlock
 * and EvictOne all test for it.
 */
#include "Runtime/Serialize/FileCacherRead.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

FileCacherRead::FileCacherRead(const std::string& path, size_t blockSize, size_t maximumBlocks)
    : m_BlockSize(blockSize), m_MaximumBlocks(maximumBlocks), m_Path(PathToAbsolutePath(path)) {
    const int64_t length = ::GetFileLength(m_Path);
    m_FileLength = length > 0 ? static_cast<size_t>(length) : 0;
    if (!m_File.Open(m_Path, kFileRead, kFileFlagSilent)) {
        ErrorString(FormatString("Could not open file %s for read", m_Path.c_str()));
        return;
    }
    m_Mapping.Map(m_File.GetHandle(), m_FileLength);
}

FileCacherRead::~FileCacherRead() {
    // Entries own their buffers only when nothing is mapped, so this test has to come before
    // Unmap.
    if (m_Mapping.Data() == nullptr)
        for (auto& entry : m_Blocks) ORVEX_FREE(kMemFile, entry.second.data);
    m_Mapping.Unmap();
    m_File.Close();
}

size_t FileCacherRead::BlockLength(size_t block) const {
    // With 7168-byte blocks and a 10000-byte file, block 0 has 7168 bytes, block 1 has 2832 and
    // block 2 has 0.
    const size_t start = block * m_BlockSize;
    return start < m_FileLength ? std::min(m_BlockSize, m_FileLength - start) : 0;
}

FileCacherRead::CacheBlock FileCacherRead::ReadBlock(size_t block, uint8_t* spare) {
    CacheBlock cached;
    cached.index = block;
    if (uint8_t* mapped = m_Mapping.Data()) {
        // A block past the end is clamped to the end of the mapping, where its length of 0 makes
        // begin equal end.
        cached.data = mapped + std::min(block * m_BlockSize, m_FileLength);
        return cached;
    }
    cached.data = spare != nullptr ? spare : static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemFile, m_BlockSize, 16));
    const size_t length = BlockLength(block);
    // A short read zeroes the block's bytes, so neither a partial read nor the previous contents
    // of a reused buffer shows through.
    if (length != 0 && m_File.Read(static_cast<int64_t>(block * m_BlockSize), cached.data, length) != length) {
        std::memset(cached.data, 0, length);
    }
    return cached;
}

void FileCacherRead::LockCacheBlock(size_t block, uint8_t** begin, uint8_t** end) {
    auto found = m_Blocks.find(block);
    if (found == m_Blocks.end()) {
        // A block read in sequence takes the memory of the one it pushes out.
        uint8_t* spare = m_Blocks.size() >= m_MaximumBlocks ? EvictOne() : nullptr;
        found = m_Blocks.emplace(block, ReadBlock(block, spare)).first;
    }
    CacheBlock& cached = found->second;
    ++cached.lockCount;
    cached.lastUse = ++m_UseCounter;
    *begin = cached.data;
    *end = cached.data + BlockLength(block);
}

void FileCacherRead::UnlockCacheBlock(size_t block) {
    auto found = m_Blocks.find(block);
    if (found == m_Blocks.end()) return;
    // The map exceeds its maximum when a new block was locked while all others were in use. The
    // last unlock of a block then drops the least recently locked free one, which need not be this
    // one.
    if (--found->second.lockCount != 0 || m_Blocks.size() <= m_MaximumBlocks) return;
    if (uint8_t* owned = EvictOne()) ORVEX_FREE(kMemFile, owned);
}

uint8_t* FileCacherRead::EvictOne() {
    auto oldest = m_Blocks.end();
    for (auto it = m_Blocks.begin(); it != m_Blocks.end(); ++it) {
        if (it->second.lockCount == 0 && (oldest == m_Blocks.end() || it->second.lastUse < oldest->second.lastUse)) {
            oldest = it;
        }
    }
    if (oldest == m_Blocks.end()) return nullptr;
    // Null is also the result of evicting a mapped block, as there is nothing to free or reuse.
    uint8_t* owned = m_Mapping.Data() != nullptr ? nullptr : oldest->second.data;
    m_Blocks.erase(oldest);
    return owned;
}

const uint8_t* FileCacherRead::BytesInPlace(size_t position, size_t size) const {
    const uint8_t* mapped = m_Mapping.Data();
    // Checking the position first keeps the subtraction from wrapping, which position + size could
    // do.
    return mapped != nullptr && position <= m_FileLength && m_FileLength - position >= size ? mapped + position : nullptr;
}

void FileCacherRead::ReadUncached(void* destination, size_t position, size_t size) {
    if (m_FileLength < position || m_FileLength - position < size) ErrorString("m_FileSize - position < size");
    if (size == 0) return;
    if (const uint8_t* inPlace = BytesInPlace(position, size)) {
        std::memcpy(destination, inPlace, size);
    } else if (m_File.Read(static_cast<int64_t>(position), destination, size) != size) {
        std::memset(destination, 0, size);
    }
}
