/*
 * Checks how vertex channels are laid out in streams, and how that layout survives resizing,
 * format conversion, serialization and transformation. Expected offsets and sizes are worked out
 * by hand from the channel sizes, while the stored-form tests build their bytes with
 * StoredVertexData so that they can also describe layouts VertexData would not produce itself. The
 * last test compares two transform routines byte for byte instead of against fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/GfxDevice/VertexData.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"

namespace { namespace ORVEX_FILE_ID {

const ChannelFormatDim* Full() { return GetVertexFormatTable(kVertexFormatsFull); }

// Writes a layout's records and block as the file form does, with the block as given.
dynamic_array<uint8_t> StoredVertexData(uint32_t channels, uint32_t vertexCount, const ChannelInfo* records,
                                        size_t recordCount, const StreamInfo* streams, size_t streamCount,
                                        uint32_t dataSize) {
    // The order and widths here must match what VertexData reads: channel mask, vertex count,
    // counted 4-byte channel records, counted 12-byte stream records, then the sized data block.
    // Nothing is validated, so callers can pass contradictory values.
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    auto put = [&](std::initializer_list<uint8_t> values) {
        for (uint8_t v : values) bytes.push_back(v);
    };
    // Lowest byte first, so 40 is stored as 28 00 00 00 in hex.
    auto put32 = [&](uint32_t v) { put({uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); };
    put32(channels);
    put32(vertexCount);
    put32(uint32_t(recordCount));
    for (size_t i = 0; i < recordCount; ++i)
        put({records[i].stream, records[i].offset, records[i].format, records[i].dimension});
    put32(uint32_t(streamCount));
    for (size_t i = 0; i < streamCount; ++i) {
        put32(streams[i].channelMask);
        put32(streams[i].offset);
        put({streams[i].stride, streams[i].dividerOp});
        put({uint8_t(streams[i].frequency), uint8_t(streams[i].frequency >> 8)});
    }
    put32(dataSize);
    // Byte i holds i modulo 256, which lets a test recognise a position in the block. The zeros
    // that follow pad the record to a multiple of four and are not counted in dataSize.
    for (uint32_t i = 0; i < dataSize; ++i) bytes.push_back(uint8_t(i));
    while (bytes.size() % 4) bytes.push_back(0);
    return bytes;
}

TEST(VertexDataLayout, ChannelsInterleaveInStreamsAlignedTo16) {
    VertexData data;
    // The sizes in channel order are 12, 12, 4, 8, 8 and 16 bytes, so each offset is the sum of
    // the sizes before it and the total is 60.
    ASSERT_TRUE(data.UpdateStreams(kChannelMaskAll, 1, GetSingleStreamAssignment(), Full()));
    EXPECT_EQ(data.GetStream(0).stride, 60);
    const uint8_t offsets[6] = {0, 12, 24, 28, 36, 44};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(data.GetChannel(c).offset, offsets[c]) << c;
    EXPECT_EQ(data.GetVertexSize(), 60u);

    // Position, normal and tangent share stream 0 (12 + 12 + 16 = 40), the colour and both texture
    // coordinates stream 1 (4 + 8 + 8 = 20). Ten vertices fill 400 bytes, already a multiple of
    // 16, so no gap comes before stream 1. The tangent now follows the normal at 24.
    ASSERT_TRUE(data.UpdateStreams(kChannelMaskAll, 10, GetSplitStreamAssignment(), Full()));
    EXPECT_EQ(data.GetStream(0).stride, 40);
    EXPECT_EQ(data.GetStream(0).offset, 0u);
    EXPECT_EQ(data.GetStream(1).stride, 20);
    EXPECT_EQ(data.GetStream(1).offset, 400u);
    EXPECT_EQ(data.GetDataSize(), 600u);
    EXPECT_EQ(data.GetChannel(kChannelColor).stream, 1);
    EXPECT_EQ(data.GetChannel(kChannelTangent).offset, 24);

    ASSERT_TRUE(data.UpdateStreams(kChannelMaskAll, 1, GetSplitStreamAssignment(), Full()));
    EXPECT_EQ(data.GetStream(1).offset, 48u);  // 40 rounded up

    // The same object still holds the split layout, so this also shows that an empty mask clears
    // the old channels and streams even though the vertex count is 5.
    ASSERT_TRUE(data.UpdateStreams(0, 5, GetSingleStreamAssignment(), Full()));
    EXPECT_EQ(data.GetDataSize(), 0u);
    EXPECT_EQ(data.GetChannelMask(), 0u);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(data.GetChannel(c).dimension, 0) << c;
    for (int s = 0; s < 4; ++s) EXPECT_EQ(data.GetStream(s).channelMask, 0u) << s;
}

TEST(VertexDataLayout, StridePast255BytesIsRefused) {
    // 64 floats take 256 bytes, one more than a byte-sized stride can hold; cut to a byte it would
    // become 0.
    ChannelFormatDim formats[6] = {{kChannelFormatFloat, 64}};
    VertexData data;
    EXPECT_FALSE(data.UpdateStreams(kChannelMaskPosition, 4, GetSingleStreamAssignment(), formats));
    EXPECT_EQ(data.GetChannelMask(), 0u);
    EXPECT_EQ(data.GetDataSize(), 0u);
}

TEST(VertexDataResize, KeepsVerticesAndMovesStreams) {
    VertexData data;
    const uint32_t channels = kChannelMaskPosition | kChannelMaskColor;
    ASSERT_TRUE(data.Resize(3, channels, GetSingleStreamAssignment(), Full()));
    auto positions = data.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    auto colors = data.GetChannelStrideIterator<uint32_t>(kChannelColor);
    for (int v = 0; v < 3; ++v) {
        // Values differ per vertex, so a vertex copied to the wrong place shows up.
        positions.Set(v, Vector3f(float(v), 1, 2));
        colors.Set(v, 0x11223300u + v);
    }
    uint8_t* block = data.GetDataPtr();
    ASSERT_TRUE(data.Resize(5, channels, GetSingleStreamAssignment(), Full()));
    (void)block;
    // Iterators are fetched again after each Resize, because the block's address and the channel's
    // stride or offset may have changed.
    positions = data.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    colors = data.GetChannelStrideIterator<uint32_t>(kChannelColor);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(positions.Get(v), Vector3f(float(v), 1, 2));
        EXPECT_EQ(colors.Get(v), 0x11223300u + v);
    }
    EXPECT_EQ(reinterpret_cast<uintptr_t>(data.GetDataPtr()) % 32, 0u);

    // Same vertex count, different assignment: the stride of 16 splits into 12 for positions and 4
    // for colours, so the existing vertices must be moved channel by channel, not copied as one
    // block.
    ASSERT_TRUE(data.Resize(5, channels, GetSplitStreamAssignment(), Full()));
    EXPECT_EQ(data.GetChannel(kChannelColor).stream, 1);
    EXPECT_EQ(data.GetStream(1).offset, 64u);  // 5 x 12 rounded up
    positions = data.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    colors = data.GetChannelStrideIterator<uint32_t>(kChannelColor);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(positions.Get(v), Vector3f(float(v), 1, 2));
        EXPECT_EQ(colors.Get(v), 0x11223300u + v);
    }
    // Vertex 4 was added by the first growth and never set; it must read as zero after both
    // resizes.
    EXPECT_EQ(colors.Get(4), 0u);
}

TEST(VertexDataCopy, WidensHalfAndByteChannelsAndRefusesNarrowing) {
    struct Case {
        uint16_t half;
        float expected;
    };
    // In order: the smallest subnormal half, 2 to the power -24, which needs its own handling
    // because its exponent bits are zero, then one, minus two and zero.
    const Case cases[] = {{0x0001, std::ldexp(1.0f, -24)}, {0x3C00, 1.0f}, {0xC000, -2.0f}, {0x0000, 0.0f}};
    for (const Case& c : cases) {
        // Channel records read stream, offset, format, dimension. In the stream records the first
        // value is the channel mask and the fourth the stride, here 2 bytes for a half and 4 for a
        // float.
        ChannelInfo from[6] = {{0, 0, kChannelFormatFloat16, 1}};
        ChannelInfo to[6] = {{0, 0, kChannelFormatFloat, 1}};
        StreamInfo fromStreams[4] = {{1, 0, 0, 2, 0}};
        StreamInfo toStreams[4] = {{1, 0, 0, 4, 0}};
        float out = -99.0f;
        VertexData::CopyChannels(1, 1, from, fromStreams, reinterpret_cast<const uint8_t*>(&c.half), to, toStreams,
                                 reinterpret_cast<uint8_t*>(&out));
        EXPECT_FLOAT_EQ(out, c.expected) << std::hex << c.half;
    }
    {
        // Infinity, negative zero and 0.5. Negative zero compares equal to 0.0f, hence the extra
        // signbit check.
        const uint16_t halves[3] = {0x7C00, 0x8000, 0x3800};
        ChannelInfo from[6] = {{0, 0, kChannelFormatFloat16, 3}};
        ChannelInfo to[6] = {{0, 0, kChannelFormatFloat, 4}};
        StreamInfo fromStreams[4] = {{1, 0, 0, 6, 0}};
        StreamInfo toStreams[4] = {{1, 0, 0, 16, 0}};
        float out[4] = {9, 9, 9, 9};
        VertexData::CopyChannels(1, 1, from, fromStreams, reinterpret_cast<const uint8_t*>(halves), to, toStreams,
                                 reinterpret_cast<uint8_t*>(out));
        EXPECT_EQ(out[0], std::numeric_limits<float>::infinity());
        EXPECT_EQ(out[1], 0.0f);
        EXPECT_TRUE(std::signbit(out[1]));
        EXPECT_EQ(out[2], 0.5f);
        EXPECT_EQ(out[3], 0.0f);  // past the source dimension
    }
    {
        // Bytes map from 0..255 to -1..1 as value * 2 / 255 - 1, so 128 gives 256 / 255 - 1, about
        // 0.0039. The fourth source component is dropped because the destination has three.
        const uint8_t bytes[4] = {0, 255, 128, 0};
        // The empty first record leaves the position absent; the normal is channel 1, so its
        // stream mask is 2.
        ChannelInfo from[6] = {{}, {0, 0, kChannelFormatByte, 4}};
        ChannelInfo to[6] = {{}, {0, 0, kChannelFormatFloat, 3}};
        StreamInfo fromStreams[4] = {{2, 0, 0, 4, 0}};
        StreamInfo toStreams[4] = {{2, 0, 0, 12, 0}};
        float out[3] = {};
        VertexData::CopyChannels(1, kChannelMaskNormal, from, fromStreams, bytes, to, toStreams,
                                 reinterpret_cast<uint8_t*>(out));
        EXPECT_FLOAT_EQ(out[0], -1.0f);
        EXPECT_FLOAT_EQ(out[1], 1.0f);
        EXPECT_NEAR(out[2], 0.0039216f, 1e-6f);
    }
    {
        // Float to half is not converted: one message is logged and the destination keeps its 7.
        OrvexTest::LogCapture log;
        const float in[2] = {1, 2};
        uint16_t out[2] = {7, 7};
        ChannelInfo from[6] = {{0, 0, kChannelFormatFloat, 2}};
        ChannelInfo to[6] = {{0, 0, kChannelFormatFloat16, 2}};
        StreamInfo fromStreams[4] = {{1, 0, 0, 8, 0}};
        StreamInfo toStreams[4] = {{1, 0, 0, 4, 0}};
        VertexData::CopyChannels(1, 1, from, fromStreams, reinterpret_cast<const uint8_t*>(in), to, toStreams,
                                 reinterpret_cast<uint8_t*>(out));
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "Unsupported conversion of vertex formats");
        EXPECT_EQ(out[0], 7);
    }
}

TEST(VertexDataTransfer, WritesTheFileFormAndReadsItBack) {
    VertexData data;
    // Position (12) and first texture coordinate (8) give a stride of 20, hence 40 bytes for two
    // vertices. The file form stores six channel records of 4 bytes and four stream records of 12,
    // whether used or not.
    ASSERT_TRUE(data.Resize(2, kChannelMaskPosition | kChannelMaskTexCoord0, GetSingleStreamAssignment(), Full()));
    auto positions = data.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    positions.Set(0, Vector3f(1, 2, 3));
    positions.Set(1, Vector3f(4, 5, 6));
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(data);
    // 8 + (4 + 24) + (4 + 48) + 4 + 40 bytes of data.
    EXPECT_EQ(bytes.size(), 132u);
    TypeTree tree;
    SerializeTest::BuildTree(data, tree);
    // The type tree has to describe exactly the bytes written, since a reader walking the tree
    // relies on it to find the end of the record.
    EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, bytes.data(), bytes.size()));
    EXPECT_STREQ(FindByPath(tree, "m_Streams.Array.data.stride")->m_Type.c_str(), "UInt8");
    EXPECT_STREQ(FindByPath(tree, "m_DataSize")->m_Type.c_str(), "TypelessData");

    VertexData back;
    // A failed read could show up in the log or in GetReadError, so both are checked before the
    // contents are compared.
    OrvexTest::LogCapture log;
    SerializeTest::ReadFromBytes(back, bytes);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(back.GetReadError(), nullptr);
    EXPECT_EQ(back.GetChannelMask(), data.GetChannelMask());
    ASSERT_EQ(back.GetDataSize(), data.GetDataSize());
    EXPECT_EQ(std::memcmp(back.GetDataPtr(), data.GetDataPtr(), data.GetDataSize()), 0);
}

TEST(VertexDataTransfer, RecordsWrittenBeforeStreamsLayOutOneFullStream) {
    // The records are all zero while the mask names channels 0 and 3, so the layout has to come
    // from the mask alone: position at 0, texture coordinate at 12, stride 20. Two vertices make
    // 40 bytes, matching the stored size.
    const ChannelInfo records[6] = {};
    const StreamInfo streams[2] = {};
    const dynamic_array<uint8_t> bytes = StoredVertexData(0x09, 2, records, 6, streams, 2, 40);
    VertexData data;
    SerializeTest::ReadFromBytes(data, bytes);
    ASSERT_EQ(data.GetReadError(), nullptr);
    EXPECT_EQ(data.GetChannelMask(), 0x09u);
    EXPECT_EQ(data.GetStream(0).stride, 20);
    EXPECT_EQ(data.GetChannel(kChannelTexCoord0).offset, 12);
    EXPECT_EQ(data.GetChannel(kChannelTexCoord0).dimension, 2);
    // The last byte still holds its own index, so the block was taken over without a shift.
    EXPECT_EQ(data.GetDataPtr()[39], 39);
}

// Stored layouts that do not describe their bytes are refused, consuming the record.
TEST(VertexDataTransfer, InconsistentStoredLayoutsAreRefused) {
    struct Case {
        const char* what;
        ChannelInfo records[6];
        StreamInfo streams[4];
        uint32_t dataSize;
    };
    // Each case is read with mask 1 and two vertices. A stride of 12 needs 24 bytes, so 100 is a
    // mismatch; 200 floats need 800 bytes per vertex, more than a stride can hold. The two streams
    // claiming channel 0 do add up to 48 bytes, so only the double claim can refuse them. In 0x41,
    // bit 6 lies beyond the six channels.
    const Case cases[] = {
        {"data size does not match", {{0, 0, kChannelFormatFloat, 3}}, {{1, 0, 0, 12, 0}}, 100},
        {"stride overflows", {{0, 0, kChannelFormatFloat, 200}}, {{1, 0, 0, 0, 0}}, 800},
        {"unknown format", {{0, 0, 7, 3}}, {{1, 0, 0, 12, 0}}, 24},
        {"absent channel in a stream", {{0, 0, kChannelFormatFloat, 0}}, {{1, 0, 0, 12, 0}}, 0},
        {"channel in two streams", {{0, 0, kChannelFormatFloat, 3}}, {{1, 0, 0, 12, 0}, {1, 0, 0, 12, 0}}, 48},
        {"unknown channel bits", {{0, 0, kChannelFormatFloat, 3}}, {{0x41, 0, 0, 12, 0}}, 24},
    };
    for (const Case& c : cases) {
        dynamic_array<uint8_t> bytes = StoredVertexData(1, 2, c.records, 6, c.streams, 4, c.dataSize);
        // The four extra bytes stand for the next object in the file. The read must end right
        // before them even when the layout is refused, or everything after it would be read from
        // the wrong place.
        for (uint8_t b : {0xAB, 0, 0, 0}) bytes.push_back(b);  // what follows must still be reached
        VertexData data;
        const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(data, bytes);
        EXPECT_NE(data.GetReadError(), nullptr) << c.what;
        EXPECT_EQ(data.GetChannelMask(), 0u) << c.what;
        EXPECT_EQ(data.GetDataPtr(), nullptr) << c.what;
        EXPECT_EQ(result.end, bytes.size() - 4) << c.what;
    }
}

TEST(VertexTransform, WritesTransformedInterleavedVertices) {
    struct Vertex {
        Vector3f position, normal;
        uint32_t color;
        float uv[2];
        float tangent[4];
    } in = {{1, 2, 3}, {0, 1, 0}, 0xAABBCCDD, {0.25f, 0.5f}, {1, 0, 0, -1}};
    TransformVerticesSource source;
    const uint8_t* base = reinterpret_cast<const uint8_t*>(&in);
    // Offsets follow the struct, which has no second texture coordinate. That channel's pointer is
    // not set, and the output has no room for it: 13 floats, packed in channel order.
    source.pointer[kChannelPosition] = base;
    source.pointer[kChannelNormal] = base + 12;
    source.pointer[kChannelColor] = base + 24;
    source.pointer[kChannelTexCoord0] = base + 28;
    source.pointer[kChannelTangent] = base + 36;
    for (size_t& stride : source.stride) stride = sizeof(Vertex);
    Matrix4x4f matrix;
    matrix.Get(0, 0) = matrix.Get(1, 1) = matrix.Get(2, 2) = 2.0f;  // uniform scale 2
    // The translation affects positions only: x becomes 1 * 2 + 10 = 12, while y and z are just
    // doubled to 4 and 6.
    matrix.Get(0, 3) = 10.0f;
    float out[3 + 3 + 1 + 2 + 4];
    TransformVertices(source, matrix, reinterpret_cast<uint8_t*>(out), 1);
    EXPECT_FLOAT_EQ(out[0], 12.0f);
    EXPECT_FLOAT_EQ(out[1], 4.0f);
    EXPECT_FLOAT_EQ(out[2], 6.0f);
    EXPECT_FLOAT_EQ(out[4], 1.0f);  // the normal keeps unit length
    uint32_t color;
    // The colour travels as raw bits in a float array, so it is copied out bytewise instead of
    // being read as a float.
    std::memcpy(&color, &out[6], 4);
    EXPECT_EQ(color, 0xAABBCCDDu);
    EXPECT_EQ(out[7], 0.25f);
    EXPECT_FLOAT_EQ(out[9], 1.0f);
    // The tangent's fourth component is carried over as it is, neither scaled nor normalised.
    EXPECT_EQ(out[12], -1.0f);
}


// Every channel subset of one interleaved stream and of the split streams, under matrices whose
// first column is longer than, equal to and (nearly) zero length: the vectorised kernels and the
// plain routine write the same bytes and nothing past the vertices.
TEST(VertexTransform, VectorisedAndGenericWriteTheSameBytes) {
    constexpr uint32_t kVertices = 7;
    constexpr size_t kMaxRecord = 60;
    Matrix4x4f scaled, rotated, flat;
    scaled.SetTRS(Vector3f(3, -2, 1), Quaternionf(0.2f, 0.4f, 0.1f, 0.88f), Vector3f(2.5f, 2.5f, 2.5f));
    rotated.SetTRS(Vector3f(0, 1, 0), Quaternionf(0, 0.6f, 0, 0.8f), Vector3f(1, 1, 1));
    // A zero scale leaves normals and tangents without a length to divide by, the case where two
    // implementations most easily differ.
    flat.SetScale(Vector3f(0, 0, 0));
    for (const StreamAssignment* streams : {&GetSingleStreamAssignment(), &GetSplitStreamAssignment()}) {
        VertexData data;
        data.Resize(kVertices, kChannelMaskAll, *streams, Full());
        for (uint32_t word = 0; word < data.GetDataSize() / 4; ++word) {
            // Gives multiples of 1/16 from -3.125 to 3.125, for example word 1: 37 - 50 = -13, so
            // -0.8125. Every word is an ordinary finite float, including those in the colour
            // channel.
            const float value = float(int(word * 37 % 101) - 50) * 0.0625f;
            std::memcpy(data.GetDataPtr() + 4 * word, &value, 4);
        }
        // Counting from 1 to the full mask visits each non-empty combination of the six channels
        // once.
        for (uint32_t mask = 1; mask <= kChannelMaskAll; ++mask) {
            TransformVerticesSource source;
            for (int c = 0; c < kVertexChannelCount; ++c) {
                if ((mask & (1u << c)) == 0) continue;
                const ChannelInfo& info = data.GetChannel(c);
                // The address combines the stream's start in the block with the channel's offset
                // inside a vertex, so the same code serves both assignments.
                source.pointer[c] = data.GetDataPtr() + data.GetStream(info.stream).offset + info.offset;
                source.stride[c] = data.GetStream(info.stream).stride;
            }
            for (const Matrix4x4f* matrix : {&scaled, &rotated, &flat}) {
                // Both buffers start with the same fill and have 16 spare bytes beyond the largest
                // output of 7 * 60. Comparing them whole also catches a write past the vertices
                // made by just one of the routines.
                std::vector<uint8_t> generic(kMaxRecord * kVertices + 16, 0xCD), picked(generic);
                // The final argument forces the plain routine; the call below leaves the choice to
                // TransformVertices.
                TransformVertices(source, *matrix, generic.data(), kVertices, true);
                TransformVertices(source, *matrix, picked.data(), kVertices);
                EXPECT_EQ(generic, picked) << "mask " << mask << " streams " << (streams == &GetSplitStreamAssignment());
            }
        }
    }
}
}}  // namespace ::ORVEX_FILE_ID
