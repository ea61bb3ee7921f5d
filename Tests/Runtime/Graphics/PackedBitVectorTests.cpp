/*
 * Packs small known arrays into the float, int and quaternion vectors and checks the chosen bit
 * size, the raw bytes and what unpacking gives back. Floats and quaternions return within a
 * tolerance because they are quantised, while integers return exactly. The last test writes
 * vectors through serialization, compares the bytes with their type tree, then alters the stored
 * bit size to see the result reported as invalid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Runtime/Graphics/PackedBitVector.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"

namespace { namespace ORVEX_FILE_ID {

// Reads everything as chunks of one float, 4 bytes apart, from item 0; a chunk count of -1 means
// all the rest.
std::vector<float> Unpacked(const PackedFloatVector& vector) {
    std::vector<float> out(vector.GetNumItems());
    EXPECT_TRUE(vector.UnpackFloats(out.data(), 1, 4, 0, -1));
    return out;
}

TEST(PackedFloatVector, QuantisesOverTheRange) {
    const float values[3] = {0.0f, 0.5f, 1.0f};
    PackedFloatVector vector;
    // Two bits give codes 0 to 3 over the range, lowest bits first. The middle value scales to 1.5
    // and is stored as 1, so it reads back as 1/3.
    vector.PackFloats(values, 1, 4, 3, 2, false);
    EXPECT_EQ(vector.GetBitSize(), 2);
    ASSERT_EQ(vector.GetData().size(), 1u);
    EXPECT_EQ(vector.GetData()[0], 0x34);  // 0, 1, 3 two bits each
    const std::vector<float> back = Unpacked(vector);
    EXPECT_FLOAT_EQ(back[0], 0.0f);
    EXPECT_NEAR(back[1], 0.3333f, 1e-4f);
    EXPECT_FLOAT_EQ(back[2], 1.0f);

    // Equal values have a range of zero and must still come back exactly.
    const float equal[2] = {7.5f, 7.5f};
    vector.PackFloats(equal, 1, 4, 2, 8, false);
    EXPECT_EQ(Unpacked(vector), (std::vector<float>{7.5f, 7.5f}));
}

TEST(PackedFloatVector, AdjustedSizeFollowsTheRangeWithinOneTo32Bits) {
    std::vector<float> values = {0.0f, 4.0f};
    PackedFloatVector vector;
    // The size shifts by the base-2 logarithm of the range: 4 adds two bits to the 10 asked for,
    // and 0.25 takes two away. The extreme ranges further down would go far outside and stop at 1
    // and 32.
    vector.PackFloats(values.data(), 1, 4, 2, 10, true);
    EXPECT_EQ(vector.GetBitSize(), 12);
    values = {0.0f, 0.25f};
    vector.PackFloats(values.data(), 1, 4, 2, 10, true);
    EXPECT_EQ(vector.GetBitSize(), 8);
    values = {0.0f, 1e-30f};
    vector.PackFloats(values.data(), 1, 4, 2, 10, true);
    EXPECT_EQ(vector.GetBitSize(), 1);
    values = {0.0f, 1e30f};
    vector.PackFloats(values.data(), 1, 4, 2, 10, true);
    EXPECT_EQ(vector.GetBitSize(), 32);
    EXPECT_FLOAT_EQ(Unpacked(vector)[1], 1e30f);
}

TEST(PackedFloatVector, UnpacksStridedChunksAndRefusesRangesPastTheEnd) {
    const float values[6] = {1, 2, 3, 4, 5, 6};
    PackedFloatVector vector;
    vector.PackFloats(values, 2, 8, 3, 16, false);
    float out[3][3] = {};
    // Starting at item 2, two chunks of two floats fill the first two columns with 3, 4 and 5, 6;
    // the 12-byte stride leaves the third column untouched.
    ASSERT_TRUE(vector.UnpackFloats(&out[0][0], 2, 12, 2, 2));
    EXPECT_NEAR(out[0][0], 3, 1e-3f);
    EXPECT_NEAR(out[1][1], 6, 1e-3f);
    EXPECT_EQ(out[0][2], 0.0f);
    // Three chunks from item 2 would need items up to 8, but there are 6. A start of 7 is refused
    // even with an open count.
    EXPECT_FALSE(vector.UnpackFloats(&out[0][0], 2, 12, 2, 3));
    EXPECT_FALSE(vector.UnpackFloats(&out[0][0], 2, 12, 7, -1));
}

TEST(PackedIntVector, SizesItselfToTheLargestValue) {
    const uint32_t values[3] = {0, 5, 2};
    PackedIntVector vector;
    // The largest value, 5, needs 3 bits, so three items take 9 bits and two bytes. The 2
    // straddles the byte boundary, leaving its zero top bit in the second byte.
    vector.PackInts(values, 3);
    EXPECT_EQ(vector.GetBitSize(), 3);
    EXPECT_EQ(std::vector<uint8_t>(vector.GetData().begin(), vector.GetData().end()), (std::vector<uint8_t>{0xA8, 0x00}));
    uint32_t back[3];
    vector.UnpackInts(back);
    EXPECT_EQ(back[1], 5u);
    EXPECT_EQ(back[2], 2u);

    // Zeros need no bits and no data, yet the item count remains, so unpacking must overwrite the
    // nines with zeros.
    const uint16_t zeros[4] = {};
    vector.PackInts(zeros, 4);
    EXPECT_EQ(vector.GetBitSize(), 0);
    EXPECT_TRUE(vector.GetData().empty());
    uint16_t zeroBack[4] = {9, 9, 9, 9};
    vector.UnpackInts(zeroBack);
    EXPECT_EQ(zeroBack[3], 0);

    // The full width is an edge case, as shifting a 32-bit value by 32 is undefined in C++.
    const uint32_t largest[2] = {0xFFFFFFFFu, 1};
    vector.PackInts(largest, 2);
    EXPECT_EQ(vector.GetBitSize(), 32);
    vector.UnpackInts(back);
    EXPECT_EQ(back[0], 0xFFFFFFFFu);
}

TEST(PackedQuatVector, StoresTheLargestComponentImplicitly) {
    // Both quaternions have unit length; the second has four equal magnitudes with mixed signs, so
    // no component is clearly the largest.
    const float quaternions[8] = {0, 0, 0, 1, 0.5f, -0.5f, 0.5f, -0.5f};
    PackedQuatVector vector;
    vector.PackQuats(quaternions, 2);
    ASSERT_EQ(vector.GetData().size(), 8u);
    EXPECT_EQ(vector.GetData()[0] & 7, 3);  // index 3, positive
    float back[8];
    ASSERT_TRUE(vector.UnpackQuats(back));
    EXPECT_NEAR(back[0], 0.0f, 3e-3f);
    EXPECT_NEAR(back[3], 1.0f, 1e-5f);
    for (int i = 4; i < 8; ++i) EXPECT_NEAR(back[i], quaternions[i], 6e-3f) << i;
}

TEST(PackedVectors, TypeTreeDescribesTheBytes) {
    const float values[5] = {1, 2, 3, 4, 5};
    PackedFloatVector floats;
    floats.PackFloats(values, 1, 4, 5, 7, false);
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(floats);
    TypeTree tree;
    SerializeTest::BuildTree(floats, tree);
    EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, bytes.data(), bytes.size()));
    // Five items of 7 bits make 35 bits, so 5 bytes padded to 8. The last 4 are the one-byte bit
    // size and its padding.
    EXPECT_EQ(bytes.size(), 4u + 4 + 4 + 4 + 8 + 4);

    PackedIntVector ints;
    const uint32_t small[3] = {1, 2, 3};
    ints.PackInts(small, 3);
    bytes = SerializeTest::WriteToBytes(ints);
    SerializeTest::BuildTree(ints, tree);
    EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, bytes.data(), bytes.size()));

    PackedIntVector back;
    SerializeTest::ReadFromBytes(back, bytes);
    EXPECT_TRUE(back.IsValid());
    EXPECT_EQ(back.GetNumItems(), 3u);
    // A size above 32 bits, or fewer bytes than the items need, is not a valid vector.
    bytes[bytes.size() - 4] = 33;
    SerializeTest::ReadFromBytes(back, bytes);
    EXPECT_FALSE(back.IsValid());
    // 20 bits is an allowed size, but three items would then need 60 bits, or 8 bytes, and only
    // one byte was stored for them at 2 bits each.
    bytes[bytes.size() - 4] = 20;
    SerializeTest::ReadFromBytes(back, bytes);
    EXPECT_FALSE(back.IsValid());
}

}}  // namespace ::ORVEX_FILE_ID
