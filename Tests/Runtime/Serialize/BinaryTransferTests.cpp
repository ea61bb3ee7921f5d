/*
 * Checks the byte layout that the binary transfer writes, and how it reads sound and damaged bytes
 * back. The small structs describe their fields in one Transfer template that serves both
 * directions, and WriteToBytes and ReadFromBytes run it over a buffer. Tests that need flags, an
 * ID range or a chosen start offset build a BinaryReadTransfer over a MemoryCacheReader
 * themselves, and must call Init on its cursor before the first read. Reads that are expected to
 * fail run under a LogCapture, so the message can be examined as well as the corrupt state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/Core/Objects/GameObject.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/SerializeTestTypes.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

using namespace SerializeTest;

namespace { namespace ORVEX_FILE_ID {

// Fills the record with values that are easy to lose on the way: negative IDs, the largest int,
// empty strings and lists, and byte arrays of 5 and 3 elements whose lengths are not multiples of
// four.
Record MakeRecord() {
    Record record;
    record.m_ID = -42;
    record.m_Name = "Main Camera";
    record.m_Values = {1, 2, 3, 0x7FFFFFFF};
    for (uint8_t b : {1, 2, 3, 4, 5}) record.m_Bytes.push_back(b);
    record.m_Inner = {2.5f, "inner", {{-12}, {24}}, true};
    record.m_Children = {{0.5f, "a", {}, false}, {1.5f, "", {{8}}, true}};
    record.m_Tags = {"ab", "c", ""};
    record.m_Owner = {-100};
    record.m_Blob = {9, 8, 7};
    record.m_Scale = 0.25f;
    return record;
}

// Gives the value's bytes as they lie in memory, so T must be trivially copyable and the result
// follows the byte order of the machine.
template <class T>
std::vector<uint8_t> BytesOfValue(const T& value) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

struct StringArray {
    std::vector<std::string> m_Strings;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(m_Strings);
    }
};

struct OneReference {
    Reference m_Target;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(m_Target);
    }
};

// Moves the count and the values in two calls, with the resize between them when reading. The same
// function therefore handles both directions.
struct ByteBlock {
    std::vector<uint8_t> m_Data;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        uint32_t count = static_cast<uint32_t>(m_Data.size());
        // The count goes in by reference. A write passes the current size, while a read replaces
        // it with the stored count, or with zero when that count is refused.
        transfer.TransferByteBlockCount(count, "m_Data");
        // Has to come before data() is taken below, or the values would be read into storage of
        // the old size.
        if constexpr (TransferFunction::IsReading()) m_Data.resize(count);
        transfer.TransferByteBlockValues(count, m_Data.data());
    }
};

}}  // namespace ::ORVEX_FILE_ID


TEST(BinaryTransfer, WriteThenReadGivesTheSameRecord) {
    using namespace ORVEX_FILE_ID;
    Record source = MakeRecord();
    const dynamic_array<uint8_t> bytes = WriteToBytes(source);
    EXPECT_EQ(bytes.size() % 4, 0u);
    Record copy;
    const ReadResult result = ReadFromBytes(copy, bytes);
    EXPECT_FALSE(result.corrupt);
    // The read must stop exactly where the write did. A field skipped or read twice would show
    // here even if the record still compared equal.
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_TRUE(copy == source);
    // Writing the copy again gives the same bytes.
    const dynamic_array<uint8_t> again = WriteToBytes(copy);
    // Fatal on a mismatch, because the memcmp below reads as many bytes from both buffers.
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_EQ(0, std::memcmp(again.data(), bytes.data(), bytes.size()));
}

TEST(BinaryTransfer, StringArrayAlignsAfterEachString) {
    using namespace ORVEX_FILE_ID;
    StringArray data{{"ab", "c"}};
    const dynamic_array<uint8_t> bytes = WriteToBytes(data);
    // Count 2, then length 2 with 'a', 'b' and two zeros, then length 1 with 'c' and three zeros:
    // 4 + 8 + 8 = 20 bytes.
    const std::vector<uint8_t> expected = {2, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 1, 0, 0, 0, 'c', 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
}

TEST(BinaryTransfer, ReferenceInMemoryIsTheInstanceIDAndAZeroWord) {
    using namespace ORVEX_FILE_ID;
    OneReference data{{-1234}};
    const dynamic_array<uint8_t> bytes = WriteToBytes(data);
    std::vector<uint8_t> expected = BytesOfValue(int32_t(-1234));
    expected.insert(expected.end(), 4, 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

    // Read back without file identifiers, only the first word counts.
    const uint8_t stored[8] = {0x10, 0, 0, 0, 0x55, 0x55, 0, 0};
    OneReference read;
    ReadFromBytes(read, BytesOf(stored, sizeof(stored)));
    // The second word holds 0x5555, so a reader that mixed it into the ID would not give 0x10.
    EXPECT_EQ(read.m_Target.instanceID, 0x10);
}

TEST(BinaryTransfer, ReferencesTakeTheFileRangeOnlyWhileRemapping) {
    // Four references to path ID 3 of the file itself, read as the flags and the range change,
    // then two null ones: path ID 0 of the file and of another file.
    const int32_t stored[12] = {0, 3, 0, 3, 0, 3, 0, 3, 0, 0, 1, 0};
    const dynamic_array<uint8_t> bytes = BytesOf(reinterpret_cast<const uint8_t*>(stored), sizeof(stored));
    // The reader is built over bytes, which therefore stays alive and unchanged until the last
    // reference is read.
    MemoryCacheReader reader(bytes);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, bytes.size());
    transfer.SetLocalIDRange(100, 120);
    transfer.SetFlags(TransferFromSerializedFile);
    // Path ID 3 lands at 100 + 2 * 3 = 106. With the range starting at 200, the same stored pair
    // gives 206 further down.
    EXPECT_EQ(transfer.ReadReference(), 106);
    // Without remapping only the first word counts, whatever range was set.
    transfer.SetFlags(0);
    // The first word of the pair is 0, hence the null result. Both words are still consumed,
    // otherwise the next read would start in the middle of a pair.
    EXPECT_EQ(transfer.ReadReference(), 0);
    transfer.SetFlags(TransferFromSerializedFile);
    EXPECT_EQ(transfer.ReadReference(), 106);
    transfer.SetLocalIDRange(200, 220);
    EXPECT_EQ(transfer.ReadReference(), 206);
    // Path ID 0 means null and is not moved into the range, so the result is 0 and not 200. The
    // last pair shows the same for file 1.
    EXPECT_EQ(transfer.ReadReference(), 0);
    EXPECT_EQ(transfer.ReadReference(), 0);
}

TEST(BinaryTransfer, EmptyByteBlockConsumesOnlyItsCount) {
    using namespace ORVEX_FILE_ID;
    ByteBlock empty;
    EXPECT_EQ(WriteToBytes(empty).size(), 4u);
    // Count 0 followed by one stray byte: the read stops right after the count.
    const uint8_t stored[5] = {0, 0, 0, 0, 0xAB};
    ByteBlock read;
    // An end of 4 shows that the stray byte was neither read as data nor skipped as padding.
    EXPECT_EQ(ReadFromBytes(read, BytesOf(stored, sizeof(stored))).end, 4u);

    ByteBlock three{{1, 2, 3}};
    const dynamic_array<uint8_t> bytes = WriteToBytes(three);
    // Three values follow the count and one zero pads them to a multiple of four, making 8 bytes.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), (std::vector<uint8_t>{3, 0, 0, 0, 1, 2, 3, 0}));
}

TEST(BinaryTransfer, ArrayCountBeyondTheBytesLeftIsRefusedBeforeAllocating) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        // A string claiming 4 billion characters.
        {"string", {0xFF, 0xFF, 0xFF, 0xFF, 'x'}},
        // An int array of 3 elements with only 8 bytes behind the count.
        {"ints", {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        OrvexTest::LogCapture log;
        Record record;
        record.m_ID = 5;
        // m_ID is the first field of a record. Its stored 7 differs from the 5 set above, which
        // proves that reading got past it before meeting the bad count.
        std::vector<uint8_t> stored = BytesOfValue(int32_t(7));
        stored.insert(stored.end(), c.bytes.begin(), c.bytes.end());
        // In the string case the bad count directly follows m_ID, as the length of m_Name. The
        // ints case needs four zero bytes at offset 4 first, so that m_Name reads as empty and the
        // bad count falls to m_Values.
        if (std::string(c.what) == "ints") {
            // m_Name is empty, then the bad m_Values count.
            stored.insert(stored.begin() + 4, 4, 0);
        }
        const ReadResult result = ReadFromBytes(record, BytesOf(stored.data(), stored.size()));
        EXPECT_TRUE(result.corrupt) << c.what;
        // Fields read before the damage keep what was stored. The refusal does not undo them.
        EXPECT_EQ(record.m_ID, 7) << c.what;
        EXPECT_TRUE(record.m_Name.empty()) << c.what;
        EXPECT_TRUE(record.m_Values.empty()) << c.what;
        // Fatal when nothing was logged, because the next check indexes the first message.
        ASSERT_FALSE(log.Get().empty()) << c.what;
        EXPECT_NE(log.Get()[0].message.find("is corrupted"), std::string::npos) << c.what;
    }
}

// An alignment after the last byte of a range may step past its end: nothing is left to hold
// an array there.
TEST(BinaryTransfer, ArrayCountAfterAnAlignmentPastTheRangeEndIsRefused) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::LogCapture log;
    const uint8_t stored[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const dynamic_array<uint8_t> bytes = BytesOf(stored, sizeof(stored));
    MemoryCacheReader reader(bytes);
    BinaryReadTransfer transfer;
    // The range covers two of the eight bytes. One byte is read and Align moves the position from
    // 1 to 4, beyond the end at 2, although the buffer itself goes on. The limit must therefore
    // come from the range, and a remainder computed as end minus position must not wrap to a huge
    // size.
    transfer.GetCursor().Init(reader, 0, 2);
    uint8_t first = 0;
    transfer.TransferBasicData(first);
    transfer.Align();
    // One element of one byte is the smallest request that needs data, and even that has to be
    // refused here.
    EXPECT_FALSE(transfer.AcceptArrayCount(1, 1));
    EXPECT_TRUE(transfer.GetCursor().IsCorrupt());
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST(BinaryTransfer, ByteBlockCountBeyondTheBytesLeftComesBackAsZero) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::LogCapture log;
    // In little-endian order the count is 0x7FFFFFFF, over two billion, with four bytes behind it.
    // It comes back as zero, so the resize in ByteBlock allocates nothing.
    const uint8_t stored[8] = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4};
    ByteBlock read;
    const ReadResult result = ReadFromBytes(read, BytesOf(stored, sizeof(stored)));
    EXPECT_TRUE(result.corrupt);
    EXPECT_TRUE(read.m_Data.empty());
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST(BinaryTransfer, PlainArraysReadTheSameWhereverTheyLieInTheBlocks) {
    // The reader's blocks are 256 bytes: an array inside one, one off its element alignment, one
    // crossing into the next block.
    struct Case {
        size_t offset;
        uint32_t count;
    };
    // With offset 200 the 40 floats fill bytes 204 to 363 and cross the block boundary at 256.
    // Offset 1 puts the floats at byte 5 and offset 3 puts one at byte 7, both off a four-byte
    // boundary. The last case has a count and no elements.
    const Case cases[] = {{0, 8}, {1, 8}, {3, 1}, {200, 40}, {0, 0}};
    for (const Case& c : cases) {
        dynamic_array<uint8_t> bytes(kMemSerialization);
        bytes.resize(c.offset + 4 + c.count * sizeof(float), 0);
        std::memcpy(bytes.data() + c.offset, &c.count, 4);
        std::vector<float> expected;
        for (uint32_t i = 0; i < c.count; ++i) {
            expected.push_back(0.5f + float(i));
            std::memcpy(bytes.data() + c.offset + 4 + i * sizeof(float), &expected.back(), sizeof(float));
        }
        MemoryCacheReader reader(bytes);
        BinaryReadTransfer transfer;
        transfer.GetCursor().Init(reader, c.offset, bytes.size() - c.offset);
        // Starts with a stale element, so the case of count 0 also proves that reading replaces
        // the old contents.
        std::vector<float> values = {7.0f};
        transfer.Transfer(values, "values");
        EXPECT_EQ(values, expected) << "offset " << c.offset;
        EXPECT_EQ(transfer.GetCursor().End(), bytes.size()) << "offset " << c.offset;
    }
}

TEST(BinaryTransfer, ComponentListsReadTheSameWhereverTheyLieInTheBlocks) {
    // Blocks of 256 bytes: a list inside one, one crossing into the next, one whose count
    // crosses (its entries then lie whole in the next block), and one whose count claims an
    // entry more than the bytes hold (read as far as it goes, then corrupt).
    struct Case {
        size_t offset;
        uint32_t count;
        uint32_t storedEntries;
    };
    // From offset 230 the entries start at 234, 246 and 258, so the second one straddles byte 256.
    // From 254 the count itself straddles it and the entries start at 258. The last case claims
    // three entries but stores two.
    const Case cases[] = {{0, 3, 3}, {1, 3, 3}, {230, 3, 3}, {254, 3, 3}, {0, 3, 2}};
    for (const Case& c : cases) {
        OrvexTest::LogCapture log;
        dynamic_array<uint8_t> bytes(kMemSerialization);
        bytes.resize(c.offset + 4 + c.storedEntries * 12, 0);
        std::memcpy(bytes.data() + c.offset, &c.count, 4);
        for (uint32_t i = 0; i < c.storedEntries; ++i) {
            // An entry takes 12 bytes: the class ID, then a reference of two words. No flags are
            // set on the transfer, so the first of those words is the instance ID as it stands.
            const int32_t entry[3] = {int32_t(4 + i), int32_t(100 + 2 * i), 0};
            std::memcpy(bytes.data() + c.offset + 4 + i * 12, entry, sizeof(entry));
        }
        MemoryCacheReader reader(bytes);
        BinaryReadTransfer transfer;
        transfer.GetCursor().Init(reader, c.offset, bytes.size() - c.offset);
        GameObject::Container components(kMemSerialization);
        transfer.Transfer(components, "m_Component");
        // The list has the claimed size even when entries are missing. Those beyond the stored
        // bytes must read as zeros, not as leftover memory.
        ASSERT_EQ(components.size(), c.count) << "offset " << c.offset;
        for (uint32_t i = 0; i < c.count; ++i) {
            const bool stored = i < c.storedEntries;
            EXPECT_EQ(components[i].classID, stored ? int(4 + i) : 0) << "offset " << c.offset << " entry " << i;
            EXPECT_EQ(components[i].component.GetInstanceID(), stored ? int(100 + 2 * i) : 0)
                << "offset " << c.offset << " entry " << i;
        }
        EXPECT_EQ(transfer.GetCursor().IsCorrupt(), c.storedEntries < c.count) << "offset " << c.offset;
        // A complete list must leave the log empty, so the check works in both directions.
        EXPECT_EQ(log.Get().empty(), c.storedEntries == c.count) << "offset " << c.offset;
    }
}
