// The index routines batches are built with: strips joined by degenerate indices and padded to an
// even count, indices raised by a base vertex, and members moved into place in the chunk.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/GfxDevice/BatchGeometry.h"
#include "Runtime/GfxDevice/VertexData.h"

namespace { namespace ORVEX_FILE_ID {

using Indices = std::vector<uint16_t>;

TEST(BatchIndices, AppendingJoinsStripsAndPadsOddOnes) {
    struct Case {
        const char* what;
        Indices first, second;
        bool strip;
        Indices expected;
    };
    const Case cases[] = {
        {"a second strip", {0, 1, 2}, {4, 5, 6}, true, {0, 1, 2, 2, 4, 4, 5, 6, 6}},
        {"even strips", {0, 1, 2, 3}, {4, 5}, true, {0, 1, 2, 3, 3, 4, 4, 5}},
        {"triangles", {0, 1, 2}, {4, 5, 6}, false, {0, 1, 2, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Indices destination(16, 0xFFFF);
        size_t position = 0;
        AppendBatchIndices(destination.data(), position, c.first.data(), c.first.size(), false);
        AppendBatchIndices(destination.data(), position, c.second.data(), c.second.size(), c.strip);
        ASSERT_EQ(position, c.expected.size());
        EXPECT_EQ(Indices(destination.begin(), destination.begin() + long(position)), c.expected);
    }
}

TEST(BatchIndices, OffsetAppendsRaiseEachIndexFromTheFirstByte) {
    const Indices source = {9, 9, 0, 1, 2};
    struct Case {
        int base;
        bool strip;
        Indices expected;  // after the written index 7
    };
    const Case cases[] = {
        {10, true, {7, 7, 10, 10, 11, 12, 12}},
        {10, false, {7, 10, 11, 12}},
        {0, true, {7, 0, 1, 2, 2}},
        {65535, false, {7, 65535, 0, 1}},  // 16-bit wrap in both halves of a pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        Indices destination(16, 0xFFFF);
        destination[0] = 7;
        const size_t written = AppendBatchIndicesWithOffset(destination.data() + 1, source.data(), 4, 3, c.base, c.strip);
        EXPECT_EQ(Indices(destination.begin(), destination.begin() + long(written) + 1), c.expected);
    }
}

// Two vertices of position and normal moved by a translation with uniform scale 2: positions
// follow the matrix, normals keep unit length, indices gain the base.
TEST(BatchIndices, CopyingAMemberMovesItsVerticesInPlaceAndRaisesItsIndices) {
    const uint32_t mask = kChannelMaskPosition | kChannelMaskNormal;
    float vertices[2][6] = {{1, 0, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 0}};
    Matrix4x4f matrix;
    matrix.SetTRS(Vector3f(5, 0, 0), Quaternionf(), Vector3f(2, 2, 2));
    const uint16_t indices[3] = {0, 1, 1};
    uint16_t destination[3] = {};
    CopyBatchIndices(destination, mask, matrix, reinterpret_cast<uint8_t*>(vertices), 2, indices, 3, 4);
    const float expected[2][6] = {{7, 0, 0, 0, 0, 1}, {5, 2, 0, 1, 0, 0}};
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(vertices[v][i], expected[v][i]) << v << "," << i;
    EXPECT_EQ(destination[0], 4);
    EXPECT_EQ(destination[2], 5);
}


// A member whose vertices already lie in the chunk layout is copied and moved in place; that must
// give exactly the bytes of the channel-by-channel preparation, for every mix of directions.
TEST(BatchIndices, MovingInPlaceGivesThePreparedVertexBytes) {
    constexpr uint32_t kVertices = 6, kFirst = 1, kCount = 4;
    Matrix4x4f matrix;
    matrix.SetTRS(Vector3f(4, -1, 2), Quaternionf(0.0f, 0.6f, 0.0f, 0.8f), Vector3f(3, 3, 3));
    const uint32_t masks[] = {kChannelMaskPosition,
                              kChannelMaskPosition | kChannelMaskNormal,
                              kChannelMaskPosition | kChannelMaskTangent | kChannelMaskTexCoord0,
                              kChannelMaskPosition | kChannelMaskNormal | kChannelMaskTangent,
                              kChannelMaskPosition | kChannelMaskColor | kChannelMaskTexCoord1,
                              kChannelMaskAll};
    for (uint32_t mask : masks) {
        VertexData data;
        data.Resize(kVertices, mask, GetSingleStreamAssignment(), GetVertexFormatTable(kVertexFormatsFull));
        for (uint32_t word = 0; word < data.GetDataSize() / 4; ++word) {
            const float value = float(int(word * 29 % 83) - 41) * 0.125f;
            std::memcpy(data.GetDataPtr() + 4 * word, &value, 4);
        }
        const uint32_t stride = GetChunkStride(mask);
        ASSERT_EQ(stride, data.GetStream(0).stride) << mask;
        std::vector<uint8_t> prepared(kCount * stride), moved(prepared.size());
        PrepareBatchVertices(data, prepared.data(), matrix, kFirst, kCount, mask);
        std::memcpy(moved.data(), data.GetDataPtr() + kFirst * stride, moved.size());
        const uint16_t indices[3] = {1, 2, 3};
        uint16_t raised[3] = {};
        CopyBatchIndices(raised, mask, matrix, moved.data(), kCount, indices, 3, 10);
        EXPECT_EQ(moved, prepared) << "mask " << mask;
        EXPECT_EQ(raised[2], 13);
    }
}
}}  // namespace ::ORVEX_FILE_ID
