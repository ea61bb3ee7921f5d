/*
 * Pins down the exact bits a BitStream writes and shows that reads give the values back, then does
 * the same for the string compressor built on it. A stream keeps one write end and one read
 * position, and it stores no types, so values have to be read in the order and width they were
 * written. A failed stream read leaves its target alone, whereas a failed string decode empties
 * it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/StringCompressor.h"

namespace {

using NetKit::Address;
using NetKit::BitStream;

// Copies whole bytes, the partly used last one included: 10 bits give 2 bytes.
std::vector<uint8_t> Bytes(const BitStream& stream) {
    return std::vector<uint8_t>(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
}

TEST(BitStream, FieldOfTenBitsIsLowByteThenTwoBits) {
    BitStream stream;
    stream.WriteField(0x2A5, 10);
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 10u);
    // 0xA5, then the two low bits of 0x02 ("10") at the top of the next byte.
    EXPECT_EQ(Bytes(stream), (std::vector<uint8_t>{0xA5, 0x80}));
    uint64_t value = 0;
    ASSERT_TRUE(stream.ReadField(value, 10));
    EXPECT_EQ(value, 0x2A5u);
}

TEST(BitStream, AddressIsInvertedBytesThenBigEndianPort) {
    BitStream stream;
    stream.WriteAddress(Address::FromOctets(10, 0, 0, 1, 50005));
    // Address bytes are flipped, so 10 becomes 0xF5, 0 becomes 0xFF and 1 becomes 0xFE. The port
    // is not: 50005 is 0xC355.
    EXPECT_EQ(Bytes(stream), (std::vector<uint8_t>{0xF5, 0xFF, 0xFF, 0xFE, 0xC3, 0x55}));
    Address read;
    ASSERT_TRUE(stream.ReadAddress(read));
    EXPECT_EQ(read.ToString(), "10.0.0.1:50005");
}

TEST(BitStream, NumbersAreBigEndianAndUnaligned) {
    BitStream stream;
    stream.WriteBit(true);
    stream.WriteU16(0x1234);
    stream.WriteU32(0xDEADBEEF);
    stream.WriteU64(0x0102030405060708ull);
    stream.WriteI32(-2);
    stream.WriteFloat(1.5f);
    stream.WriteField(5, 3);
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 1u + 16 + 32 + 64 + 32 + 32 + 3);
    // The leading bit shifts everything after it by one.
    EXPECT_EQ(stream.GetData()[0], 0x80 | (0x12 >> 1));

    bool bit = false;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0, field = 0;
    int32_t i32 = 0;
    float f = 0;
    // The && chain reads in the order of the writes and stops at the first failure.
    ASSERT_TRUE(stream.ReadBit(bit) && stream.ReadU16(u16) && stream.ReadU32(u32) && stream.ReadU64(u64) && stream.ReadI32(i32) &&
                stream.ReadFloat(f) && stream.ReadField(field, 3));
    EXPECT_TRUE(bit);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(u64, 0x0102030405060708ull);
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(field, 5u);
    EXPECT_EQ(stream.GetNumberOfUnreadBits(), 0u);
}

TEST(BitStream, ReadsPastTheEndFailAndLeaveTheTarget) {
    BitStream stream;
    stream.WriteField(0x1F, 5);
    uint8_t byte = 0x77;
    // Only five bits are there. The refused reads and the refused skip must not use any of them
    // up, as the five-bit read further down still has to succeed.
    EXPECT_FALSE(stream.ReadU8(byte));
    EXPECT_EQ(byte, 0x77);
    uint32_t word = 7;
    EXPECT_FALSE(stream.ReadU32(word));
    EXPECT_EQ(word, 7u);
    Address address = Address::FromOctets(1, 2, 3, 4, 5);
    EXPECT_FALSE(stream.ReadAddress(address));
    EXPECT_EQ(address.ToString(), "1.2.3.4:5");
    EXPECT_FALSE(stream.SkipBits(6));
    uint64_t field = 0;
    EXPECT_TRUE(stream.ReadField(field, 5));
    EXPECT_EQ(field, 0x1Fu);
    bool bit = false;
    EXPECT_FALSE(stream.ReadBit(bit));
    // Offset 5 would be the end of the data; 6 lies beyond it.
    EXPECT_FALSE(stream.SetReadOffset(6));
}

TEST(BitStream, RawBitsKeepTheirOrderAtAnyOffset) {
    const uint8_t source[3] = {0xC3, 0x5A, 0xF0};
    for (uint32_t offset = 0; offset < 8; ++offset) {
        BitStream stream;
        for (uint32_t i = 0; i < offset; ++i) stream.WriteBit(i % 2 == 0);
        // Twenty bits are the first two bytes and the upper half of the third. The alternating
        // filler before them puts them at each of the eight positions within a byte.
        stream.WriteBits(source, 20);
        ASSERT_TRUE(stream.SkipBits(offset));
        // Filled with ones so that the unused low half of the last byte has to be cleared by the
        // read.
        uint8_t read[3] = {0xFF, 0xFF, 0xFF};
        ASSERT_TRUE(stream.ReadBits(read, 20)) << offset;
        EXPECT_EQ(read[0], 0xC3) << offset;
        EXPECT_EQ(read[1], 0x5A) << offset;
        // The four bits past the count read as zero.
        EXPECT_EQ(read[2], 0xF0) << offset;
    }
}

TEST(BitStream, UnreadRestCopiesIntoAnotherStream) {
    BitStream source;
    source.WriteField(3, 2);
    source.WriteU32(0xCAFEBABE);
    ASSERT_TRUE(source.SkipBits(2));
    BitStream copy;
    // The rest starts at bit 2 in the source and lands at bit 1 here, so the copy cannot go byte
    // by byte without shifting.
    copy.WriteBit(true);
    copy.WriteUnread(source);
    bool bit = false;
    uint32_t word = 0;
    ASSERT_TRUE(copy.ReadBit(bit) && copy.ReadU32(word));
    EXPECT_EQ(word, 0xCAFEBABEu);
}

TEST(StringCompressor, RoundTripsEveryByteValue) {
    std::string text;
    // Starts at 1, so the zero byte is not part of the text.
    for (int i = 1; i < 256; ++i) text.push_back(char(i));
    text += "Hello, network! 0123456789 the quick brown fox";
    BitStream stream;
    ASSERT_TRUE(NetKit::EncodeString(text, 4096, stream));
    stream.WriteU8(0x5C);  // what follows the string stays readable
    std::string decoded;
    ASSERT_TRUE(NetKit::DecodeString(decoded, 4096, stream));
    EXPECT_EQ(decoded, text);
    uint8_t after = 0;
    ASSERT_TRUE(stream.ReadU8(after));
    EXPECT_EQ(after, 0x5C);
}

TEST(StringCompressor, EnglishTextTakesFewerBitsThanBytes) {
    const std::string text = "the player has connected to the server and is ready";
    BitStream stream;
    ASSERT_TRUE(NetKit::EncodeString(text, 4096, stream));
    // For these 51 characters the limit is 16 + 306 = 322 bits, against 408 at eight bits each.
    EXPECT_LT(stream.GetNumberOfBitsUsed(), 16 + text.size() * 6);
}

TEST(StringCompressor, KeepsAtMostTheMaximumWithItsTerminator) {
    const std::string longText(5000, 'a');
    BitStream stream;
    // The maximum counts a terminator, so 4095 of the 5000 characters are kept. Cutting the text
    // is not an error for the encoder.
    ASSERT_TRUE(NetKit::EncodeString(longText, 4096, stream));
    std::string decoded;
    ASSERT_TRUE(NetKit::DecodeString(decoded, 4096, stream));
    EXPECT_EQ(decoded.size(), 4095u);

    // A receiver with less room refuses what does not fit.
    BitStream again;
    NetKit::EncodeString("abcdef", 4096, again);
    // Six characters and a terminator need room for seven. The decoder refuses instead of cutting,
    // and clears the long text left from before.
    EXPECT_FALSE(NetKit::DecodeString(decoded, 6, again));
    EXPECT_TRUE(decoded.empty());
}

TEST(StringCompressor, FailsCleanlyOnBadInput) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"count cut short", {0x00}},
        {"count beyond the bits", {0x00, 0x40, 0xFF}},
        {"count above the maximum", {0xFF, 0xFF, 0x00}},
    };
    for (const Case& c : cases) {
        BitStream stream(c.bytes.data(), c.bytes.size());
        // Preset so that a decoder which failed without clearing its result would be caught.
        std::string decoded = "stale";
        EXPECT_FALSE(NetKit::DecodeString(decoded, 4096, stream)) << c.name;
        EXPECT_TRUE(decoded.empty()) << c.name;
    }
    // A string whose codes are cut off mid-way.
    BitStream whole;
    NetKit::EncodeString("a longer sentence of text", 4096, whole);
    // The length is in bits, so the stream ends three bits early while the count at its front is
    // unchanged.
    BitStream cut(whole.GetData(), whole.GetNumberOfBitsUsed() - 3, true);
    std::string decoded;
    EXPECT_FALSE(NetKit::DecodeString(decoded, 4096, cut));
    // Only language 0 exists.
    BitStream other;
    EXPECT_FALSE(NetKit::EncodeString("x", 4096, other, 1));
    // The language is judged before anything is written, so a refusal leaves the stream empty.
    EXPECT_EQ(other.GetNumberOfBitsUsed(), 0u);
}

}  // namespace
