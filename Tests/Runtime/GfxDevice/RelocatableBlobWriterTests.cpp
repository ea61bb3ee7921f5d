/*
 * Checks how nested blocks are written into one byte buffer with offset pointers between them. A
 * block is pushed, its fields are written at the cursor, a pointer field announces the pointee,
 * and the pointee is pushed as the next block. Once that block is popped, FoldIdentical may drop
 * it in favour of equal bytes written earlier. WriteNode runs this sequence for the folding tests,
 * while the others check null, wide, swapped and aligned pointers and the growth of the output.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/GfxDevice/RelocatableBlobWriter.h"

namespace { namespace ORVEX_FILE_ID {

using Record = RelocatableBlobWriter::PointerRecord;

// Overwrites bytes that a pushed block has already reserved. data() is fetched on each call
// because growing the output can move it.
void WriteInt(dynamic_array<uint8_t>& out, size_t position, int32_t value) {
    std::memcpy(out.data() + position, &value, 4);
}

// One structure {int32 value; offset pointer to int32[2]} and its pointee.
Record WriteNode(RelocatableBlobWriter& writer, dynamic_array<uint8_t>& out, int32_t value, int32_t a, int32_t b) {
    // Room for the value and one pointer: 8 bytes with narrow pointers, 12 with wide ones.
    writer.PushBlock(4 + writer.PointerSize(), nullptr, 8);
    RelocatableBlobWriter::Block& block = writer.TopBlock();
    WriteInt(out, block.start, value);
    // Moves past the value, so that the pointer field lands at offset 4 of the node.
    block.cursor += 4;
    Record record;
    writer.WriteOffsetPointer(true, &record, 4);
    writer.PushBlock(8, nullptr, 4);
    const size_t pointee = writer.TopBlock().start;
    WriteInt(out, pointee, a);
    WriteInt(out, pointee + 4, b);
    // The pointee has to be complete and popped before its bytes are compared with earlier ones.
    writer.PopBlock();
    writer.FoldIdentical(record, 4);
    writer.PopBlock();
    return record;
}

// A null pointer still takes its 4 bytes but announces no pointee, and its record makes
// FoldIdentical leave the output alone.
TEST(RelocatableBlobWriter, NullPointerStoresZeroAndDoesNotFold) {
    dynamic_array<uint8_t> out;
    RelocatableBlobWriter writer(out, 0, 0);
    writer.SetFoldIdentical(true);
    writer.PushBlock(8, nullptr, 4);
    Record record;
    writer.WriteOffsetPointer(false, &record, 4);
    EXPECT_EQ(writer.TopBlock().cursor, 4u);
    EXPECT_FALSE(writer.NeedsNextBlock());
    EXPECT_EQ(record.fieldPosition, RelocatableBlobWriter::kNullMarker);
    writer.FoldIdentical(record, 4);
    EXPECT_EQ(out.size(), 8u);
    for (uint8_t byte : out) EXPECT_EQ(byte, 0);
}

TEST(RelocatableBlobWriter, WideSwappedPointerIsBigEndianEightBytes) {
    dynamic_array<uint8_t> out;
    RelocatableBlobWriter writer(out, TransferSwapBytes, 19);
    ASSERT_TRUE(writer.UsesWidePointers());
    writer.PushBlock(8, nullptr, 4);
    writer.WritePointerValue(0, 0x10, 0);
    const uint8_t expected[8] = {0, 0, 0, 0, 0, 0, 0, 0x10};
    EXPECT_EQ(std::memcmp(out.data(), expected, 8), 0);
}

// The field is at 0 and the output ends at 4, so alignment 16 puts the pointee at 16 and the
// stored offset is 16 - 0.
TEST(RelocatableBlobWriter, NarrowPointerForOtherTargets) {
    dynamic_array<uint8_t> out;
    RelocatableBlobWriter writer(out, 0, 9);
    EXPECT_FALSE(writer.UsesWidePointers());
    writer.PushBlock(4, nullptr, 4);
    writer.WriteOffsetPointer(true, nullptr, 16);
    int32_t value = 0;
    std::memcpy(&value, out.data(), 4);
    EXPECT_EQ(value, 16);  // the pointee starts at the next 16-byte boundary
    EXPECT_TRUE(writer.NeedsNextBlock());
}

TEST(RelocatableBlobWriter, IdenticalPointeeIsFoldedAndReadsBack) {
    dynamic_array<uint8_t> out;
    RelocatableBlobWriter writer(out, 0, kTargetPlatformRunning);
    writer.SetFoldIdentical(true);
    WriteNode(writer, out, 1, 7, 8);
    const size_t sizeAfterFirst = out.size();
    const Record second = WriteNode(writer, out, 2, 7, 8);
    EXPECT_EQ(out.size(), second.outputSize);  // the second pointee was dropped
    EXPECT_LT(out.size(), sizeAfterFirst + 4 + writer.PointerSize() + 8 + 8);

    const uint8_t* base = out.data();
    const size_t firstField = 4;  // block of the first node starts at 0
    const int32_t* firstPointee = static_cast<const int32_t*>(ReadRelocatableOffsetPointer(base + firstField));
    // The second field lies behind the first pointee, so its offset is negative.
    const int32_t* secondPointee = static_cast<const int32_t*>(ReadRelocatableOffsetPointer(base + second.fieldPosition));
    ASSERT_NE(firstPointee, nullptr);
    EXPECT_EQ(secondPointee, firstPointee);  // a backward offset reads back as one
    EXPECT_EQ(secondPointee[0], 7);
    EXPECT_EQ(secondPointee[1], 8);
}

// The pointees differ only in their second int, so comparing the first four bytes would not be
// enough.
TEST(RelocatableBlobWriter, DifferentPointeesAreKept) {
    dynamic_array<uint8_t> out;
    RelocatableBlobWriter writer(out, 0, kTargetPlatformRunning);
    writer.SetFoldIdentical(true);
    WriteNode(writer, out, 1, 7, 8);
    const Record second = WriteNode(writer, out, 2, 7, 9);
    const int32_t* pointee = static_cast<const int32_t*>(ReadRelocatableOffsetPointer(out.data() + second.fieldPosition));
    ASSERT_NE(pointee, nullptr);
    EXPECT_EQ(pointee[1], 9);
    EXPECT_EQ(out.size(), second.pointeePosition + 8);
}

// An exact request gives capacity 10; with doubling, a request for 12 gives 2 * 10 = 20. Only the
// added bytes take the new fill value.
TEST(RelocatableBlobWriter, OutputGrowsByDoubling) {
    dynamic_array<uint8_t> out;
    RelocatableBlobWriter writer(out, 0, 0);
    writer.ResizeOutput(10, 0xAB, false);
    EXPECT_EQ(out.capacity(), 10u);
    writer.ResizeOutput(12, 0xCD, true);
    EXPECT_EQ(out.capacity(), 20u);
    EXPECT_EQ(out[9], 0xAB);
    EXPECT_EQ(out[11], 0xCD);
}

}}  // namespace ::ORVEX_FILE_ID
