// Hand-made serialized files for the reader's tests: every header and metadata field can be
// set, also to values the builder would never write.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace SerializeTest {

struct RawObjectRecord {
    int64_t pathID = 1;
    uint32_t byteStart = 0;  // relative to the data offset
    uint32_t byteSize = 0;
    int32_t typeID = 0;
    int16_t classID = 0;
    int16_t destroyed = 0;
};

// The count and size overrides replace only the number that is written, not the bytes laid out.
// With one record and an objectCount of 1000, the metadata states 1000 objects and is followed by
// a single record. Every override is cut to 32 bits on writing.
struct RawSerializedFile {
    uint32_t version = 9;
    bool bigEndian = false;
    uint8_t endiannessByte = 0;  // written as given when not bigEndian
    std::string engineVersion = "4.5.5p3";
    int32_t platform = 9;
    uint32_t typeTreeCount = 0;
    bool longIDs = false;
    std::vector<RawObjectRecord> objects;
    std::vector<std::string> externals;
    std::vector<uint8_t> data;     // object data, placed at the data offset
    int64_t dataOffset = -1;       // -1: right after the metadata, 16-byte aligned
    int64_t metadataSize = -1;     // -1: the real size
    int64_t fileSize = -1;         // -1: the real size
    int64_t objectCount = -1;      // -1: the number of records
    int64_t externalCount = -1;    // -1: the number of externals
    size_t metadataPadding = 0;    // zero bytes at the end of the metadata
};

inline void PutWord(std::vector<uint8_t>& out, uint32_t value, bool bigEndian) {
    // For 0x01020304 the shifts run 24, 16, 8, 0 when big-endian and give 01 02 03 04, or 0, 8,
    // 16, 24 when little-endian and give 04 03 02 01. The cast to uint8_t drops the higher bits.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (bigEndian ? 24 - 8 * i : 8 * i)));
}
inline void PutHalf(std::vector<uint8_t>& out, uint16_t value, bool bigEndian) {
    out.push_back(uint8_t(bigEndian ? value >> 8 : value));
    out.push_back(uint8_t(bigEndian ? value : value >> 8));
}
inline void PutText(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// Lays out the metadata without the endianness byte, which BuildRawSerializedFile places. The
// version decides which fields exist at all, so the same settings give different lengths for
// different versions.
inline std::vector<uint8_t> BuildRawMetadata(const RawSerializedFile& file) {
    const bool be = file.bigEndian;
    std::vector<uint8_t> meta;
    if (file.version >= 7) PutText(meta, file.engineVersion);
    if (file.version >= 8) PutWord(meta, uint32_t(file.platform), be);
    PutWord(meta, file.typeTreeCount, be);
    if (file.version >= 7) PutWord(meta, file.longIDs ? 1 : 0, be);
    PutWord(meta, uint32_t(file.objectCount >= 0 ? file.objectCount : int64_t(file.objects.size())), be);
    for (const RawObjectRecord& record : file.objects) {
        if (file.longIDs) {
            // A long ID goes out as two words whose order follows the byte order, so the eight
            // bytes form one 64-bit value. The ID 0x100000002 becomes 00 00 00 01 00 00 00 02
            // big-endian and 02 00 00 00 01 00 00 00 little-endian.
            const uint32_t low = uint32_t(uint64_t(record.pathID));
            const uint32_t high = uint32_t(uint64_t(record.pathID) >> 32);
            PutWord(meta, be ? high : low, be);
            PutWord(meta, be ? low : high, be);
        } else {
            PutWord(meta, uint32_t(record.pathID), be);
        }
        PutWord(meta, record.byteStart, be);
        PutWord(meta, record.byteSize, be);
        PutWord(meta, uint32_t(record.typeID), be);
        PutHalf(meta, uint16_t(record.classID), be);
        PutHalf(meta, uint16_t(record.destroyed), be);
    }
    PutWord(meta, uint32_t(file.externalCount >= 0 ? file.externalCount : int64_t(file.externals.size())), be);
    for (const std::string& external : file.externals) {
        // An external named "a" takes 23 bytes in version 9: one for the empty string, 20 for the
        // five zero words and two for the name with its terminator.
        if (file.version >= 6) PutText(meta, "");
        if (file.version >= 5) {
            for (int i = 0; i < 5; ++i) PutWord(meta, 0, be);
        }
        PutText(meta, external);
    }
    if (file.version >= 5) PutText(meta, "");
    // The padding is part of the returned block, so it counts in the real metadata size and pushes
    // back the default data offset.
    meta.insert(meta.end(), file.metadataPadding, 0);
    return meta;
}

inline std::vector<uint8_t> BuildRawSerializedFile(const RawSerializedFile& file) {
    std::vector<uint8_t> meta = BuildRawMetadata(file);
    const uint8_t endianness = file.bigEndian ? 1 : file.endiannessByte;
    std::vector<uint8_t> out;
    if (file.version >= 9) {
        // The header takes 20 bytes: four words, the endianness byte and three zeros. With 50
        // bytes of metadata, (20 + 50 + 15) & ~15 puts the data at 80.
        const size_t dataOffset = file.dataOffset >= 0 ? size_t(file.dataOffset) : (20 + meta.size() + 15) & ~size_t(15);
        const size_t fileSize = file.fileSize >= 0 ? size_t(file.fileSize) : dataOffset + file.data.size();
        // The header words are big-endian whatever bigEndian says; that setting affects only the
        // metadata.
        PutWord(out, uint32_t(file.metadataSize >= 0 ? file.metadataSize : int64_t(meta.size())), true);
        PutWord(out, uint32_t(fileSize), true);
        PutWord(out, file.version, true);
        PutWord(out, uint32_t(dataOffset), true);
        out.push_back(endianness);
        out.insert(out.end(), 3, 0);
        out.insert(out.end(), meta.begin(), meta.end());
        // Only ever grows the buffer. With an offset that falls inside the metadata, the data
        // follows directly after the metadata while the header still states the offset asked for.
        if (out.size() < dataOffset) out.resize(dataOffset, 0);
        out.insert(out.end(), file.data.begin(), file.data.end());
    } else {
        // Objects from byte 20, the metadata block (endianness byte first) at the end.
        const size_t metadataSize = meta.size() + 1;
        const size_t fileSize = file.fileSize >= 0 ? size_t(file.fileSize) : 20 + file.data.size() + metadataSize;
        // In this layout the metadata size includes the endianness byte, so it is one more than
        // for the same metadata in version 9.
        PutWord(out, uint32_t(file.metadataSize >= 0 ? file.metadataSize : int64_t(metadataSize)), true);
        PutWord(out, uint32_t(fileSize), true);
        PutWord(out, file.version, true);
        PutWord(out, 0, true);
        // Brings the header to 20 bytes, where the data starts. The dataOffset setting has no
        // effect in this branch.
        out.insert(out.end(), 4, 0);
        out.insert(out.end(), file.data.begin(), file.data.end());
        out.push_back(endianness);
        out.insert(out.end(), meta.begin(), meta.end());
    }
    return out;
}

}  // namespace SerializeTest
