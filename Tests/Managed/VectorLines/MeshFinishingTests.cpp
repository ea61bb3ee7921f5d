// Mesh finishing: the index layouts of every kind, bridged and closed strips, the seams of hidden
// stretches, end caps and the texture stretched along the line.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/VectorLines/CapStyle.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;
using VectorLines::CapPlacement;
using VectorLines::JoinStyle;

// Each test builds a small line, sets one finishing option, renders, and compares exact indices,
// vertices, colours or texture coordinates. A quad has four vertices, start pair then end pair,
// and six indices in the pattern 0 2 1 2 3 1. Bridges add indices but no vertices, while caps take
// eight vertices behind the body's. Options are plain fields on the line that take effect at the
// next render, so several tests render twice to see that an earlier layout is replaced. Cap styles
// sit in a static map, and a line names its style by key.
class MeshFinishingTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        MakeMainCamera(Vector3(0, 0, -10));
    }
    static std::vector<int32_t> Triangles(const ScriptRef<Polyline>& line) {
        const auto triangles = line->mesh->get_triangles();
        std::vector<int32_t> out;
        for (int32_t i = 0; i < triangles->GetLength(); ++i) out.push_back((*triangles)[i]);
        return out;
    }
    static void UseCaps(const ScriptRef<Polyline>& line, CapPlacement placement, float startRatio, float endRatio) {
        // The map is shared by all lines, so it is created only when there is none yet. The entry
        // is set rather than added because a test may call this again under the same key, as the
        // one that loops over two kinds does.
        if (!Polyline::capStyles) Polyline::capStyles = New<Polyline::CapStyleMap>();
        Polyline::capStyles->set_Item("round"_s, New<VectorLines::CapStyle>(startRatio, endRatio));
        line->capStyleKey = "round"_s;
        line->capPlacement = placement;
    }
};

TEST_F(MeshFinishingTest, AnOpenBridgedStripJoinsItsSegmentsWithBridgeQuads) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 5)}, LineKind::Strip, {1});
    line->joinStyle = JoinStyle::Bridge;
    line->RenderFlat();
    // Three points give two segments and one bridge: 2 * 6 + 6 = 18 indices. The bridges follow
    // all segment quads, and this one, 2 4 3 4 5 3, spans the end pair 2, 3 of the first segment
    // and the start pair 4, 5 of the second.
    EXPECT_EQ(line->indexCount, 18);
    EXPECT_EQ(Triangles(line), (std::vector<int32_t>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5, 2, 4, 3, 4, 5, 3}));
}

TEST_F(MeshFinishingTest, AClosedBridgedStripJoinsItsEndsAndOpeningItRebuildsTheIndices) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(10, 10), Vector2(0, 0)}, LineKind::Strip, {1});
    line->joinStyle = JoinStyle::Bridge;
    line->RenderFlat();
    // The last point equals the first, so the strip is closed: three segments, two inner bridges
    // and a closing one make 18 + 12 + 6 = 36 indices. The closing bridge comes last and joins the
    // final end pair 10, 11 to the first start pair 0, 1.
    EXPECT_EQ(line->indexCount, 36);
    const std::vector<int32_t> closed = Triangles(line);
    ASSERT_EQ(closed.size(), 36u);
    EXPECT_EQ(std::vector<int32_t>(closed.end() - 6, closed.end()), (std::vector<int32_t>{10, 0, 11, 0, 1, 11}));
    (*line->flatPoints)[3] = Vector2(0, 10);
    // Moving the last point opens the strip although neither the point count nor the join style
    // changed. The render has to compare the end points anew and drop the closing bridge, which
    // leaves 36 - 6 = 30 indices.
    line->RenderFlat();
    EXPECT_EQ(line->indexCount, 30);
    EXPECT_EQ(Triangles(line).size(), 30u);
}

TEST_F(MeshFinishingTest, SeparateSegmentsAndDotsHaveOneQuadEach) {
    ScriptRef<Polyline> segments = FlatLine({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), Vector2(3, 0)}, LineKind::Segments, {1});
    // Separate segments take the points in pairs, so four points make two quads and 12 indices.
    // Dots take a quad for each point, so three points make 18. No render is called here: the
    // indices are in place once the line is built.
    EXPECT_EQ(segments->indexCount, 12);
    EXPECT_EQ(Triangles(segments), (std::vector<int32_t>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5}));
    ScriptRef<Polyline> dots = FlatLine({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0)}, LineKind::Dots, {1});
    EXPECT_EQ(dots->indexCount, 18);
    EXPECT_EQ(Triangles(dots).size(), 18u);
}

TEST_F(MeshFinishingTest, HiddenStretchesOfABridgedStripCollapseTheBridgesAtTheirEdges) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 0), Vector2(30, 0), Vector2(40, 0)}, LineKind::Strip, {1});
    line->joinStyle = JoinStyle::Bridge;
    // Of the four segments only 1 and 2 stay visible, from point 1 to point 3, which are vertices
    // 4 to 11. Both triangles of the first bridge, 2 4 3 and 4 5 3, contain vertices 3 and 4, so
    // putting 3 onto 4 gives them no area. Vertices 11 and 12 do the same for the last bridge.
    line->hideBefore = 1;
    line->hideFrom = 3;
    line->RenderFlat();
    // The bridge from segment 0 to 1 ends where segment 1 starts; the one after segment 2 starts where it ends.
    EXPECT_EQ(Vertex(line, 3).x, Vertex(line, 4).x);
    EXPECT_EQ(Vertex(line, 3).y, Vertex(line, 4).y);
    EXPECT_EQ(Vertex(line, 12).x, Vertex(line, 11).x);
    EXPECT_EQ(Vertex(line, 12).y, Vertex(line, 11).y);
    EXPECT_EQ(Vertex(line, 0).x, 0);
    // Vertex 14 ends the hidden segment 3 and would stand at x 40 if it were drawn.
    EXPECT_EQ(Vertex(line, 14).x, 0);
}

TEST_F(MeshFinishingTest, CapsExtendTheEndsByTheirRatiosOfTheFullWidth) {
    ScriptRef<Polyline> line = FlatLine({Vector2(10, 10), Vector2(30, 10)}, LineKind::Strip, {2}, Color(1, 0, 0, 1));
    UseCaps(line, CapPlacement::BothEnds, 0.5f, 1);
    line->RenderFlat();
    // The caps' vertices begin right after the body's: v to v + 3 for the start cap, v + 4 to v +
    // 7 for the end cap. The width of 2 reaches to either side, from y 8 to y 12, so the full
    // width is 4. The start cap is 0.5 * 4 = 2 long and begins at x 8, and the end cap is 1 * 4 =
    // 4 long and ends at x 34.
    const int32_t v = line->bodyVertexCount;
    const auto expect = [&](int32_t index, float x, float y) {
        EXPECT_NEAR(Vertex(line, index).x, x, 1e-4) << index;
        EXPECT_NEAR(Vertex(line, index).y, y, 1e-4) << index;
    };
    expect(v + 0, 8, 12);
    expect(v + 1, 8, 8);
    expect(v + 2, 10, 12);
    expect(v + 3, 10, 8);
    expect(v + 4, 30, 12);
    expect(v + 5, 30, 8);
    expect(v + 6, 34, 12);
    expect(v + 7, 34, 8);
    // One body quad and two cap quads make 3 * 6 = 18 indices.
    EXPECT_EQ(Triangles(line).size(), 18u);
    // Without caps the cap quads leave the index list again.
    line->capPlacement = CapPlacement::NoCaps;
    line->RenderFlat();
    EXPECT_EQ(Triangles(line).size(), 6u);
}

TEST_F(MeshFinishingTest, CapsOfALineInSpaceExtendItOnTheScreenAtItsDepth) {
    ScriptRef<Polyline> line = SpaceLine({Vector3(-2, 0, 0), Vector3(2, 0, 0)}, LineKind::Strip, {2});
    UseCaps(line, CapPlacement::BothEnds, 1, 0.5f);
    line->RenderInSpace();
    const int32_t v = line->bodyVertexCount;
    const Vector3 start = mainCamera->WorldToScreenPoint(Vector3(-2, 0, 0));
    const Vector3 end = mainCamera->WorldToScreenPoint(Vector3(2, 0, 0));
    const Vector3 startOuter = mainCamera->WorldToScreenPoint(Vertex(line, v));
    const Vector3 endOuter = mainCamera->WorldToScreenPoint(Vertex(line, v + 7));
    // Lengths are measured in screen pixels even for a line in space. The full width is 4, so a
    // ratio of 1 puts the start cap's outer edge 4 pixels before the start, and a ratio of 0.5
    // puts the end cap's 2 pixels past the end. Vertex v is the upper outer corner and v + 7 the
    // lower one.
    EXPECT_NEAR(startOuter.x, start.x - 4, 1e-3);
    EXPECT_NEAR(startOuter.y, start.y + 2, 1e-3);
    EXPECT_NEAR(endOuter.x, end.x + 2, 1e-3);
    EXPECT_NEAR(endOuter.y, end.y - 2, 1e-3);
    EXPECT_NEAR(Vertex(line, v).z, 0, 1e-4);
}

TEST_F(MeshFinishingTest, WithTheEndHiddenAtTheCountTheEndCapContinuesTheLastSegmentInItsColour) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, LineKind::Strip, {1});
    UseCaps(line, CapPlacement::EndOnly, 0, 1);
    line->hideBefore = 1;
    // Only segment 1 is painted, and it is also the only one left visible. The end cap must take
    // its blue from there, start at the segment's end at x 20 and reach one full width of 2
    // further, to x 22.
    line->Paint(Color(0, 0, 1, 1), 1, 1);
    line->RenderFlat();
    const int32_t v = line->bodyVertexCount;
    EXPECT_EQ(Vertex(line, v + 4).x, 20);
    EXPECT_EQ(Vertex(line, v + 6).x, 22);
    EXPECT_EQ((*line->meshColors)[v + 4].r, 0);
    EXPECT_EQ((*line->meshColors)[v + 7].b, 1);
}

// Strips and separate segments shown whole, painted one colour after their first render: the caps
// come out in it too.
TEST_F(MeshFinishingTest, ALinePaintedOneColourDrawsItsCapsInThatColour) {
    for (const LineKind kind : {LineKind::Strip, LineKind::Segments}) {
        SCOPED_TRACE(int(kind));
        ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 0), Vector2(30, 0)}, kind, {1},
                                            Color(1, 0, 0, 1));
        UseCaps(line, CapPlacement::BothEnds, 1, 1);
        line->RenderFlat();
        // The first render has already sent the old red to the mesh. The colours are read back
        // from the mesh itself below, so painting the line's own array is not enough: the second
        // render has to send body and cap colours again.
        line->Paint(Color(0, 0, 1, 1));
        line->RenderFlat();
        const auto colors = line->mesh->get_colors();
        ASSERT_EQ(colors->GetLength(), line->bodyVertexCount + 8);
        for (int32_t i = 0; i < colors->GetLength(); ++i) {
            EXPECT_EQ((*colors)[i].r, 0) << i;
            EXPECT_EQ((*colors)[i].b, 1) << i;
        }
    }
}

TEST_F(MeshFinishingTest, AStretchedTextureFollowsTheLengthAlongTheLine) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(3, 0), Vector2(3, 4)}, LineKind::Strip, {1});
    line->stretchTexture = true;
    line->RenderFlat();
    ASSERT_EQ(line->runLengths->GetLength(), 3);
    EXPECT_EQ((*line->runLengths)[0], 0);
    EXPECT_EQ((*line->runLengths)[1], 3);
    EXPECT_EQ((*line->runLengths)[2], 7);
    const auto uvs = line->mesh->get_uv();
    // The segments are 3 and 4 long, 7 in all, so the shared point lies at 3/7 of the texture. The
    // end pair of the first quad and the start pair of the second both carry that value, which
    // keeps the texture unbroken across the joint.
    const float u[] = {0, 0, 3.0f / 7, 3.0f / 7, 3.0f / 7, 3.0f / 7, 1, 1};
    for (int32_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ((*uvs)[i].x, u[i]) << i;
}

TEST_F(MeshFinishingTest, ATextureNoLongerStretchedRunsAcrossEachQuadAgain) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(3, 0), Vector2(3, 4)}, LineKind::Strip, {1});
    line->stretchTexture = true;
    line->RenderFlat();
    line->stretchTexture = false;
    // Switching the option off must write the coordinates anew. Otherwise the second quad would
    // keep running from 3/7 to 1 where it should run from 0 to 1 like the first.
    line->RenderFlat();
    const auto uvs = line->mesh->get_uv();
    const Vector2 perQuad[] = {Vector2(0, 1), Vector2(0, 0), Vector2(1, 1), Vector2(1, 0)};
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ((*uvs)[i].x, perQuad[i % 4].x) << i;
        EXPECT_EQ((*uvs)[i].y, perQuad[i % 4].y) << i;
    }
}

}}  // namespace ::ORVEX_FILE_ID
