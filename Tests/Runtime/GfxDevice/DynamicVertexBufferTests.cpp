/*
 * Exercises the device's dynamic vertex buffer through its cycle: BorrowChunk lends memory, the
 * caller fills it, ReturnChunk says how much was used, and DrawReturnedChunk draws that much. The
 * buffer belongs to the shared device and keeps its memory between tests, so no test may assume a
 * fresh one. Results are checked through the buffer's own queries, the frame statistics, the log
 * and pixels read back. Tests of client memory, modes and returned counts need the ES 2.0 buffer
 * and skip themselves on an ES 3.0 device.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/GfxDevice/GLES20/DynamicGLES2VBO.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GeometryTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::TestDevice;

constexpr uint32_t kPositionColor = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);

// Has to match the layout the buffer gives kPositionColor: three floats and a packed colour make
// the 16 bytes that GetChunkStride reports. Another member or another order would shift each
// vertex after the first.
struct ChunkVertex {
    float x, y, z;
    uint32_t color;  // red in the lowest byte
};

// The corners go round the square, so the four vertices serve both as one quad and as the
// triangles 0 1 2 and 0 2 3.
void WriteSquare(ChunkVertex* out, float x0, float y0, float x1, float y1, uint32_t color) {
    out[0] = {x0, y0, 0, color};
    out[1] = {x1, y0, 0, color};
    out[2] = {x1, y1, 0, color};
    out[3] = {x0, y1, 0, color};
}

class DynamicVertexBufferTest : public OrvexTest::GeometryDrawTest {
protected:
    DynamicVBO& Buffer() { return TestDevice().GetDynamicVBO(); }
    // The ES 2.0 buffer's client memory and limits; the ES 3.0 buffer has neither.
    DynamicGLES2VBO& ES2Buffer() { return TestDevice().GetDynamicGLES2VBO(); }
};

TEST_F(DynamicVertexBufferTest, ChunkRecordsStrideAndLendsWholeKilobytes) {
    if (OrvexTest::IsES3Device()) GTEST_SKIP() << "the ES 2.0 buffer's client memory";
    DynamicGLES2VBO& vbo = ES2Buffer();
    // On ES 2.0 both getters return the same object, so what is seen here also holds for the tests
    // that use Buffer().
    EXPECT_EQ(&TestDevice().GetDynamicVBO(), &vbo);
    void* vertices = nullptr;
    void* indices = nullptr;
    // Asking for no vertices still succeeds and still yields a vertex pointer.
    ASSERT_TRUE(vbo.BorrowChunk(kPositionColor, 0, 0, kChunkQuads, &vertices, &indices));
    EXPECT_TRUE(vbo.IsChunkLent());
    EXPECT_EQ(vbo.GetChunkStride(), 16u);
    EXPECT_NE(vertices, nullptr);
    EXPECT_EQ(indices, nullptr);  // quads take no indices
    vbo.ReturnChunk(0, 0);
    EXPECT_FALSE(vbo.IsChunkLent());

    // More than the memory holds already (an earlier test may have grown it), so that it grows.
    const uint32_t count = (uint32_t)(vbo.GetClientVertexCapacity() / 60) + 1000;
    // The stride of 60 is the divisor used for count. If the memory held 61,440 bytes, count would
    // be 1024 + 1000 = 2024 and need 121,440 bytes, for which the smallest whole number of
    // kilobytes is 121,856.
    ASSERT_TRUE(vbo.BorrowChunk(0x3F, count, 30, kChunkTriangles, &vertices, &indices));
    EXPECT_EQ(vbo.GetChunkStride(), 60u);
    EXPECT_GE(vbo.GetClientVertexCapacity(), count * 60u);
    EXPECT_EQ(vbo.GetClientVertexCapacity() % 1024, 0u);
    EXPECT_NE(indices, nullptr);
    vbo.ReturnChunk(0, 0);
}

TEST_F(DynamicVertexBufferTest, EmptyChunksDrawNothing) {
    struct Case {
        int mode;
        uint32_t vertices, indices;
        bool empty;
    };
    // Quads need only vertices, so four of them without indices draw. The two indexed triangle
    // modes are empty without indices, however many vertices were written.
    const Case cases[] = {
        {kChunkTriangleStrip, 0, 0, true}, {kChunkQuads, 0, 0, true},     {kChunkQuads, 4, 0, false},
        {kChunkTriangles, 3, 0, true},     {kChunkTriangles, 3, 3, false}, {kChunkIndexedTriangles, 4, 0, true},
    };
    DynamicVBO& vbo = Buffer();
    for (const Case& c : cases) {
        void* vertices = nullptr;
        void* indices = nullptr;
        // The same room is lent in each case; only the counts passed to ReturnChunk decide whether
        // the chunk is empty.
        ASSERT_TRUE(vbo.BorrowChunk(kPositionColor, 8, 8, c.mode, &vertices, &indices));
        std::memset(vertices, 0, 8 * 16);
        // Eight 16-bit indices. The pointer is null for the quad cases.
        if (indices != nullptr) std::memset(indices, 0, 16);
        vbo.ReturnChunk(c.vertices, c.indices);
        // A channel mask of zero marks an empty chunk. Drawing one is allowed and makes no draw
        // call.
        EXPECT_EQ(vbo.GetChunkChannelMask() == 0, c.empty) << "mode " << c.mode;
        TestDevice().ResetFrameStats();
        vbo.DrawReturnedChunk(PositionAndColor());
        EXPECT_EQ(TestDevice().GetFrameStats().GetDrawStats().calls, c.empty ? 0 : 1) << "mode " << c.mode;
    }
}

TEST_F(DynamicVertexBufferTest, QuadAndIndexedChunksDrawTheirPixels) {
    DynamicVBO& vbo = Buffer();
    void* vertices = nullptr;
    void* indices = nullptr;
    ASSERT_TRUE(vbo.BorrowChunk(kPositionColor, 8, 0, kChunkQuads, &vertices, &indices));
    ChunkVertex* v = static_cast<ChunkVertex*>(vertices);
    WriteSquare(v, -1, -1, 0, 0, 0xFF0000FFu);
    WriteSquare(v + 4, 0, 0, 1, 1, 0xFF00FF00u);
    vbo.ReturnChunk(8, 0);
    vbo.DrawReturnedChunk(PositionAndColor());
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(-0.5f, 0.5f), 0, 0, 0, 255));
    if (!OrvexTest::IsES3Device()) {
        EXPECT_NE(ES2Buffer().GetQuadIndexBufferName(), 0u);
    }
    // Two quads count as four triangles. This is read before the loop below adds its own draws.
    EXPECT_EQ(TestDevice().GetFrameStats().GetDrawStats().tris, 4);

    // Mode 6 draws exactly as mode 0.
    for (int mode : {kChunkTriangles, kChunkIndexedTriangles}) {
        const float black[4] = {0, 0, 0, 1};
        // Without the clear, the blue square of the first mode would still be there and the second
        // could pass without drawing.
        TestDevice().Clear(kGfxClearAll, black, 1.0f, 0);
        ASSERT_TRUE(vbo.BorrowChunk(kPositionColor, 4, 6, mode, &vertices, &indices));
        WriteSquare(static_cast<ChunkVertex*>(vertices), -1, 0, 0, 1, 0xFFFF0000u);
        const uint16_t triangles[6] = {0, 1, 2, 0, 2, 3};
        std::memcpy(indices, triangles, sizeof(triangles));
        vbo.ReturnChunk(4, 6);
        vbo.DrawReturnedChunk(PositionAndColor());
        EXPECT_TRUE(PixelNear(Probe(-0.5f, 0.5f), 0, 0, 255, 255)) << "mode " << mode;
        EXPECT_TRUE(PixelNear(Probe(0.5f, -0.5f), 0, 0, 0, 255)) << "mode " << mode;
    }
}

TEST_F(DynamicVertexBufferTest, ChunksBeyondTheirLimitsAreRefused) {
    if (OrvexTest::IsES3Device()) GTEST_SKIP() << "the ES 2.0 buffer's limits on modes and returned counts";
    DynamicGLES2VBO& vbo = ES2Buffer();
    void* vertices = nullptr;
    void* indices = nullptr;
    OrvexTest::LogCapture log;
    // Three things are refused here, each with one log message: too many quad vertices, an unknown
    // mode, and more indices returned than lent. A refused borrow lends nothing, so the next one
    // may follow at once.
    EXPECT_FALSE(vbo.BorrowChunk(kPositionColor, DynamicVBO::kMaxQuadVertices + 4, 0, kChunkQuads, &vertices,
                                 &indices));
    EXPECT_EQ(vertices, nullptr);
    EXPECT_FALSE(vbo.BorrowChunk(kPositionColor, 4, 0, 9, &vertices, &indices));
    ASSERT_TRUE(vbo.BorrowChunk(kPositionColor, 4, 6, kChunkTriangles, &vertices, &indices));
    std::memset(vertices, 0, 64);
    // Only 6 indices were lent. The whole chunk is dropped and not cut down to what fits, so the
    // draw below does nothing.
    vbo.ReturnChunk(4, 7000);  // more indices than lent
    EXPECT_EQ(vbo.GetChunkChannelMask(), 0u);
    vbo.DrawReturnedChunk(PositionAndColor());
    EXPECT_EQ(TestDevice().GetFrameStats().GetDrawStats().calls, 0);
    EXPECT_EQ(log.Get().size(), 3u);
}

// Quads are drawn through 16-bit indices, so a quad chunk holds at most 16,380 quads on either
// device: the largest draws its last quad where it was written, and a larger one is refused. The
// ES 3.0 device lent any size, and quads past the indices' reach were drawn from the first
// vertices again: the last ones vanished and the first were drawn twice.
TEST_F(DynamicVertexBufferTest, AQuadChunkHoldsWhatSixteenBitIndicesReach) {
    DynamicVBO& vbo = Buffer();
    void* vertices = nullptr;
    void* indices = nullptr;
    ASSERT_TRUE(vbo.BorrowChunk(kPositionColor, DynamicVBO::kMaxQuadVertices, 0, kChunkQuads, &vertices, &indices));
    ChunkVertex* v = static_cast<ChunkVertex*>(vertices);
    // Parks all quads outside the visible range of -1 to 1. Only the first and the last are then
    // moved into view, so each probe can be coloured by one quad alone.
    for (uint32_t q = 0; q < DynamicVBO::kMaxQuadVertices / 4; ++q) WriteSquare(v + 4 * q, 2, 2, 3, 3, 0xFF0000FFu);
    WriteSquare(v, -1, -1, 0, 0, 0xFF00FF00u);
    // The last quad uses vertices 65516 to 65519, still within the 65535 that a 16-bit index can
    // reach.
    WriteSquare(v + DynamicVBO::kMaxQuadVertices - 4, 0, 0, 1, 1, 0xFFFF0000u);
    vbo.ReturnChunk(DynamicVBO::kMaxQuadVertices, 0);
    vbo.DrawReturnedChunk(PositionAndColor());
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 0, 255, 255));

    OrvexTest::LogCapture log;
    // One quad over the limit, the first whole quad past 65536 vertices, and a count far beyond
    // both.
    for (uint32_t count : {DynamicVBO::kMaxQuadVertices + 4, 65540u, 400000u}) {
        vertices = indices = nullptr;
        EXPECT_FALSE(vbo.BorrowChunk(kPositionColor, count, 0, kChunkQuads, &vertices, &indices)) << count;
        EXPECT_EQ(vertices, nullptr) << count;
        EXPECT_FALSE(vbo.IsChunkLent()) << count;
    }
    ASSERT_EQ(log.Get().size(), 3u);
    EXPECT_EQ(log.Get()[0].message, "A quad chunk holds at most 65520 vertices (65524 asked)");
}

TEST_F(DynamicVertexBufferTest, StreamingSpaceIsClientMemory) {
    if (OrvexTest::IsES3Device()) GTEST_SKIP() << "streaming space exists on the ES 2.0 buffer only";
    DynamicGLES2VBO& vbo = ES2Buffer();
    void* space = vbo.GetStreamingSpace(GL_ARRAY_BUFFER, 100000, false);
    EXPECT_EQ(space, vbo.GetClientVertexMemory());
    EXPECT_GE(vbo.GetClientVertexCapacity(), 100000u);
    EXPECT_NE(vbo.GetStreamingSpace(GL_ELEMENT_ARRAY_BUFFER, 10, false), nullptr);
    // A target that is neither vertices nor indices gets null.
    EXPECT_EQ(vbo.GetStreamingSpace(GL_TEXTURE_2D, 10, false), nullptr);
    EXPECT_EQ(vbo.FinishStreamingSpace(100000, false), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
