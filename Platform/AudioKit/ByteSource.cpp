/*
 * Gives decoders one way to read encoded bytes, whether they lie in memory, in a slice of a file
 * or behind host callbacks. The open functions check their input and build a source, whose
 * positions then count from the start of its own data. A source keeps its own read position, so
 * two readers cannot share one without disturbing each other.
 */
#include "Platform/AudioKit/ByteSource.h"

#include <cstring>

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

class MemorySource final : public ByteSource {
public:
    MemorySource(const void* data, uint64_t size) : m_Data(static_cast<const uint8_t*>(data)), m_Size(size) {}
    Result Read(void* buffer, uint64_t size, uint64_t& got) override {
        // With 10 bytes and the position at 8, a request for 4 gives 2; at the end it gives 0,
        // still with kOk.
        got = m_Position < m_Size ? std::min(size, m_Size - m_Position) : 0;
        if (got) std::memcpy(buffer, m_Data + m_Position, static_cast<size_t>(got));
        m_Position += got;
        return kOk;
    }
    Result Seek(uint64_t position) override {
        // Seeking exactly to the end is allowed, and the next read gives nothing.
        if (position > m_Size) return kErrCouldNotSeek;
        m_Position = position;
        return kOk;
    }
    uint64_t Tell() const override { return m_Position; }
    uint64_t Size() const override { return m_Size; }

private:
    const uint8_t* m_Data;
    uint64_t m_Size;
    uint64_t m_Position = 0;
};

// Owns the open file and closes it when destroyed. Reads continue from the file's own position, so
// that must stay at m_Offset + m_Position.
class FileSource final : public ByteSource {
public:
    FileSource(FILE* file, uint64_t offset, uint64_t size) : m_File(file), m_Offset(offset), m_Size(size) {}
    ~FileSource() override { std::fclose(m_File); }
    Result Read(void* buffer, uint64_t size, uint64_t& got) override {
        const uint64_t want = m_Position < m_Size ? std::min(size, m_Size - m_Position) : 0;
        got = want ? std::fread(buffer, 1, static_cast<size_t>(want), m_File) : 0;
        m_Position += got;
        return kOk;
    }
    Result Seek(uint64_t position) override {
        // Positions are relative to the slice: with an offset of 100, seeking to 20 moves the file
        // to 120.
        if (position > m_Size || fseeko(m_File, static_cast<off_t>(m_Offset + position), SEEK_SET) != 0) return kErrCouldNotSeek;
        m_Position = position;
        return kOk;
    }
    uint64_t Tell() const override { return m_Position; }
    uint64_t Size() const override { return m_Size; }

private:
    FILE* m_File;
    uint64_t m_Offset;
    uint64_t m_Size;
    uint64_t m_Position = 0;
};

class CallbackSource final : public ByteSource {
public:
    // The callbacks are copied, so the caller's ClipInfo may go away while the source lives.
    CallbackSource(const ClipInfo& info, void* handle, uint64_t size)
        : m_Info(info), m_Handle(handle), m_Size(size) {}
    ~CallbackSource() override {
        if (m_Info.fileClose) m_Info.fileClose(m_Handle, m_Info.userData);
    }
    Result Read(void* buffer, uint64_t size, uint64_t& got) override {
        got = 0;
        // The callback takes a 32-bit count, so a larger request is cut here and comes back as a
        // short read.
        const unsigned int ask = static_cast<unsigned int>(std::min<uint64_t>(size, 0x7FFFFFFF));
        unsigned int read = 0;
        const Result result = m_Info.fileRead(m_Handle, buffer, ask, &read, m_Info.userData);
        // A count above the request cannot be believed, so nothing is reported as read and the
        // position stays put.
        if (read > ask) return kErrFileBad;
        got = read;
        m_Position += read;
        // A short read below the size is data still coming, unless the reader says the data ends here.
        m_Starved = result == kErrNotReady || (result == kOk && read < ask && Size() != 0 && m_Position < Size());
        // End of data and data not yet there both reach the caller as kOk; got and Starved() tell
        // them apart.
        if (result == kErrFileEof || result == kErrNotReady || result == kOk) return kOk;
        return result;
    }
    Result Seek(uint64_t position) override {
        // The callback's position is 32 bits wide, and a larger one would be truncated to a wrong
        // place.
        if (!m_Info.fileSeek || position > 0xFFFFFFFFull) return kErrCouldNotSeek;
        const Result result = m_Info.fileSeek(m_Handle, static_cast<unsigned int>(position), m_Info.userData);
        if (result == kOk) m_Position = position;
        return result;
    }
    uint64_t Tell() const override { return m_Position; }
    // An opener that reports 0xFFFFFFFF has no known size. Returning 0 for it also stops Read from
    // taking a plain short read as starvation.
    uint64_t Size() const override { return m_Size == 0xFFFFFFFFull ? 0 : m_Size; }
    bool CanSeek() const override { return m_Info.fileSeek != nullptr; }
    bool Starved() const override { return m_Starved; }

private:
    ClipInfo m_Info;
    bool m_Starved = false;
    void* m_Handle;
    uint64_t m_Size;
    uint64_t m_Position = 0;
};

// Writes one code point as one to four bytes, the lead byte first and then six bits in each
// following byte. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) { out += static_cast<char>(0xC0 | (c >> 6)); out += static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}}  // namespace ::ORVEX_FILE_ID

// The bytes are not copied, so they must outlive the source.
std::unique_ptr<ByteSource> MakeMemorySource(const void* data, uint64_t size) {
    return std::make_unique<ORVEX_FILE_ID::MemorySource>(data, size);
}

std::string WidePathToUtf8(const uint16_t* path) {
    std::string out;
    for (; *path; ++path) {
        uint32_t c = *path;
        // Looking at path[1] stays inside the string, since the terminating zero fails the range
        // test. The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && path[1] >= 0xDC00 && path[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (path[1] - 0xDC00);
            ++path;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Half of a pair on its own has no UTF-8 form, so the replacement character takes its
            // place.
            c = 0xFFFD;
        }
        ORVEX_FILE_ID::AppendUtf8(out, c);
    }
    return out;
}

Result OpenFileSource(const char* name, bool wide, uint64_t offset, uint64_t length, std::unique_ptr<ByteSource>& out) {
    if (!name) return kErrInvalidParam;
    const std::string path = wide ? WidePathToUtf8(reinterpret_cast<const uint16_t*>(name)) : std::string(name);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return kErrFileNotFound;
    if (fseeko(file, 0, SEEK_END) != 0) { std::fclose(file); return kErrFileBad; }
    const off_t end = ftello(file);
    const uint64_t fileSize = end < 0 ? 0 : static_cast<uint64_t>(end);
    if (offset > fileSize) { std::fclose(file); return kErrFileBad; }
    const uint64_t available = fileSize - offset;
    // A length of 0 means the rest of the file. In a 1000-byte file, offset 900 with length 300
    // gives a slice of 100 bytes.
    const uint64_t size = length == 0 ? available : std::min(length, available);
    // Measuring the size left the file at its end, and FileSource does not seek before its first
    // read.
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0) { std::fclose(file); return kErrFileBad; }
    out = std::make_unique<ORVEX_FILE_ID::FileSource>(file, offset, size);
    return kOk;
}

Result OpenCallbackSource(const char* name, const ClipInfo& info, std::unique_ptr<ByteSource>& out) {
    if (!info.fileOpen || !info.fileRead) return kErrInvalidParam;
    unsigned int size = 0;
    void* handle = nullptr;
    void* userData = info.userData;
    // The opener may replace userData. The result goes into the copy below, so later reads, seeks
    // and the close receive it.
    const Result result = info.fileOpen(name, 0, &size, &handle, &userData);
    if (result != kOk) return result;
    ClipInfo own = info;
    own.userData = userData;
    out = std::make_unique<ORVEX_FILE_ID::CallbackSource>(own, handle, size);
    return kOk;
}

// A short read counts as failure here, although the bytes it did get are already consumed.
bool ReadExact(ByteSource& source, void* buffer, uint64_t size) {
    uint64_t got = 0;
    return source.Read(buffer, size, got) == kOk && got == size;
}

}  // namespace AudioKit
