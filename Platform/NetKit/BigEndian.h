// Big-endian numbers in byte buffers, for the kit's byte-aligned layouts.
#pragma once
#include <cstdint>
#include <vector>

namespace NetKit {

inline void AppendU32(std::vector<uint8_t>& bytes, uint32_t value) {
    // Highest byte first: 0x01020304 appends 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(value >> shift));
}

inline void AppendU64(std::vector<uint8_t>& bytes, uint64_t value) {
    for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(uint8_t(value >> shift));
}

inline uint32_t LoadU32(const uint8_t* bytes) {
    // Each byte is widened before its shift, since a promoted int would overflow at 0x80 << 24.
    // The caller guarantees four readable bytes.
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

inline uint64_t LoadU64(const uint8_t* bytes) { return uint64_t(LoadU32(bytes)) << 32 | LoadU32(bytes + 4); }

inline void StoreU32(uint8_t* bytes, uint32_t value) {
    // Overwrites in place and never grows the buffer, so four bytes must already exist at the
    // target.
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(value >> (24 - 8 * i));
}

inline void StoreU64(uint8_t* bytes, uint64_t value) {
    StoreU32(bytes, uint32_t(value >> 32));
    StoreU32(bytes + 4, uint32_t(value));
}

}  // namespace NetKit
