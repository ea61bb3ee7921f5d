/*
 * Checks the text form of a GUID and that GenerateGUID takes its bytes from the installed
 * generator, or from the default once that is removed.
 */
#include "Runtime/Core/Platform/GUID.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

namespace { namespace ORVEX_FILE_ID {

// Gives consecutive byte values, 0 to 15 on the first call, so the result is predictable.
void CountingGenerator(uint8_t bytes[16]) {
    static uint8_t next = 0;
    for (int i = 0; i < 16; ++i) bytes[i] = next++;
}

TEST(GUID, TextWritesEachWordLeastSignificantNibbleFirst) {
    const uint32_t words[4] = {0x12345678u, 0x0u, 0xFFFFFFFFu, 0xA0000001u};
    // 0x12345678 ends in nibble 8, so its text starts with 8.
    EXPECT_EQ(GUIDToString(words), "87654321" "00000000" "ffffffff" "1000000a");
}

TEST(GUID, NewGUIDsComeFromTheInstalledGenerator) {
    SetGUIDGenerator(&CountingGenerator);
    uint32_t words[4];
    GenerateGUID(words);
    uint8_t expected[16];
    for (int i = 0; i < 16; ++i) expected[i] = uint8_t(i);
    EXPECT_EQ(std::memcmp(words, expected, 16), 0);
    SetGUIDGenerator(nullptr);

    // The default generator gives distinct identifiers.
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        GenerateGUID(words);
        seen.insert(GUIDToString(words));
    }
    EXPECT_EQ(seen.size(), 100u);
}

}}  // namespace ::ORVEX_FILE_ID
