/*
 * Compares both Murmur hashes with fixed reference values, then checks that the address of the
 * input does not affect the result.
 */
#include "Runtime/Core/Platform/Hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// Reference values cover every tail length class: empty, 1-3 tail bytes, whole blocks, blocks
// plus a tail.
TEST(Hash, MurmurHash2MatchesReferenceValues) {
    struct Case {
        const char* text;
        uint32_t seed;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 0, 0x00000000u},
        {"a", 0, 0x0803888bu},
        {"abc", 0x9747B28Cu, 0x4e0e2aa7u},
        {"hello world", 0xD00DD00Du, 0x1938317fu},
        {"0123456789abcdef!", 1, 0x7ec07760u},
    };
    for (const Case& c : cases) EXPECT_EQ(MurmurHash2(c.text, std::strlen(c.text), c.seed), c.hash) << c.text;
}

TEST(Hash, MurmurHash64AMatchesReferenceValues) {
    // The length is stored because the last case consists of zero bytes, where strlen would stop
    // at 0.
    struct Case {
        const char* text;
        size_t length;
        uint64_t seed;
        uint64_t hash;
    };
    const Case cases[] = {
        {"", 0, 0, 0x0ull},
        {"a", 1, 0, 0x071717d2d36b6b11ull},
        {"abcdefgh", 8, 0xDEADBEEF186726FEull, 0xb4b68593a0fdf3e4ull},
        {"hello world", 11, 0xDEADBEEF186726FEull, 0x66604ba64773a488ull},
        {"\0\0\0\0\0\0\0\0\0\0\0\0", 12, 0xDEADBEEF186726FEull, 0x463564b6713e957bull},
    };
    for (const Case& c : cases) EXPECT_EQ(MurmurHash64A(c.text, c.length, c.seed), c.hash) << c.text;
}

TEST(Hash, UnalignedInputHashesLikeAligned) {
    // The buffer is aligned to 8, so buffer + 1 is certain to be misaligned for 4-byte and 8-byte
    // reads. The 22 bytes hashed cover whole blocks and a tail in both functions: 5 blocks of 4
    // plus 2 bytes, and 2 blocks of 8 plus 6.
    alignas(8) char buffer[32] = "xhello world, unaligned";
    char aligned[32];
    std::memcpy(aligned, buffer + 1, 22);
    EXPECT_EQ(MurmurHash2(buffer + 1, 22, 7), MurmurHash2(aligned, 22, 7));
    EXPECT_EQ(MurmurHash64A(buffer + 1, 22, 7), MurmurHash64A(aligned, 22, 7));
}

}}  // namespace ::ORVEX_FILE_ID
