#include "Runtime/Serialize/WebStream/WebStreamHeader.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kSignatureLength = 8;

// Reads big-endian fields; every read fails once the bytes run out.
class HeaderReader {
public:
    HeaderReader(const uint8_t* begin, const uint8_t* end) : m_Position(begin), m_End(end) {}

    bool ReadString(std::string& text) {
        const void* zero = std::memchr(m_Position, 0, static_cast<size_t>(m_End - m_Position));
        if (zero == nullptr) return false;
        const uint8_t* stop = static_cast<const uint8_t*>(zero);
        text.assign(reinterpret_cast<const char*>(m_Position), static_cast<size_t>(stop - m_Position));
        m_Position = stop + 1;
        return true;
    }

    bool ReadU32(uint32_t& value) {
        if (m_End - m_Position < 4) return false;
        value = uint32_t(m_Position[0]) << 24 | uint32_t(m_Position[1]) << 16 | uint32_t(m_Position[2]) << 8 |
                uint32_t(m_Position[3]);
        m_Position += 4;
        return true;
    }

    size_t Remaining() const { return static_cast<size_t>(m_End - m_Position); }

private:
    const uint8_t* m_Position;
    const uint8_t* m_End;
};

}}  // namespace ::ORVEX_FILE_ID

WebStreamHeaderResult ParseWebStreamHeader(WebStreamHeader& header, const uint8_t* begin, const uint8_t* end) {
    using namespace ORVEX_FILE_ID;
    header = WebStreamHeader();
    if (begin == nullptr || end < begin) return kWebStreamHeaderNeedsMoreData;
    const size_t available = static_cast<size_t>(end - begin);
    // A prefix of either signature may still become one.
    const size_t probed = available < kSignatureLength ? available : kSignatureLength;
    const bool compressed = std::memcmp(begin, "OrvexWeb", probed) == 0;
    if (!compressed && std::memcmp(begin, "OrvexRaw", probed) != 0) return kWebStreamHeaderNotWebStream;

    HeaderReader reader(begin, end);
    std::string signature;
    if (!reader.ReadString(signature)) return kWebStreamHeaderNeedsMoreData;
    if (signature != "OrvexWeb" && signature != "OrvexRaw") return kWebStreamHeaderNotWebStream;
    header.compressed = signature == "OrvexWeb";

    uint32_t levelCount = 0;
    if (!reader.ReadU32(header.formatVersion) || !reader.ReadString(header.firstVersion) ||
        !reader.ReadString(header.secondVersion) || !reader.ReadU32(header.unnamedValue) ||
        !reader.ReadU32(header.headerSize) || !reader.ReadU32(header.levelsNeeded) || !reader.ReadU32(levelCount))
        return kWebStreamHeaderNeedsMoreData;
    if (levelCount < header.levelsNeeded) return kWebStreamHeaderNotWebStream;
    // The table is only as large as the bytes that hold it.
    if (reader.Remaining() / 8 < levelCount) return kWebStreamHeaderNeedsMoreData;
    header.levels.resize(levelCount);
    for (auto& level : header.levels) {
        reader.ReadU32(level.first);
        reader.ReadU32(level.second);
    }
    if (header.formatVersion >= 2 && !reader.ReadU32(header.completeFileSize)) return kWebStreamHeaderNeedsMoreData;
    uint32_t unused = 0;
    if (header.formatVersion >= 3 && !reader.ReadU32(unused)) return kWebStreamHeaderNeedsMoreData;
    const size_t parsed = available - reader.Remaining();
    // The payload cannot start inside the fields just read.
    if (header.headerSize < parsed) return kWebStreamHeaderNotWebStream;
    if (available < header.headerSize) return kWebStreamHeaderNeedsMoreData;
    header.complete = true;
    return kWebStreamHeaderComplete;
}
