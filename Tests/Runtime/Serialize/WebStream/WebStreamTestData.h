// Builds web streams for tests: a file block with its directory behind an "OrvexRaw" header, or
// LZMA-packed behind an "OrvexWeb" one.
#pragma once
#include <lzma/LzmaEnc.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace WebStreamTestData {

// Stores the high byte first, so 7 becomes 00 00 00 07 and a small number can be patched through
// the byte at offset 3.
inline void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}
// No length is stored: the zero byte alone ends the text, so the text must not contain one.
inline void PutString(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

using Files = std::vector<std::pair<std::string, std::string>>;

// Offsets count from the block's start, so the directory's length is summed first. Files a (hello)
// and b (world) take 4 + 10 + 10 = 24 bytes of directory, giving offsets 24 and 29 and a block of
// 34 bytes. Contents must follow in directory order for those offsets to hold.
inline std::vector<uint8_t> FileBlock(const Files& files) {
    size_t directory = 4;
    for (const auto& file : files) directory += file.first.size() + 1 + 8;
    std::vector<uint8_t> block;
    PutU32(block, uint32_t(files.size()));
    uint32_t offset = uint32_t(directory);
    for (const auto& file : files) {
        PutString(block, file.first);
        PutU32(block, offset);
        PutU32(block, uint32_t(file.second.size()));
        offset += uint32_t(file.second.size());
    }
    for (const auto& file : files) block.insert(block.end(), file.second.begin(), file.second.end());
    return block;
}

// The header's level table has one level that needs the whole file block.
inline std::vector<uint8_t> Header(const char* signature, uint32_t version, uint32_t payloadSize,
                                   uint32_t levelBytes) {
    std::vector<uint8_t> fields;
    PutU32(fields, version);
    PutString(fields, "2.x");
    PutString(fields, "4.5.5p3");
    PutU32(fields, 7);
    // Always 4 + 4 + 8 + 4 = 20. The value has to wait until the length of the signature and of
    // all fields is known.
    const size_t sizeAt = fields.size();
    PutU32(fields, 0);  // header size, patched below
    PutU32(fields, 1);  // levels needed
    PutU32(fields, 1);  // level count
    PutU32(fields, 0);
    PutU32(fields, levelBytes);
    if (version >= 2) PutU32(fields, 0);  // complete file size, patched below
    if (version >= 3) PutU32(fields, 0);
    std::vector<uint8_t> header;
    PutString(header, signature);
    const uint32_t headerSize = uint32_t(header.size() + fields.size());
    for (int i = 0; i < 4; ++i) fields[sizeAt + i] = uint8_t(headerSize >> (24 - 8 * i));
    if (version >= 2) {
        const uint32_t complete = headerSize + payloadSize;
        // Five 32-bit values on: header size, levels needed, level count and the level's two
        // numbers.
        const size_t at = sizeAt + 20;
        for (int i = 0; i < 4; ++i) fields[at + i] = uint8_t(complete >> (24 - 8 * i));
    }
    header.insert(header.end(), fields.begin(), fields.end());
    return header;
}

inline std::vector<uint8_t> RawStreamOfBlock(const std::vector<uint8_t>& block) {
    std::vector<uint8_t> stream = Header("OrvexRaw", 2, uint32_t(block.size()), uint32_t(block.size()));
    stream.insert(stream.end(), block.begin(), block.end());
    return stream;
}

inline std::vector<uint8_t> CompressedStreamOfBlock(const std::vector<uint8_t>& block, uint32_t dictionary) {
    ISzAlloc alloc = {[](void*, size_t size) { return std::malloc(size); }, [](void*, void* p) { std::free(p); }};
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.dictSize = dictionary;
    // The margin leaves room for input that does not shrink, and for an empty block. packedSize
    // goes in as this capacity and comes back as the bytes written.
    std::vector<uint8_t> packed(block.size() + block.size() / 2 + 1024);
    SizeT packedSize = packed.size();
    uint8_t properties[5];
    SizeT propertiesSize = 5;
    LzmaEncode(packed.data(), &packedSize, block.data(), block.size(), &props, properties, &propertiesSize, 0, nullptr,
               &alloc, &alloc);
    // The payload opens with 13 bytes: five of properties, the last four being the dictionary
    // size, then eight of unpacked size, low byte first. No end mark is requested from the
    // encoder, so this size tells a decoder where to stop.
    std::vector<uint8_t> payload(properties, properties + 5);
    uint64_t size = block.size();
    for (int i = 0; i < 8; ++i) payload.push_back(uint8_t(size >> (8 * i)));
    payload.insert(payload.end(), packed.begin(), packed.begin() + packedSize);
    // The complete size counts packed bytes, while the level counts unpacked ones.
    std::vector<uint8_t> stream = Header("OrvexWeb", 2, uint32_t(payload.size()), uint32_t(block.size()));
    stream.insert(stream.end(), payload.begin(), payload.end());
    return stream;
}

inline std::vector<uint8_t> RawStream(const Files& files) { return RawStreamOfBlock(FileBlock(files)); }

inline std::vector<uint8_t> CompressedStream(const Files& files, uint32_t dictionary) {
    return CompressedStreamOfBlock(FileBlock(files), dictionary);
}

}  // namespace WebStreamTestData
