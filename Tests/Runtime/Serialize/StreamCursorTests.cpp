/*
 * Exercises the read cursor and the write cursor over in-memory sources, comparing what they
 * deliver with a generated byte pattern. A read test opens a range with Init, reads from it, then
 * checks the position, the corrupt state and, in many cases, the reader's lock count. Positions
 * count from the start of the source, not of the range. Closing with End gives up the cursor's
 * block, while EndKeepingBlock leaves it locked for the next Init on the same cursor. Offsets near
 * 256 and 512 are chosen to fall on block boundaries.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/StreamReadCursor.h"
#include "Runtime/Serialize/StreamWriteCursor.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Byte i is i * 7 + 1 cut to eight bits: 1, 8, 15, up to 253 at index 36, then 4 at index 37. As 7
// is odd, two bytes less than 256 places apart always differ, so a read that is a few bytes off
// shows up as a wrong value.
dynamic_array<uint8_t> Sequence(size_t size) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(i * 7 + 1));
    return bytes;
}

}}  // namespace ::ORVEX_FILE_ID


TEST(StreamReadCursor, ValueStraddlingTwoBlocksReadsCorrectly) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(600);
    MemoryCacheReader reader(bytes);
    StreamReadCursor cursor;
    // The four bytes at 254 to 257 lie two on each side of the boundary at 256, so the value has
    // to be put together from both blocks.
    cursor.Init(reader, 254, 8);
    uint32_t value = 0;
    cursor.Read(value);
    uint32_t expected;
    std::memcpy(&expected, bytes.data() + 254, 4);
    EXPECT_EQ(value, expected);
    // End answers where reading stopped, 254 + 4 = 258, not the range's end at 262.
    EXPECT_EQ(cursor.End(), 258u);
    EXPECT_EQ(reader.GetLockCount(), 0);
}

TEST(StreamReadCursor, AKeptBlockServesTheNextRangeOfTheSameBlockAndGoesWithTheNextBlock) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(600);
    MemoryCacheReader reader(bytes);
    StreamReadCursor cursor;
    // 16 and 100 share the first block, 300 lies in the second, and 40 returns to the first after
    // it was given up.
    const size_t starts[] = {16, 100, 300, 40};
    for (size_t start : starts) {
        cursor.Init(reader, start, 4);
        uint32_t value = 0;
        cursor.Read(value);
        uint32_t expected;
        std::memcpy(&expected, bytes.data() + start, 4);
        EXPECT_EQ(value, expected) << start;
        EXPECT_EQ(cursor.EndKeepingBlock(), start + 4);
        // One lock, not two, even after the move to 300: taking a new block releases the kept one.
        EXPECT_EQ(reader.GetLockCount(), 1) << start;
    }
    // The kept block still ends where the new range does.
    cursor.Init(reader, 44, 2);
    // The range 44 to 46 is shorter than the four bytes asked for, though the kept block holds
    // plenty more. The limit must come from the new range and not from the block.
    uint32_t beyond = 0;
    OrvexTest::LogCapture log;
    cursor.Read(beyond);
    EXPECT_TRUE(cursor.IsCorrupt());
    // The refused read does not advance the position, so this is 44 and not 48.
    EXPECT_EQ(cursor.End(), 44u);
    EXPECT_EQ(reader.GetLockCount(), 0);
}

TEST(StreamReadCursor, ARangeInTheKeptBlockStartsCleanAfterACorruptOneOrAnImageLeftActive) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(600);
    ResourceImage image("missing.resS", true);
    ResourceImageGroup group;
    group.images[kResourceImageStreamed] = &image;
    struct Case {
        const char* what;
        // When false, the case leaves a resource image active instead.
        bool markCorrupt;
    };
    const Case cases[] = {{"after a corrupt range", true}, {"after a range that left an image active", false}};
    for (const Case& c : cases) {
        MemoryCacheReader reader(bytes);
        OrvexTest::LogCapture log;
        StreamReadCursor cursor;
        cursor.SetResourceImages(group);
        cursor.Init(reader, 16, 4);
        if (c.markCorrupt)
            cursor.MarkCorrupt("test");
        else
            cursor.SetActiveResourceImage(kResourceImageStreamed);
        // Only the block may outlive the range. A corrupt mark or active image carried along would
        // spoil the next range, which lies in the same block and is valid.
        cursor.EndKeepingBlock();
        cursor.Init(reader, 40, 4);
        EXPECT_FALSE(cursor.IsCorrupt()) << c.what;
        EXPECT_EQ(cursor.GetActiveResourceImage(), nullptr) << c.what;
        uint32_t value = 0;
        cursor.Read(value);
        uint32_t expected;
        std::memcpy(&expected, bytes.data() + 40, 4);
        EXPECT_EQ(value, expected) << c.what;
        EXPECT_TRUE(cursor.IsAtRangeEnd()) << c.what;
        EXPECT_EQ(cursor.End(), 44u) << c.what;
        EXPECT_EQ(reader.GetLockCount(), 0) << c.what;
    }
}

TEST(StreamReadCursor, ReadingToTheRangeEndSucceedsAndOneByteMoreYieldsZeros) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(64);
    MemoryCacheReader reader(bytes);
    OrvexTest::LogCapture log;
    StreamReadCursor cursor;
    // The range is 8 to 16, so the two four-byte reads use it up exactly. Ending on the limit is
    // not a fault.
    cursor.Init(reader, 8, 8);
    uint32_t first = 0;
    uint32_t second = 0;
    cursor.Read(first);
    cursor.Read(second);
    EXPECT_FALSE(cursor.IsCorrupt());
    EXPECT_TRUE(log.Get().empty());

    uint8_t beyond = 0xEE;
    cursor.Read(beyond);
    EXPECT_TRUE(cursor.IsCorrupt());
    // A refused read still writes its target: 0xEE is replaced by zero, so callers never see stale
    // contents. The message's 17 is where the one-byte read at 16 would have ended.
    EXPECT_EQ(beyond, 0);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "The file 'MemoryStream' is corrupted! Remove it and launch orvex again!\n"
              "[Position out of bounds! 17 > 16]");

    // Once corrupt, even reads that would fit yield zeros and log nothing more.
    cursor.SetPosition(8);
    // Starts with all bits set so that the zeros written by the read can be told from an untouched
    // variable.
    uint32_t again = 0xFFFFFFFF;
    cursor.Read(again);
    EXPECT_EQ(again, 0u);
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST(StreamReadCursor, AtTheRangeEndOnlyWhenReadExactlyToItWithoutAFault) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        const char* what;
        size_t sourceSize, start, size, bytesRead;
        bool alignAfter, markCorrupt, atEnd;
    };
    // In the last two cases three bytes from 599 lead to 602, and Align moves on to 604, the
    // range's end. With a source of 604 bytes that counts as the end; with 602 it lies past the
    // source and does not.
    const Case cases[] = {
        {"read exactly in the kept block", 600, 16, 8, 8, false, false, true},
        {"read short", 600, 16, 8, 4, false, false, false},
        {"read exactly across a block boundary", 600, 250, 12, 12, false, false, true},
        {"read exactly, then marked corrupt", 600, 16, 8, 8, false, true, false},
        {"aligned onto an end inside the source", 604, 599, 5, 3, true, false, true},
        {"aligned onto an end past the source", 602, 599, 5, 3, true, false, false},
    };
    for (const Case& c : cases) {
        const dynamic_array<uint8_t> bytes = Sequence(c.sourceSize);
        MemoryCacheReader reader(bytes);
        OrvexTest::LogCapture log;
        StreamReadCursor cursor;
        // A range read before keeps its block, as a load's reads do.
        cursor.Init(reader, 0, 4);
        uint32_t first = 0;
        cursor.Read(first);
        // Asked before the block is given up, since the answer concerns the range still open.
        EXPECT_TRUE(cursor.IsAtRangeEnd()) << c.what;
        cursor.EndKeepingBlock();
        cursor.Init(reader, c.start, c.size);
        for (size_t i = 0; i < c.bytesRead; ++i) {
            uint8_t byte = 0;
            cursor.Read(byte);
            EXPECT_EQ(byte, bytes[c.start + i]) << c.what;
        }
        if (c.alignAfter) cursor.Align();
        if (c.markCorrupt) cursor.MarkCorrupt("test");
        EXPECT_EQ(cursor.IsAtRangeEnd(), c.atEnd) << c.what;
        cursor.End();
    }
}

TEST(StreamReadCursor, PositionBeforeTheRangeIsRefusedWithTheLessForm) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(64);
    MemoryCacheReader reader(bytes);
    OrvexTest::LogCapture log;
    StreamReadCursor cursor;
    cursor.Init(reader, 16, 16);
    // Moving the position is enough to mark the range corrupt; no read is needed.
    cursor.SetPosition(4);
    EXPECT_TRUE(cursor.IsCorrupt());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("[Position out of bounds! 4 < 16]"), std::string::npos);
}

TEST(StreamReadCursor, AlignMovesOnlyOffMultiplesOfFour) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(32);
    MemoryCacheReader reader(bytes);
    StreamReadCursor cursor;
    cursor.Init(reader, 0, 32);
    cursor.SetPosition(4);
    cursor.Align();
    EXPECT_EQ(cursor.GetPosition(), 4u);
    // 5 goes up to 8, the next multiple of four, while 4 above stays where it is.
    cursor.SetPosition(5);
    cursor.Align();
    EXPECT_EQ(cursor.GetPosition(), 8u);
}

TEST(StreamReadCursor, DirectReadsAcrossManyBlocksMatchTheSource) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(2000);
    const size_t blockSize = 256;
    std::vector<uint8_t*> blocks;
    for (size_t start = 0; start < bytes.size(); start += blockSize) {
        // The blocks point straight into bytes without copying, so bytes has to outlive the
        // reader. The last of the eight blocks holds only 2000 - 7 * 256 = 208 bytes.
        blocks.push_back(const_cast<uint8_t*>(bytes.data()) + start);
    }
    MemoryCacherReadBlocks reader(blocks.data(), bytes.size(), blockSize);
    struct Case {
        size_t start, size;
    };
    // The whole source, an odd start, a range over three boundaries (100 to 800), one byte on each
    // side of a boundary, exactly one block, and the very last byte.
    const Case cases[] = {{0, 2000}, {3, 1997}, {100, 700}, {255, 2}, {512, 256}, {1999, 1}};
    for (const Case& c : cases) {
        StreamReadCursor cursor;
        cursor.Init(reader, c.start, c.size);
        std::vector<uint8_t> out(c.size);
        cursor.ReadDirect(out.data(), c.size);
        EXPECT_FALSE(cursor.IsCorrupt()) << c.start;
        EXPECT_EQ(0, std::memcmp(out.data(), bytes.data() + c.start, c.size)) << c.start;
        EXPECT_EQ(cursor.End(), c.start + c.size);
    }
}

TEST(StreamWriteCursor, WritesAcrossBlocksAndPadsOnAlign) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    StreamWriteCursor cursor;
    cursor.Init(writer);
    const dynamic_array<uint8_t> payload = Sequence(300);
    cursor.Write(uint8_t(9));
    cursor.Align();
    EXPECT_EQ(cursor.GetPosition(), 4u);
    cursor.WriteDirect(payload.data(), payload.size());
    cursor.Write(uint32_t(0xA1B2C3D4));
    EXPECT_TRUE(cursor.FinishWriting());
    // One byte, three of padding, 300 of payload and four for the last value make 308.
    ASSERT_EQ(bytes.size(), 308u);
    // Finishing also leaves no spare capacity behind the written bytes.
    EXPECT_EQ(bytes.capacity(), 308u);
    EXPECT_EQ(bytes[0], 9);
    // The OR is zero only if all three padding bytes are, so padding is written as zeros.
    EXPECT_EQ(bytes[1] | bytes[2] | bytes[3], 0);
    EXPECT_EQ(0, std::memcmp(bytes.data() + 4, payload.data(), payload.size()));
    EXPECT_EQ(bytes[304], 0xD4);  // little-endian
    EXPECT_EQ(bytes[307], 0xA1);
    EXPECT_EQ(writer.GetLockCount(), 0);
}

TEST(StreamReadCursor, RangesAtOrPastTheEndOfTheSourceReadZeros) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(256);
    MemoryCacheReader reader(bytes);
    OrvexTest::LogCapture log;
    struct Case {
        size_t start, size;
        bool corruptAtInit;
    };
    // Starting exactly at the source's end is accepted by Init, even with a size that reaches past
    // it, and the fault appears at the first read. Starting beyond the end, at 300, is refused at
    // once. The last case shows that an empty range gives nothing although the source has bytes
    // there.
    const Case cases[] = {{256, 0, false}, {256, 4, false}, {300, 4, true}, {0, 0, false}};
    for (const Case& c : cases) {
        StreamReadCursor cursor;
        cursor.Init(reader, c.start, c.size);
        EXPECT_EQ(cursor.IsCorrupt(), c.corruptAtInit) << c.start;
        uint32_t value = 7;
        cursor.Read(value);
        EXPECT_EQ(value, 0u) << c.start;
        EXPECT_TRUE(cursor.IsCorrupt()) << c.start;
        cursor.End();
    }
    EXPECT_EQ(reader.GetLockCount(), 0);
}

TEST(StreamReadCursor, ValuesReadTogetherMatchReadingThemOneByOne) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(600);
    struct Case {
        size_t position;
        size_t size;
    };
    // Inside one block, straddling two, and a range too short for the last value.
    const Case cases[] = {{4, 14}, {250, 14}, {300, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        OrvexTest::LogCapture log;
        MemoryCacheReader reader(bytes);
        StreamReadCursor together;
        StreamReadCursor oneByOne;
        together.Init(reader, c.position, c.size);
        oneByOne.Init(reader, c.position, c.size);
        // The two sides start from different values, so a target that ReadEach left unwritten
        // would not match. In the short case the range ends at 310: a and b fit up to 306, but d
        // would need to reach 314 and has to come out as zero.
        uint32_t a = 0xEEEEEEEE, expectedA = 0;
        uint16_t b = 0xEEEE, expectedB = 0;
        uint64_t d = ~uint64_t(0), expectedD = 0;
        together.ReadEach(a, b, d);
        oneByOne.Read(expectedA);
        oneByOne.Read(expectedB);
        oneByOne.Read(expectedD);
        EXPECT_EQ(a, expectedA);
        EXPECT_EQ(b, expectedB);
        EXPECT_EQ(d, expectedD);
        EXPECT_EQ(together.IsCorrupt(), oneByOne.IsCorrupt());
        // The positions must agree too, also after the read that failed.
        EXPECT_EQ(together.End(), oneByOne.End());
    }
}

TEST(StreamReadCursor, ARangeFromTheKeptBlockIntoTheNextOrPastTheSourceReadsAsFromAFreshCursor) {
    using namespace ORVEX_FILE_ID;
    const dynamic_array<uint8_t> bytes = Sequence(600);
    struct Case {
        size_t kept, start, size;
    };
    // Into the next block, past the source's end from its last block, and exactly to that end.
    const Case cases[] = {{300, 500, 20}, {520, 588, 16}, {520, 588, 12}};
    for (const Case& c : cases) {
        // Traces the range's end, 520, 604 or 600, because the last two cases share their start.
        SCOPED_TRACE(c.start + c.size);
        MemoryCacheReader reader(bytes);
        OrvexTest::LogCapture log;
        StreamReadCursor kept;
        StreamReadCursor fresh;
        kept.Init(reader, c.kept, 4);
        kept.EndKeepingBlock();
        kept.Init(reader, c.start, c.size);
        fresh.Init(reader, c.start, c.size);
        // Sizes are multiples of four, so the reads cover the range exactly. In the case ending at
        // 604 the first three reads reach 600, the source's end, and the fourth fails.
        for (size_t read = 0; read < c.size; read += 4) {
            uint32_t value = 7, expected = 7;
            kept.Read(value);
            fresh.Read(expected);
            EXPECT_EQ(value, expected) << read;
        }
        EXPECT_EQ(kept.IsCorrupt(), fresh.IsCorrupt());
        // Pins the expected outcome itself, as two cursors that were wrong in the same way would
        // still agree with each other.
        EXPECT_EQ(kept.IsCorrupt(), c.start + c.size > bytes.size());
        EXPECT_EQ(kept.IsAtRangeEnd(), fresh.IsAtRangeEnd());
        EXPECT_EQ(kept.End(), fresh.End());
    }
}
