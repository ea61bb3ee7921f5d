/*
 * Keeps the directory of contained files and answers lookups from it. Parsing rebuilds the whole
 * list under the directory mutex and hands each entry to AddFile, which can hold a file back until
 * its bytes are there. Copying, counting and the CRC take the same mutex. Entries of memory
 * streams point at the stream's blocks; disk streams have none, so CopyFile and CheckCrc pass over
 * their entries.
 */
#include "Runtime/Serialize/WebStream/FileStream.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/WebStream/FileStreamBlocks.h"

namespace { namespace ORVEX_FILE_ID {

// Relaxed access is enough, since no other data is published through this value.
std::atomic<uint32_t> s_MaximumAnnouncedSize{FileStream::kDefaultMaximumAnnouncedSize};

class DirectoryReader {
public:
    DirectoryReader(const uint8_t* bytes, size_t length) : m_Position(bytes), m_End(bytes + length) {}

    // The number is big-endian: the bytes 0, 1, 0, 0 give 65536. With fewer than four bytes left,
    // the position does not move.
    bool ReadU32(uint32_t& value) {
        if (m_End - m_Position < 4) return false;
        value = uint32_t(m_Position[0]) << 24 | uint32_t(m_Position[1]) << 16 | uint32_t(m_Position[2]) << 8 |
                uint32_t(m_Position[3]);
        m_Position += 4;
        return true;
    }

    // The terminating zero must lie inside the buffer; without it nothing is consumed and the
    // directory counts as incomplete.
    bool ReadString(std::string& text) {
        const void* zero = std::memchr(m_Position, 0, static_cast<size_t>(m_End - m_Position));
        if (zero == nullptr) return false;
        const uint8_t* stop = static_cast<const uint8_t*>(zero);
        text.assign(reinterpret_cast<const char*>(m_Position), static_cast<size_t>(stop - m_Position));
        m_Position = stop + 1;
        return true;
    }

private:
    const uint8_t* m_Position;
    const uint8_t* m_End;
};

}}  // namespace ::ORVEX_FILE_ID

void FileStream::SetMaximumAnnouncedSize(uint32_t bytes) {
    ORVEX_FILE_ID::s_MaximumAnnouncedSize.store(bytes, std::memory_order_relaxed);
}

uint32_t FileStream::GetMaximumAnnouncedSize() {
    return ORVEX_FILE_ID::s_MaximumAnnouncedSize.load(std::memory_order_relaxed);
}

bool FileStream::CheckAnnouncedSize(const char* what, uint32_t size) {
    const uint32_t maximum = GetMaximumAnnouncedSize();
    if (size <= maximum) return true;
    SetError(FormatString("Invalid Orvex Web File (%s of %u bytes is above the maximum of %u bytes).", what, size,
                          maximum));
    return false;
}

// Takes no lock itself, because ReadDirectory calls it with the directory mutex held.
void FileStream::AddFile(const std::string& name, uint32_t begin, uint32_t end) {
    const FileStreamBlocks* blocks = GetMemoryBlocks();
    if (blocks != nullptr && blocks->GetAvailable() < end) return;
    m_Directory.push_back(FileStreamEntry{name, end, blocks, begin});
}

// The directory is rebuilt first because the CRC runs over the files it lists.
void FileStream::Finish() {
    ReadDirectoryFromBlocks(false);
    CheckCrc();
}

bool FileStream::ReadDirectory(const uint8_t* bytes, size_t length, bool lenient) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(m_DirectoryMutex);
    m_Directory.clear();
    DirectoryReader reader(bytes, length);
    uint32_t count = 0;
    bool complete = reader.ReadU32(count);
    // Each entry needs bytes of its own, so the count never runs ahead of the data.
    for (uint32_t i = 0; complete && i < count; ++i) {
        std::string name;
        uint32_t offset = 0;
        uint32_t size = 0;
        // Adding in 64 bits catches an end that would wrap: offset 4294967000 with size 1000 would
        // otherwise end at 704. Such an entry makes the directory unreadable.
        complete = reader.ReadString(name) && reader.ReadU32(offset) && reader.ReadU32(size) &&
                   uint64_t(offset) + size <= UINT32_MAX;
        if (complete) AddFile(name, offset, offset + size);
    }
    // Entries read before the break stay listed, so a lenient pass can already offer those files.
    if (!complete && !lenient) SetError("Invalid Orvex Web File (Can't read Directory).");
    return complete;
}

bool FileStream::ReadDirectoryFromBlocks(bool lenient) {
    const FileStreamBlocks* blocks = GetMemoryBlocks();
    if (blocks == nullptr) return false;
    // Only the first block is parsed, so a directory longer than 102400 bytes reads as incomplete.
    const uint32_t length = std::min(blocks->GetAvailable(), FileStreamBlocks::kBlockSize);
    std::vector<uint8_t> first(length);
    blocks->Copy(0, length, first.data());
    return ReadDirectory(first.data(), first.size(), lenient);
}

void FileStream::CheckCrc() {
    if (m_ExpectedCrc == 0) return;
    uint32_t crc = 0;
    {
        Mutex::AutoLock lock(m_DirectoryMutex);
        // One CRC runs on from file to file in directory order, so the order of the entries
        // affects the result.
        for (const FileStreamEntry& entry : m_Directory)
            if (entry.blocks != nullptr) crc = entry.blocks->UpdateCrc(crc, entry.begin, entry.end);
    }
    if (crc != m_ExpectedCrc)
        SetError(FormatString("CRC Mismatch. Provided %x, calculated %x from downloaded data. Will not load AssetBundle",
                              m_ExpectedCrc, crc));
}

bool FileStream::CopyFile(const std::string& name, std::vector<uint8_t>& bytes) {
    Mutex::AutoLock lock(m_DirectoryMutex);
    for (const FileStreamEntry& entry : m_Directory) {
        // The first usable entry wins when a name occurs twice. An empty file returns true with no
        // bytes.
        if (entry.name != name || entry.blocks == nullptr || entry.end < entry.begin) continue;
        bytes.resize(entry.end - entry.begin);
        entry.blocks->Copy(entry.begin, entry.end, bytes.data());
        return true;
    }
    return false;
}

// Returns a copy, so the caller can walk the entries without holding the mutex.
std::vector<FileStreamEntry> FileStream::CopyDirectory() {
    Mutex::AutoLock lock(m_DirectoryMutex);
    return m_Directory;
}

size_t FileStream::GetFileCount() {
    Mutex::AutoLock lock(m_DirectoryMutex);
    return m_Directory.size();
}
