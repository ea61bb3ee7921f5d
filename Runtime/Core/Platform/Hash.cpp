/*
 * Computes a 32-bit and a 64-bit hash along the same path: whole blocks are mixed into the state,
 * then the bytes left over, then shifts and multiplies spread the last bits. The 32-bit hash mixes
 * the length in near the end, while the 64-bit one puts it in the starting state. Changing a
 * constant or the order of steps changes the results.
 */
#include "Runtime/Core/Platform/Hash.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMultiplier32 = 0x5bd1e995u;
constexpr int kShift32 = 24;
constexpr uint64_t kMultiplier64 = 0xc6a4a7935bd1e995ull;
constexpr int kShift64 = 47;

inline void Mix(uint32_t& h, uint32_t k) {
    k *= kMultiplier32;
    k ^= k >> kShift32;
    k *= kMultiplier32;
    h *= kMultiplier32;
    h ^= k;
}

template <typename T>
inline T LoadLittleEndian(const unsigned char* p) {
    T value;
    // memcpy allows an unaligned p; the bytes keep the machine's own order.
    std::memcpy(&value, p, sizeof(T));
    return value;
}

}}  // namespace ::ORVEX_FILE_ID

uint32_t MurmurHash2(const void* bytes, size_t length, uint32_t seed) {
    using namespace ORVEX_FILE_ID;
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    uint32_t h = seed;
    size_t remaining = length;
    for (; remaining >= 4; data += 4, remaining -= 4) Mix(h, LoadLittleEndian<uint32_t>(data));
    // With 7 bytes, one block is taken and data[0] to data[2] are bytes 4 to 6. A tail of no bytes
    // is still mixed in, as 0.
    uint32_t tail = 0;
    switch (remaining) {
        case 3: tail ^= uint32_t(data[2]) << 16; [[fallthrough]];
        case 2: tail ^= uint32_t(data[1]) << 8; [[fallthrough]];
        case 1: tail ^= uint32_t(data[0]);
    }
    Mix(h, tail);
    Mix(h, static_cast<uint32_t>(length));
    h ^= h >> 13;
    h *= kMultiplier32;
    h ^= h >> 15;
    return h;
}

uint64_t MurmurHash64A(const void* bytes, size_t length, uint64_t seed) {
    using namespace ORVEX_FILE_ID;
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    uint64_t h = seed ^ (static_cast<uint64_t>(length) * kMultiplier64);
    size_t remaining = length;
    for (; remaining >= 8; data += 8, remaining -= 8) {
        uint64_t k = LoadLittleEndian<uint64_t>(data);
        k *= kMultiplier64;
        k ^= k >> kShift64;
        k *= kMultiplier64;
        h ^= k;
        h *= kMultiplier64;
    }
    // Unlike the 32-bit tail, nothing happens here when the length is a multiple of 8, not even
    // the multiply. A length of 13 leaves 5 bytes and enters at case 5.
    switch (remaining) {
        case 7: h ^= uint64_t(data[6]) << 48; [[fallthrough]];
        case 6: h ^= uint64_t(data[5]) << 40; [[fallthrough]];
        case 5: h ^= uint64_t(data[4]) << 32; [[fallthrough]];
        case 4: h ^= uint64_t(data[3]) << 24; [[fallthrough]];
        case 3: h ^= uint64_t(data[2]) << 16; [[fallthrough]];
        case 2: h ^= uint64_t(data[1]) << 8; [[fallthrough]];
        case 1:
            h ^= uint64_t(data[0]);
            h *= kMultiplier64;
    }
    h ^= h >> kShift64;
    h *= kMultiplier64;
    h ^= h >> kShift64;
    return h;
}
