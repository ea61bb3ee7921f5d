/*
 * Checks vertex buffers by drawing coloured squares and probing pixels, by counting recorded GL
 * calls, and by inspecting how streams are packed. Most tests follow one path: AddSquare builds
 * vertices, ColoredSubmission describes them, a DeviceVBO takes them with the indices, and
 * DrawIndexed draws them. Stream modes are set before the vertices are submitted, because they
 * decide whether the data lives in GL buffers, in a system copy or in both. The call recording,
 * the device statistics and gGraphicsCaps are shared state, so tests clear, reset or restore what
 * they use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/BufferedVBO.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES20/GLES2VBO.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GeometryTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::TestDevice;

// Interleaved layout with the colour bytes at offset 12, right after three floats.
// ColoredSubmission depends on that offset and on the stride of 16.
struct ColoredVertex {
    float x, y, z;
    uint8_t r, g, b, a;
};
static_assert(sizeof(ColoredVertex) == 16, "test vertex layout");

// One stream of positions and colours.
VertexSubmission ColoredSubmission(const std::vector<ColoredVertex>& vertices) {
    // The submission points into the caller's vector without copying it, so the vector must
    // outlive the returned value and must not grow while that value is in use.
    VertexSubmission data;
    // A channel is given as stream, byte offset within the vertex, format and dimension.
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 4};
    data.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    data.streams[0].stride = sizeof(ColoredVertex);
    data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
    data.bufferSize = vertices.size() * sizeof(ColoredVertex);
    data.vertexCount = static_cast<uint32_t>(vertices.size());
    return data;
}

// A square from (x0, y0) to (x1, y1) in one colour, as a quad's four corners.
void AddSquare(std::vector<ColoredVertex>& vertices, float x0, float y0, float x1, float y1, uint8_t r, uint8_t g,
               uint8_t b) {
    // The corners run round the edge of the square, so indices 0, 1, 2, 0, 2, 3 split it into two
    // triangles along the diagonal from the first corner to the third.
    vertices.push_back({x0, y0, 0, r, g, b, 255});
    vertices.push_back({x1, y0, 0, r, g, b, 255});
    vertices.push_back({x1, y1, 0, r, g, b, 255});
    vertices.push_back({x0, y1, 0, r, g, b, 255});
}

// Owns a vertex buffer of the device for one test.
class DeviceVBO {
public:
    // The cast holds only on a device whose CreateVBO makes a GLES2VBO, which is why
    // VertexBufferTest skips ES 3.0 devices before a test body can construct one.
    DeviceVBO() : m_VBO(static_cast<GLES2VBO*>(TestDevice().CreateVBO())) {}
    ~DeviceVBO() { TestDevice().DeleteVBO(m_VBO); }
    GLES2VBO* operator->() { return m_VBO; }
    GLES2VBO& operator*() { return *m_VBO; }

private:
    GLES2VBO* m_VBO;
};

// These pin the ES 2.0 buffer (GLES2VBO); the ES 3.0 device makes GLES3VBO.
class VertexBufferTest : public OrvexTest::GeometryDrawTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so neither the base SetUp nor the test body runs.
        if (OrvexTest::IsES3Device()) GTEST_SKIP() << "GLES2VBO internals; GLES3VBO has DeviceGLES30Test";
        GeometryDrawTest::SetUp();
    }
    void TearDown() override {
        // gtest calls TearDown even after a skipped SetUp, so the same condition is repeated to
        // keep the base TearDown paired with a base SetUp that ran.
        if (!OrvexTest::IsES3Device()) GeometryDrawTest::TearDown();
    }
};

TEST(VertexChannelHelpers, ChunkLayoutAndQuadConversion) {
    // A chunk stride is the sum of its channel sizes: 12 bytes of position and 4 of colour make
    // 16.
    EXPECT_EQ(GetChunkStride((1u << kShaderChannelVertex) | (1u << kShaderChannelColor)), 16u);
    // This mask has channels 4 and 5 on top of those in 0x0F below, so the two together account
    // for the 24 bytes between 36 and 60.
    EXPECT_EQ(GetChunkStride(0x3F), 60u);
    EXPECT_EQ(GetChunkStride(0x0F), 36u);
    EXPECT_EQ(GetChunkChannelFormat(2), kChannelFormatColor);
    EXPECT_EQ(GetChunkChannelFormat(3), kChannelFormatFloat);
    EXPECT_EQ(GetChunkChannelDimension(5), 4);
    EXPECT_EQ(GetChunkChannelSize(6), 0);

    const uint16_t quads[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint16_t out[12];
    std::memset(out, 0xEE, sizeof(out));
    // The second argument limits the output in bytes. Each quad a, b, c, d becomes a, b, c, a, c,
    // d, so two quads need 12 indices of 2 bytes, exactly 24.
    FillQuadIndices(out, 24, quads, 2);
    const uint16_t expected[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    EXPECT_EQ(std::memcmp(out, expected, sizeof(out)), 0);
    std::memset(out, 0xEE, sizeof(out));
    // Twelve bytes have room for the first quad only, so the fill pattern must survive from index
    // 6 on.
    FillQuadIndices(out, 12, quads, 2);
    EXPECT_EQ(std::memcmp(out, expected, 12), 0);
    EXPECT_EQ(out[6], 0xEEEE);
}

TEST_F(VertexBufferTest, SystemCopyPacksSelectedStreamsOn16ByteBoundaries) {
    DeviceVBO vbo;
    std::vector<uint8_t> bytes(200);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    VertexSubmission data;
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelTexCoord0] = {2, 4, kChannelFormatFloat, 2};
    // Stream 0 spans bytes 0 to 59 (3 vertices of 20) and stream 2 spans bytes 100 to 135 (3 of
    // 12). Packing closes the gap, so stream 2 must move from offset 100 to 64.
    data.streams[0] = {1u << kShaderChannelVertex, 0, 0, 20, 0};
    data.streams[2] = {1u << kShaderChannelTexCoord0, 100, 0, 12, 0};
    data.buffer = bytes.data();
    data.bufferSize = bytes.size();
    data.vertexCount = 3;
    vbo->SetStreamMode(0, kStreamModeKept);
    vbo->SetStreamMode(2, kStreamModeKept);
    vbo->CopyAllStreamsToSystemMemory(data);

    EXPECT_EQ(vbo->GetPackedStream(0).offset, 0u);
    // Stream 1 has no channels, so it packs to an empty entry and takes no room ahead of stream 2.
    EXPECT_EQ(vbo->GetPackedStream(1).channelMask, 0u);
    EXPECT_EQ(vbo->GetPackedStream(1).stride, 0u);
    EXPECT_EQ(vbo->GetPackedStream(2).offset, 64u);  // 60 rounded up to 16
    // The 36 bytes of stream 2 are rounded up to 48 as well, which ends the data at 112. The
    // allocation adds 16 bytes beyond the data, and these remain even when no stream is copied, as
    // the end of the test shows.
    EXPECT_EQ(vbo->GetDataSize(), 64u + 48u);
    EXPECT_EQ(vbo->GetAllocatedSize(), 64u + 48u + 16u);
    EXPECT_EQ(std::memcmp(vbo->GetSystemCopy() + 64, bytes.data() + 100, 36), 0);

    // Starting from -1 shows that the call writes the stride itself. For a channel the data lacks,
    // it returns null and sets the stride to 0.
    int stride = -1;
    uint8_t* texcoords = static_cast<uint8_t*>(vbo->GetCopyChannelPointer(kShaderChannelTexCoord0, stride));
    EXPECT_EQ(texcoords, vbo->GetSystemCopy() + 64 + 4);
    EXPECT_EQ(stride, 12);
    EXPECT_EQ(vbo->GetCopyChannelPointer(kShaderChannelNormal, stride), nullptr);
    EXPECT_EQ(stride, 0);

    // Only dynamic streams selected: the kept ones are left out.
    vbo->CopyStreamsToSystemMemory(data, false, false, true);
    EXPECT_EQ(vbo->GetDataSize(), 0u);
    EXPECT_EQ(vbo->GetAllocatedSize(), 16u);
}

// Without GL buffer mapping a lock reaches the system copy, which static streams do not have.
TEST_F(VertexBufferTest, WithoutMappingStaticStreamsCannotBeLockedAndKeptOnesLockTheCopy) {
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 1, 1, 255, 0, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    // The capabilities are global, so both flags are saved here and put back before the draw. Both
    // are turned off to force the path without GL mapping.
    const bool mapping = gGraphicsCaps.bufferMapping, rangeMapping = gGraphicsCaps.bufferRangeMapping;
    gGraphicsCaps.bufferMapping = gGraphicsCaps.bufferRangeMapping = false;
    DeviceVBO vbo;
    vbo->SubmitVertices(ColoredSubmission(vertices));
    LockedStream locked;
    // No mode was set for this stream, so it is static: it has no system copy, and without mapping
    // there is nothing a lock could point to.
    EXPECT_FALSE(vbo->LockStream(locked, 0));
    EXPECT_FALSE(vbo->IsStreamLocked(0));
    EXPECT_EQ(vbo->GetSystemCopy(), nullptr);  // static data lives in the GL buffer only
    EXPECT_FALSE(vbo->ReadsOwnerVertices());

    DeviceVBO kept;
    kept->SetStreamMode(0, kStreamModeKept);
    kept->SubmitVertices(ColoredSubmission(vertices));
    kept->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    ASSERT_TRUE(kept->LockStream(locked, 0));
    EXPECT_TRUE(kept->IsStreamLocked(0));
    EXPECT_EQ(locked.data, kept->GetSystemCopy());
    EXPECT_EQ(locked.stride, 16u);
    EXPECT_EQ(locked.vertexCount, 4u);
    // Raising green in all four corners turns red into yellow, which the probe sees only if
    // unlocking sends the changed copy to GL.
    for (uint32_t i = 0; i < 4; ++i) static_cast<ColoredVertex*>(locked.data)[i].g = 255;
    kept->UnlockStream(0);  // re-uploads the copy
    EXPECT_FALSE(kept->IsStreamLocked(0));
    gGraphicsCaps.bufferMapping = mapping;
    gGraphicsCaps.bufferRangeMapping = rangeMapping;
    kept->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(Probe(0.0f, 0.0f), 255, 255, 0, 255));
}

TEST_F(VertexBufferTest, LockedStreamsWriteStraightIntoTheMappedBuffer) {
    ASSERT_TRUE(gGraphicsCaps.bufferRangeMapping);
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 1, 1, 255, 0, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    DeviceVBO vbo;
    vbo->SetStreamMode(0, kStreamModeDynamic);
    // The added vertices repeat the first corner and no index refers to them, so they change the
    // size but not the picture: 80 x 16 = 1,280 bytes.
    vertices.resize(80, vertices[0]);  // above the client-memory limit: three GL buffers
    vbo->SubmitVertices(ColoredSubmission(vertices));
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    LockedStream locked;
    ASSERT_TRUE(vbo->LockStream(locked, 0));
    // With no system copy present, the locked pointer has to come from a mapped GL buffer.
    EXPECT_EQ(vbo->GetSystemCopy(), nullptr);
    ColoredVertex* out = static_cast<ColoredVertex*>(locked.data);
    // The whole stream is written, not just the four corners that change, so the result does not
    // depend on what the mapped memory held before.
    for (uint32_t i = 0; i < locked.vertexCount; ++i) out[i] = vertices[i];
    // Red becomes blue in the four drawn corners, so a blue pixel can only come from what was
    // written under the lock.
    for (int i = 0; i < 4; ++i) out[i].r = 0, out[i].b = 255;
    vbo->UnlockStream(0);
    vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(Probe(0.0f, 0.0f), 0, 0, 255, 255));
}

// Positions in stream 0 (256 x 16 bytes), colours in stream 1 at packed offset 4,096.
TEST_F(VertexBufferTest, ASecondStreamLocksAtItsPackedOffset) {
    ASSERT_TRUE(gGraphicsCaps.bufferRangeMapping);
    std::vector<uint8_t> bytes(256 * 16 + 256 * 4, 0);
    // Four floats per vertex match the 16-byte stride, the fourth being padding. Vertices after
    // the first four stay zero and are not indexed.
    float* positions = reinterpret_cast<float*>(bytes.data());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        positions[4 * i] = corners[i][0];
        positions[4 * i + 1] = corners[i][1];
    }
    VertexSubmission data;
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelColor] = {1, 0, kChannelFormatColor, 4};
    data.streams[0] = {1u << kShaderChannelVertex, 0, 0, 16, 0};
    // The colours start after 256 x 16 = 4,096 bytes of positions. That is already a multiple of
    // 16, so packing adds no gap.
    data.streams[1] = {1u << kShaderChannelColor, 256 * 16, 0, 4, 0};
    data.buffer = bytes.data();
    data.bufferSize = bytes.size();
    data.vertexCount = 256;
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    DeviceVBO vbo;
    // Only the colour stream is made dynamic; the positions stay static, so one buffer holds
    // streams of both modes.
    vbo->SetStreamMode(1, kStreamModeDynamic);
    vbo->SubmitVertices(data);
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    EXPECT_EQ(vbo->GetPackedStream(1).offset, 4096u);
    LockedStream locked;
    ASSERT_TRUE(vbo->LockStream(locked, 1));
    EXPECT_EQ(locked.stride, 4u);
    uint32_t* colors = static_cast<uint32_t*>(locked.data);
    // Stored little-endian as the bytes FF, FF, 00, FF: full red, full green, no blue, opaque. The
    // submitted colours were all zero, so writes that landed at the wrong offset would not give
    // yellow.
    for (uint32_t i = 0; i < locked.vertexCount; ++i) colors[i] = 0xFF00FFFFu;  // yellow
    vbo->UnlockStream(1);
    vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 256);
    EXPECT_TRUE(PixelNear(Probe(0.0f, 0.0f), 255, 255, 0, 255));
}

TEST_F(VertexBufferTest, SmallDynamicDataDrawsFromClientMemoryLargerRotatesThreeBuffers) {
    // 64 vertices of 16 bytes: exactly 1,024 bytes.
    std::vector<ColoredVertex> vertices(64, ColoredVertex{0, 0, 0, 1, 2, 3, 4});
    DeviceVBO small;
    small->SetStreamMode(0, kStreamModeDynamic);
    small->SubmitVertices(ColoredSubmission(vertices));
    // The limit is inclusive: 1,024 bytes still use no GL vertex buffer, while the 1,040 bytes
    // below do.
    EXPECT_FALSE(small->UsesVertexBuffers());
    EXPECT_TRUE(small->ReadsOwnerVertices());
    EXPECT_NE(small->GetSystemCopy(), nullptr);

    vertices.resize(65);  // 1,040 bytes
    DeviceVBO large;
    large->SetStreamMode(0, kStreamModeDynamic);
    ClearRecordedGLCalls();
    StartGLCallRecording();
    large->SubmitVertices(ColoredSubmission(vertices));
    // One call for each buffer of the rotation, so a single submission fills all three with the
    // data.
    EXPECT_EQ(CountRecordedGLCalls("BufferData"), 3u);
    EXPECT_TRUE(large->UsesVertexBuffers());
    // GL never hands out 0 as a buffer name, so a nonzero name shows that the slot has a buffer.
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(large->GetVertexBufferName(slot), 0u);

    // The same size again is re-sent, a larger one re-specified.
    ClearRecordedGLCalls();
    large->SubmitVertices(ColoredSubmission(vertices));
    EXPECT_EQ(CountRecordedGLCalls("BufferSubData"), 3u);
    EXPECT_EQ(CountRecordedGLCalls("BufferData"), 0u);
    vertices.resize(80);
    ClearRecordedGLCalls();
    large->SubmitVertices(ColoredSubmission(vertices));
    EXPECT_EQ(CountRecordedGLCalls("BufferData"), 3u);
    StopGLCallRecording();

    LockedStream locked;
    ASSERT_TRUE(large->LockStream(locked, 0));
    EXPECT_EQ(large->GetCurrentBufferSlot(), 1);
    large->UnlockStream(0);
}

TEST_F(VertexBufferTest, IndexedTrianglesDrawTheirColours) {
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 0, 0, 255, 0, 0);
    AddSquare(vertices, 0, 0, 1, 1, 0, 255, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    DeviceVBO vbo;
    vbo->SubmitVertices(ColoredSubmission(vertices));
    vbo->SubmitIndices({indices.data(), (uint32_t)indices.size(), 1u << kPrimitiveTriangles});
    // After the channels come the first index byte, the index count, the topology, the first
    // vertex and the vertex count. The last two describe the range of vertices the indices use.
    vbo->DrawIndexed(PositionAndColor(), 0, 12, kPrimitiveTriangles, 0, 8);

    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 255, 0, 255));
    // This quadrant lies in neither square, so it must keep the background colour.
    EXPECT_TRUE(PixelNear(Probe(0.5f, -0.5f), 0, 0, 0, 255));
    const GfxDeviceStats::DrawStats& draws = TestDevice().GetFrameStats().GetDrawStats();
    EXPECT_EQ(draws.calls, 1);
    EXPECT_EQ(draws.tris, 4);
    EXPECT_EQ(draws.verts, 8);

    // The second square alone, from its first index byte.
    const float black[4] = {0, 0, 0, 1};
    TestDevice().Clear(kGfxClearAll, black, 1.0f, 0);
    // Byte 12 is index 6 at two bytes each. The six indices from there use vertices 4 to 7, hence
    // first vertex 4 and count 4.
    vbo->DrawIndexed(PositionAndColor(), 12, 6, kPrimitiveTriangles, 4, 4);
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 0, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 255, 0, 255));
}

// A buffer submitted again in another layout draws from the new offsets, not the first ones.
TEST_F(VertexBufferTest, ASubmissionInAnotherLayoutDrawsFromItsOwnOffsets) {
    // Takes the same 16 bytes as ColoredVertex but puts the colour first, so size and stride stay
    // equal between the two submissions and only the channel offsets tell them apart.
    struct ColourFirstVertex {
        uint8_t r, g, b, a;
        float x, y, z;
    };
    static_assert(sizeof(ColourFirstVertex) == 16, "test vertex layout");
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 0, 0, 255, 0, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    DeviceVBO vbo;
    vbo->SubmitVertices(ColoredSubmission(vertices));
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 255, 0, 0, 255));

    std::vector<ColourFirstVertex> swapped;
    // Adding 1 on both axes moves the square from the lower left quadrant to the upper right, and
    // its colour turns green, so a draw that still used the old offsets could not pass both
    // probes.
    for (const ColoredVertex& v : vertices) swapped.push_back({0, 255, 0, 255, v.x + 1, v.y + 1, v.z});
    // The stream, size and vertex count of the old vertices fit the new ones too; just the channel
    // offsets and the data pointer are replaced.
    VertexSubmission data = ColoredSubmission(vertices);
    data.channels[kShaderChannelVertex] = {0, 4, kChannelFormatFloat, 3};
    data.channels[kShaderChannelColor] = {0, 0, kChannelFormatColor, 4};
    data.buffer = reinterpret_cast<const uint8_t*>(swapped.data());
    vbo->SubmitVertices(data);
    const float black[4] = {0, 0, 0, 1};
    TestDevice().Clear(kGfxClearAll, black, 1.0f, 0);
    vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 0, 0, 0, 255));
}

TEST_F(VertexBufferTest, QuadsConvertFromAnIndexCopyAfterTheOwnerFreedItsIndices) {
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 0, 0, 0, 0, 255);
    AddSquare(vertices, 0, 0, 1, 1, 255, 255, 0);
    DeviceVBO vbo;
    vbo->SubmitVertices(ColoredSubmission(vertices));
    {
        // The owner frees its array once a GL index buffer holds it.
        std::vector<uint16_t> indices = {0, 1, 2, 3, 4, 5, 6, 7};
        vbo->SubmitIndices({indices.data(), 8, 1u << kPrimitiveQuads});
        ASSERT_FALSE(vbo->ReadsOwnerIndices());
        // Overwriting the array has the effect of freeing it: a conversion that read it at draw
        // time would find 0xFFFF in each place and not draw the two squares.
        std::fill(indices.begin(), indices.end(), 0xFFFF);
    }
    ClearRecordedGLCalls();
    StartGLCallRecording();
    vbo->DrawIndexed(PositionAndColor(), 0, 8, kPrimitiveQuads, 0, 8);
    StopGLCallRecording();
    bool drewTwelve = false;
    // Two quads convert to 2 x 6 = 12 triangle indices. The arguments looked at are the mode and
    // count of DrawElements, and the last such call decides the flag.
    for (const RecordedGLCall& call : GetRecordedGLCalls())
        if (std::string(call.name) == "DrawElements") drewTwelve = call.args[0] == GL_TRIANGLES && call.args[1] == 12;
    EXPECT_TRUE(drewTwelve);
    EXPECT_EQ(TestDevice().GetFrameStats().GetDrawStats().tris, 4);
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 0, 0, 255, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 255, 255, 0, 255));
}

TEST_F(VertexBufferTest, DrawsOutsideTheSubmittedIndicesAreRefused) {
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 1, 1, 255, 0, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    DeviceVBO vbo;
    vbo->SubmitVertices(ColoredSubmission(vertices));
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    // The three refused draws below must leave three messages in total, no counted draw call and a
    // pixel that is still black.
    OrvexTest::LogCapture log;
    // Byte 6 is index 3, so six indices from there would run to index 9 although only 6 were
    // submitted.
    vbo->DrawIndexed(PositionAndColor(), 6, 6, kPrimitiveTriangles, 0, 4);
    vbo->DrawIndexed(PositionAndColor(), 0, 8, kPrimitiveQuads, 0, 4);  // quads without the quad topology
    // Index 9 is past the four vertices of the buffer, so the draw has to be refused before GL
    // would fetch outside the vertex data.
    const std::vector<uint16_t> pastTheEnd = {0, 1, 9};
    vbo->SubmitIndices({pastTheEnd.data(), 3, 1u << kPrimitiveTriangles});
    vbo->DrawIndexed(PositionAndColor(), 0, 3, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(TestDevice().GetFrameStats().GetDrawStats().calls, 0);
    EXPECT_EQ(log.Get().size(), 3u);
    EXPECT_TRUE(PixelNear(Probe(0.0f, 0.0f), 0, 0, 0, 255));
}

TEST_F(VertexBufferTest, ChannelsTheBufferLacksAreLeftUnbound) {
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 1, 1, 255, 0, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    DeviceVBO vbo;
    vbo->SubmitVertices(ColoredSubmission(vertices));
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    ChannelBindingSet channels = PositionAndColor();
    // Tangent and normal are bound to vertex inputs 7 and 3 although the submitted vertices
    // contain neither.
    channels.Bind(kShaderChannelTangent, 7);
    channels.Bind(kShaderChannelNormal, 3);
    vbo->DrawIndexed(channels, 0, 6, kPrimitiveTriangles, 0, 4);
    const uint32_t enabled = GetEnabledVertexInputMask();
    // Just the two inputs fed by position and colour are enabled; bits 7 and 3 stay clear, because
    // there is no data to point them at.
    EXPECT_EQ(enabled, (1u << 1) | (1u << 2));
    GLint tangentArray = 1;
    // The variable receives the device's limit on vertex attributes. ES 2.0 guarantees at least 8,
    // so input 7 used above exists.
    gGL.GetIntegerv(GL_MAX_VERTEX_ATTRIBS, &tangentArray);
    EXPECT_GT(tangentArray, 5);
}

// Draws of one buffer point its attributes once; another buffer, or a buffer made again under a
// name GL hands out anew, points them again.
TEST_F(VertexBufferTest, AttributePointersAreSetOnlyForChangedChannels) {
    std::vector<ColoredVertex> red, green;
    AddSquare(red, -1, -1, 0, 0, 255, 0, 0);
    AddSquare(green, 0, 0, 1, 1, 0, 255, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    auto submit = [&](GLES2VBO& vbo, const std::vector<ColoredVertex>& vertices) {
        vbo.SubmitVertices(ColoredSubmission(vertices));
        vbo.SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    };
    // Clearing the record first makes the count cover this one draw. Two means that position and
    // colour were both pointed anew, zero that the pointers of the previous draw were reused.
    auto pointersSetBy = [](GLES2VBO& vbo) {
        ClearRecordedGLCalls();
        StartGLCallRecording();
        vbo.DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
        StopGLCallRecording();
        return CountRecordedGLCalls("VertexAttribPointer");
    };
    DeviceVBO first, second;
    submit(*first, red);
    submit(*second, green);
    EXPECT_EQ(pointersSetBy(*first), 2u);
    EXPECT_EQ(pointersSetBy(*first), 0u);
    EXPECT_EQ(pointersSetBy(*second), 2u);
    // The draw from the second buffer replaced the pointers, so coming back to the first one has
    // to set them again even though they were set for it before.
    EXPECT_EQ(pointersSetBy(*first), 2u);
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 255, 0, 255));

    // Deleted names may come back for new buffers: their pointers are set again.
    {
        DeviceVBO replaced;
        submit(*replaced, green);
        EXPECT_EQ(pointersSetBy(*replaced), 2u);
    }
    DeviceVBO again;
    submit(*again, green);
    const float black[4] = {0, 0, 0, 1};
    TestDevice().Clear(kGfxClearAll, black, 1.0f, 0);
    // Offsets and layout equal those of the deleted buffer, and the name may too, so a comparison
    // of these alone would find no change. The count must still be two, or the draw would use
    // pointers made for the deleted buffer.
    EXPECT_EQ(pointersSetBy(*again), 2u);
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 255, 0, 255));

    // A state reset forgets every pointer.
    TestDevice().InvalidateState();
    EXPECT_EQ(pointersSetBy(*again), 2u);
}

// Draw time is counted per batch of draws; a frame's end closes the open batch.
TEST_F(VertexBufferTest, DrawTimeIsCountedPerBatchAndClosedAtTheFrameEnd) {
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 1, 1, 255, 0, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    DeviceVBO vbo;
    vbo->SubmitVertices(ColoredSubmission(vertices));
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    TestDevice().ResetFrameStats();
    // This refers to the device's live statistics, so each read below sees the current values. The
    // time of the first batch is therefore copied before more draws are made.
    const GfxDeviceStats::DrawStats& draws = TestDevice().GetFrameStats().GetDrawStats();
    // One draw short of a full batch: calls are counted at once, but time is added only when the
    // batch is complete.
    for (int i = 0; i < kDrawsPerTimedBatch - 1; ++i) vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(draws.calls, kDrawsPerTimedBatch - 1);
    EXPECT_EQ(draws.drawTime, 0);
    vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    const int64_t firstBatch = draws.drawTime;
    EXPECT_GT(firstBatch, 0);
    // This draw opens a second batch, so the time must not move yet. EndFrame then adds the
    // unfinished batch, without which the last draws of a frame would go untimed.
    vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(draws.drawTime, firstBatch);
    TestDevice().EndFrame();
    EXPECT_GT(draws.drawTime, firstBatch);
    EXPECT_EQ(draws.calls, kDrawsPerTimedBatch + 1);
    // Follows the EndFrame above so that the test leaves a frame begun again.
    TestDevice().BeginFrame();
}

TEST_F(VertexBufferTest, ForgottenNamesReportLostStorageUntilRebuilt) {
    std::vector<ColoredVertex> vertices;
    AddSquare(vertices, -1, -1, 1, 1, 0, 255, 0);
    const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    DeviceVBO vbo;
    // Kept mode leaves a system copy of the vertices, from which RecreateAllResources can fill a
    // new GL buffer.
    vbo->SetStreamMode(0, kStreamModeKept);
    vbo->SubmitVertices(ColoredSubmission(vertices));
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    // Both names are saved before the drop, because the buffer forgets them and the test still has
    // to delete the GL objects.
    const uint32_t oldVertices = vbo->GetVertexBufferName(0);
    const uint32_t oldIndices = vbo->GetIndexBufferName();
    TestDevice().DropAllResourceBuffers();
    EXPECT_TRUE(vbo->IsVertexStorageLost());
    EXPECT_TRUE(vbo->IsIndexStorageLost());
    // Names dropped without deleting them belong to a lost context; here they are still live.
    gGL.DeleteBuffers(1, &oldVertices);
    gGL.DeleteBuffers(1, &oldIndices);
    // The allocation tracking knows these buffers by their GL name with the top two bits set, so
    // the same key is rebuilt here to take them out.
    UnregisterExternalAllocation(reinterpret_cast<const void*>((uintptr_t)(oldVertices | 0xC0000000u)));
    UnregisterExternalAllocation(reinterpret_cast<const void*>((uintptr_t)(oldIndices | 0xC0000000u)));

    TestDevice().RecreateAllResources();
    EXPECT_FALSE(vbo->IsVertexStorageLost());
    // The owner may have freed its indices: they stay lost, and drawing refuses rather than read them.
    EXPECT_TRUE(vbo->IsIndexStorageLost());
    {
        OrvexTest::LogCapture log;
        vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_EQ(log.Get().size(), 1u);
    }
    // Submitting the indices again is what ends their loss. The vertices need no new submission,
    // so the green square drawn next comes from the rebuilt vertex buffer.
    vbo->SubmitIndices({indices.data(), 6, 1u << kPrimitiveTriangles});
    EXPECT_FALSE(vbo->IsIndexStorageLost());
    vbo->DrawIndexed(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(Probe(0.0f, 0.0f), 0, 255, 0, 255));
}

TEST(VertexSubmissionCopy, StreamsBeyondTheVertexBytesAreRefused) {
    std::vector<uint8_t> bytes(40, 7);
    VertexSubmission data;
    data.streams[0] = {1, 8, 0, 16, 0};
    data.buffer = bytes.data();
    data.bufferSize = bytes.size();
    data.vertexCount = 2;
    // 64 bytes would hold all three vertices tried below, so the refusal is about the size of the
    // source and not of the destination.
    std::vector<uint8_t> copy(64, 0);
    CopySubmissionStream(data, copy.data(), 0);  // 8 + 32 fits
    EXPECT_EQ(copy[31], 7);
    // Three vertices need 8 + 3 x 16 = 56 bytes but the source has 40. The stream is refused
    // whole: one message, and not even the first byte is written.
    data.vertexCount = 3;
    // Clears what the first copy wrote, since the check on the first byte would otherwise see the
    // old 7.
    std::fill(copy.begin(), copy.end(), 0);
    OrvexTest::LogCapture log;
    CopySubmissionStream(data, copy.data(), 0);
    EXPECT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(copy[0], 0);
}

}}  // namespace ::ORVEX_FILE_ID
