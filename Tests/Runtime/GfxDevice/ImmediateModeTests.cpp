/*
 * Draws through the device's immediate mode and checks the result as packed vertex state, pixels
 * read back, and draw statistics. Vertices gather in a batch between ImmediateBegin and
 * ImmediateEnd and take the colour that was current when they were issued. A batch is drawn at the
 * end, or earlier when it is full, and the tests of long runs pin down where those cuts fall.
 * Other tests cover shapes, an empty begin and end, and screenshots.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/GfxDevice/GLES20/ImmediateModeGLES20.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GeometryTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::TestDevice;

// Adds nothing to the base; TEST_F takes the suite name from the class, so these tests report
// under their own name.
class ImmediateModeTest : public OrvexTest::GeometryDrawTest {};

// Walks round the edge of the square, the order a quad needs; a strip needs the last two corners
// swapped. It sets no colour, so the current one applies.
void Square(GfxDeviceGLES20& device, float x0, float y0, float x1, float y1) {
    device.ImmediateVertex(x0, y0, 0);
    device.ImmediateVertex(x1, y0, 0);
    device.ImmediateVertex(x1, y1, 0);
    device.ImmediateVertex(x0, y1, 0);
}

TEST_F(ImmediateModeTest, ColourIsClampedAndPackedRedFirst) {
    GfxDeviceGLES20& device = TestDevice();
    device.ImmediateColor(1.5f, -0.2f, 0.5f, 1.0f);
    // Red is the lowest byte and alpha the highest. 1.5 clamps to 1 and gives FF, -0.2 clamps to 0
    // and gives 00, 0.5 is 127.5 cut down to 7F, and alpha 1 gives FF.
    EXPECT_EQ(device.GetImmediateMode().GetCurrent().color, 0xFF7F00FFu);
    OrvexTest::LogCapture log;
    // Units run from 0 to 7, so 8 is the first one refused, with a single message.
    device.ImmediateMultiTexCoord(8, 1, 2, 3);
    // ASSERT, because the next line would read past the end of an empty log.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Invalid unit for texcoord");
    device.ImmediateMultiTexCoord(7, 1, 2, 3);
    EXPECT_EQ(device.GetImmediateMode().GetCurrent().texCoords[7][2], 3.0f);
}

// Channels of no number pack as 0, as those below 0 do; infinities clamp to the ends.
TEST_F(ImmediateModeTest, ColourChannelsOfNoNumberPackAsZero) {
    GfxDeviceGLES20& device = TestDevice();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    device.ImmediateColor(nan, inf, -inf, -nan);
    // Green is the one channel at FF, from +inf. A NaN fails every comparison, so a clamp built
    // from plain less and greater tests would let it through to the integer conversion, which is
    // undefined for it.
    EXPECT_EQ(device.GetImmediateMode().GetCurrent().color, 0x0000FF00u);
}

TEST_F(ImmediateModeTest, QuadsAndLinesDraw) {
    GfxDeviceGLES20& device = TestDevice();
    device.ImmediateBegin(kPrimitiveQuads);
    device.ImmediateColor(1, 0, 0, 1);
    Square(device, -1, -1, 0, 0);
    // The colour changes inside one begin and end, so the second square must not recolour the
    // first.
    device.ImmediateColor(0, 0, 1, 1);
    Square(device, 0, 0, 1, 1);
    device.ImmediateEnd();
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 0, 255, 255));
    // Neither square covers this quarter, so it still shows the clear colour.
    EXPECT_TRUE(PixelNear(Probe(0.5f, -0.5f), 0, 0, 0, 255));
    // Each device keeps one quad index buffer for every quads draw.
    if (OrvexTest::IsES3Device()) {
        // The cast is unchecked and relies on IsES3Device having just told which device class is
        // running.
        EXPECT_NE(static_cast<GfxDeviceGLES30&>(device).GetImmediateQuadIndexBuffer(), nullptr);
    } else {
        EXPECT_NE(device.GetImmediateMode().GetQuadElementBuffer(), 0u);
    }

    // A horizontal line through the centre of row 8.
    const float y = (8.5f / 64.0f) * 2.0f - 1.0f;
    device.ImmediateBegin(kPrimitiveLines);
    device.ImmediateColor(0, 1, 0, 1);
    device.ImmediateVertex(-1, y, 0);
    device.ImmediateVertex(1, y, 0);
    device.ImmediateEnd();
    // Column 40 lies right of the middle and rows 8 and 12 lie below it, in the quarter the
    // squares leave black, so the green can come from the line alone.
    EXPECT_TRUE(PixelNear(OrvexTest::ReadPixel(40, 8), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(OrvexTest::ReadPixel(40, 12), 0, 0, 0, 255));

    const GfxDeviceStats::DrawStats& draws = device.GetFrameStats().GetDrawStats();
    // One call for both squares and one for the line. The squares give 4 triangles and 8 vertices;
    // the line adds 2 vertices and counts as 1 in tris.
    EXPECT_EQ(draws.calls, 2);
    EXPECT_EQ(draws.tris, 4 + 1);
    EXPECT_EQ(draws.verts, 10);
    // Immediate drawing leaves no attribute array enabled.
    EXPECT_EQ(GetEnabledVertexInputMask(), 0u);
}

// A full batch holds whole primitives: 2,044 vertices are 511 quads and 2,046 are 682 triangles.
// Filling a batch does not draw it; the next vertex does, and is then the one left in the new
// batch.
TEST_F(ImmediateModeTest, LongRunsSplitAtWholePrimitives) {
    GfxDeviceGLES20& device = TestDevice();
    struct Case {
        int mode;
        int vertices;
        int expectedCalls;
        size_t leftInBatch;
    };
    // Quads: the 2,045th vertex starts a new batch; triangles split at 2,046.
    const Case cases[] = {
        {kPrimitiveQuads, 2044, 0, 2044}, {kPrimitiveQuads, 2045, 1, 1},
        {kPrimitiveTriangles, 2045, 0, 2045}, {kPrimitiveTriangles, 2047, 1, 1},
    };
    for (const Case& c : cases) {
        device.ResetFrameStats();
        device.ImmediateBegin(c.mode);
        // The vertices share one point outside the view, so the cases count batches without
        // painting anything.
        for (int i = 0; i < c.vertices; ++i) device.ImmediateVertex(-2, -2, 0);
        EXPECT_EQ(device.GetFrameStats().GetDrawStats().calls, c.expectedCalls) << c.mode << " " << c.vertices;
        EXPECT_EQ(device.GetImmediateMode().GetVertexCount(), c.leftInBatch) << c.mode << " " << c.vertices;
        device.ImmediateBegin(c.mode);  // drop the rest
    }
}

// A strip long enough to be cut goes on from its last edge in the next piece: the two triangles
// across the cut, here a square over the whole view, are drawn, and the pieces count the
// triangles of the one strip.
TEST_F(ImmediateModeTest, ALongStripGoesOnAcrossTheCutWithoutLosingATriangle) {
    GfxDeviceGLES20& device = TestDevice();
    device.ResetFrameStats();
    device.ImmediateBegin(kPrimitiveTriangleStripDeprecated);
    device.ImmediateColor(1, 1, 0, 1);
    constexpr int kVertices = 2100;
    for (int i = 0; i < 2042; ++i) device.ImmediateVertex(-2, -2, 0);
    // Vertices 2042 to 2045: the square, cut after its first two corners.
    device.ImmediateVertex(-1, -1, 0);
    device.ImmediateVertex(1, -1, 0);
    device.ImmediateVertex(-1, 1, 0);
    // Vertex 2045 is the square's last corner. The 54 after it repeat the same point and add
    // triangles without area.
    for (int i = 2045; i < kVertices; ++i) device.ImmediateVertex(1, 1, 0);
    device.ImmediateEnd();
    const GfxDeviceStats::DrawStats& draws = device.GetFrameStats().GetDrawStats();
    EXPECT_EQ(draws.calls, 2);
    // The first piece has 2,044 vertices and 2,042 triangles. The second repeats the last two
    // vertices before the remaining 56, which gives 56 triangles, and together that is 2,098.
    EXPECT_EQ(draws.tris, kVertices - 2);
    // One probe for each half of the square. Both triangles use vertices from either side of the
    // cut, so a piece that started afresh would leave them black.
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 255, 255, 0, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 255, 255, 0, 255));
}

TEST_F(ImmediateModeTest, ShapesDrawCubesAndDodecahedra) {
    GfxDeviceGLES20& device = TestDevice();
    device.ImmediateColor(0, 1, 1, 1);
    // ImmediateShape needs no begin or end around it. Type 0 is the cube and type 1 the
    // dodecahedron.
    device.ImmediateShape(0.5f, 0.5f, 0.0f, 0.25f, 0);
    device.ImmediateShape(-0.5f, -0.5f, 0.0f, 0.25f, 1);
    const GfxDeviceStats::DrawStats& draws = device.GetFrameStats().GetDrawStats();
    // The cube has 6 faces of 4 vertices, 2 triangles each. The dodecahedron has 12 pentagons of 3
    // triangles each, with 3 vertices to a triangle: 108 vertices and 36 triangles.
    EXPECT_EQ(draws.verts, 24 + 108);
    EXPECT_EQ(draws.tris, 12 + 36);
    EXPECT_TRUE(PixelNear(Probe(0.5f, 0.5f), 0, 255, 255, 255));
    EXPECT_TRUE(PixelNear(Probe(-0.5f, -0.5f), 0, 255, 255, 255));
    EXPECT_TRUE(PixelNear(Probe(0.5f, -0.5f), 0, 0, 0, 255));
    OrvexTest::LogCapture log;
    device.ImmediateShape(0, 0, 0, 1, 2);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Unknown ImmediateShape");
    // Still one call for each of the two known shapes; the refused type draws nothing.
    EXPECT_EQ(draws.calls, 2);
}

TEST_F(ImmediateModeTest, EndRightAfterBeginIssuesNoGLCall) {
    GfxDeviceGLES20& device = TestDevice();
    device.ImmediateBegin(kPrimitiveTriangles);
    // Recording starts after the begin, on an emptied list, so whatever it holds was issued by the
    // end.
    ClearRecordedGLCalls();
    StartGLCallRecording();
    device.ImmediateEnd();
    StopGLCallRecording();
    EXPECT_TRUE(GetRecordedGLCalls().empty());
}

TEST_F(ImmediateModeTest, ScreenshotReadsTheBoundFramebuffer) {
    GfxDeviceGLES20& device = TestDevice();
    device.ImmediateBegin(kPrimitiveTriangleStripDeprecated);
    device.ImmediateColor(1, 1, 0, 1);
    device.ImmediateVertex(-1, -1, 0);
    device.ImmediateVertex(1, -1, 0);
    device.ImmediateVertex(-1, 1, 0);
    device.ImmediateVertex(1, 1, 0);
    device.ImmediateEnd();
    // 4 by 4 pixels of 4 bytes each, red first, with no padding between rows.
    uint8_t pixels[4 * 4 * 4] = {};
    ASSERT_TRUE(device.CaptureScreenshot(10, 20, 4, 4, pixels));
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(PixelNear({pixels[4 * i], pixels[4 * i + 1], pixels[4 * i + 2], pixels[4 * i + 3]}, 255, 255, 0, 255));
}

}}  // namespace ::ORVEX_FILE_ID
