// The corner builders: offsets perpendicular to each segment, stretched segments, collapsed
// segments, tapered widths, miters and the depth of projected points behind the scene camera.
#include <gtest/gtest.h>

#include <tuple>

#include "Managed/OrvexEngine/Transform.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;

// Renders small polylines with the real corner builders and compares the vertices they leave
// behind with positions worked out by hand. Four vertices belong to each segment, two at its start
// and two at its end, the left side of the drawing direction first, so segment n begins at vertex
// 4n. Flat lines are checked directly in overlay coordinates, while lines with 3-D points are
// checked through the main camera that the fixture sets up. Each test sets its options before
// rendering, because the corners are read from the last render.
class CornerGeometryTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        // Looking along +z from here, points at z = 0 lie ahead of the camera and points at z =
        // -20 lie behind it, which the projection tests rely on.
        MakeMainCamera(Vector3(0, 0, -10));
    }
    // Checks consecutive vertices beginning at index from. Vertices past the end of the list are
    // not looked at, so a short list tests only part of a segment.
    static void ExpectXY(const ScriptRef<Polyline>& line, std::initializer_list<Vector2> expected, int32_t from = 0) {
        int32_t v = from;
        for (const Vector2 e : expected) {
            EXPECT_NEAR(Vertex(line, v).x, e.x, 1e-4) << "vertex " << v;
            EXPECT_NEAR(Vertex(line, v).y, e.y, 1e-4) << "vertex " << v;
            ++v;
        }
    }
};

TEST_F(CornerGeometryTest, ASegmentGetsCornersAtItsHalfWidthEitherSideAtTheOverlayDepth) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {2});
    line->RenderFlat();
    ExpectXY(line, {Vector2(0, 2), Vector2(0, -2), Vector2(10, 2), Vector2(10, -2)});
    for (int32_t v = 0; v < 4; ++v) EXPECT_EQ(Vertex(line, v).z, Polyline::currentZ);

    // Stretch lengthens the segment at both ends along its own direction: 0 - 3 = -3 and 10 + 3 =
    // 13. The sideways offset of 2 stays as it was.
    line->stretch = 3;
    line->RenderFlat();
    ExpectXY(line, {Vector2(-3, 2), Vector2(-3, -2), Vector2(13, 2), Vector2(13, -2)});
}

TEST_F(CornerGeometryTest, EqualConsecutivePointsCollapseTheirSegmentAndStillAdvanceTheWidth) {
    // Widths go by segment: four points make three segments with the widths 1, 2 and 3.
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(5, 5), Vector2(5, 5), Vector2(15, 5)}, LineKind::Strip, {1, 2, 3});
    line->RenderFlat();
    // The middle segment has no direction to take a perpendicular from, so all four of its
    // corners, vertices 4 to 7, land on the point itself. It still uses up width 2, which leaves
    // the next segment at 5 + 3 = 8 and 5 - 3 = 2.
    ExpectXY(line, {Vector2(5, 5), Vector2(5, 5), Vector2(5, 5), Vector2(5, 5)}, 4);
    // The third segment has the third width.
    ExpectXY(line, {Vector2(5, 8), Vector2(5, 2)}, 8);
}

TEST_F(CornerGeometryTest, TaperedWidthsChangeAlongEachSegmentButTheLastKeepsItsOwn) {
    // A lone segment is also the last one, so it has no following width to taper towards: both
    // ends stay at 1 and the 3 has no effect.
    ScriptRef<Polyline> two = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {1, 3});
    two->taperWidths = true;
    two->RenderFlat();
    ExpectXY(two, {Vector2(0, 1), Vector2(0, -1), Vector2(10, 1), Vector2(10, -1)});

    ScriptRef<Polyline> three = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, LineKind::Strip, {1, 3, 5});
    three->taperWidths = true;
    three->RenderFlat();
    // The first segment grows from 1 to the 3 of its successor. The last keeps 3 at both ends, and
    // the extra entry 5 is not used.
    ExpectXY(three, {Vector2(0, 1), Vector2(0, -1), Vector2(10, 3), Vector2(10, -3), Vector2(10, 3), Vector2(10, -3),
                     Vector2(20, 3), Vector2(20, -3)});
}

TEST_F(CornerGeometryTest, SeparateSegmentsDrawnFromALaterPointStartAtThatSegmentsWidth) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(0, 10), Vector2(10, 10), Vector2(0, 20), Vector2(10, 20)},
                                        LineKind::Segments, {1, 2, 3});
    // The range counts points, not segments: point 4 starts the third pair, whose corners begin at
    // vertex 8 and whose width is 3, giving 20 + 3 = 23 and 20 - 3 = 17.
    line->rangeFirst = 4;
    line->RenderFlat();
    ExpectXY(line, {Vector2(0, 23), Vector2(0, 17), Vector2(10, 23), Vector2(10, 17)}, 8);
    // Earlier segments were not computed.
    ExpectXY(line, {Vector2(0, 0), Vector2(0, 0)}, 0);
}

TEST_F(CornerGeometryTest, AMiterMovesTheCornersOfAPerpendicularTurnWhenTheLimitAllows) {
    // The edges y = -1 and x = 11 cross at (11, -1), one unit from the unmitered corner (10, -1).
    // That is a squared distance of 1, which a limit of exactly 1 still admits and 0.9 refuses.
    const struct { float limit; Vector2 outer, inner; } cases[] = {
        {1, Vector2(11, -1), Vector2(9, 1)},
        {0.9f, Vector2(10, -1), Vector2(10, 1)},
    };
    for (const auto& c : cases) {
        ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(10, 10)}, LineKind::Strip, {1});
        line->joinStyle = VectorLines::JoinStyle::Miter;
        line->miterLimitSq = c.limit;
        line->RenderFlat();
        // The inner corners of both segments meet, and so do the outer ones.
        ExpectXY(line, {c.inner, c.outer}, 2);
        // Without a miter the second segment starts at its own offsets, (9, 0) and (11, 0), so the
        // pair shared by both segments is expected only when the limit allows it.
        if (c.limit >= 1) ExpectXY(line, {c.inner, c.outer}, 4);
    }
}

TEST_F(CornerGeometryTest, ParallelSegmentsAndAClosedStripsSeamMiterAsTheirEdgesMeet) {
    // Edges of collinear segments have no single crossing point, so the corners must stay at their
    // plain offsets.
    ScriptRef<Polyline> straight = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, LineKind::Strip, {1});
    straight->joinStyle = VectorLines::JoinStyle::Miter;
    straight->RenderFlat();
    ExpectXY(straight, {Vector2(10, 1), Vector2(10, -1), Vector2(10, 1), Vector2(10, -1)}, 2);

    // The last point repeats the first, which closes the strip. Drawn counterclockwise, its left
    // side is the inside, so the inner corner (1, 1) comes first.
    ScriptRef<Polyline> square = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(10, 10), Vector2(0, 10), Vector2(0, 0)},
                                          LineKind::Strip, {1});
    square->joinStyle = VectorLines::JoinStyle::Miter;
    square->RenderFlat();
    // The last segment's end meets the first segment's start at the square's corner.
    ExpectXY(square, {Vector2(1, 1), Vector2(-1, -1)}, 0);
    // Four segments fill vertices 0 to 15, so 14 and 15 are the end of the last one.
    ExpectXY(square, {Vector2(1, 1), Vector2(-1, -1)}, 14);
}

TEST_F(CornerGeometryTest, SeparateSegmentsMiterOnlyWhereOnePairEndsAtTheNextStart) {
    // The first pair ends where the second starts, at (10, 0), so the two join like a strip
    // although they are drawn separately.
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(10, 0), Vector2(10, 10)}, LineKind::Segments, {1});
    line->joinStyle = VectorLines::JoinStyle::Miter;
    line->RenderFlat();
    ExpectXY(line, {Vector2(9, 1), Vector2(11, -1), Vector2(9, 1), Vector2(11, -1)}, 2);
}

// Separate segments of an odd count whose unpaired last point meets the first: the seam joins the
// last pair drawn to the first, not the unpaired point's corners, which no pair draws.
TEST_F(CornerGeometryTest, TheSeamOfAnOddCountOfSeparateSegmentsJoinsTheLastPairDrawn) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 5), Vector2(30, 5), Vector2(0, 0)},
                                        LineKind::Segments, {1});
    line->joinStyle = VectorLines::JoinStyle::Miter;
    // The limit is set far out of reach so that it cannot be what keeps a wrong miter at the seam
    // from showing.
    line->miterLimitSq = 1e6f;
    line->RenderFlat();
    // The two pairs are parallel: nothing to miter.
    ExpectXY(line, {Vector2(0, 1), Vector2(0, -1), Vector2(10, 1), Vector2(10, -1), Vector2(20, 6), Vector2(20, 4), Vector2(30, 6),
                    Vector2(30, 4)});
}

TEST_F(CornerGeometryTest, AMiterInSpaceMeetsOnTheScreenAndGoesBackToTheWorld) {
    ScriptRef<Polyline> line = SpaceLine({Vector3(-2, 0, 0), Vector3(0, 0, 0), Vector3(0, 2, 0)}, LineKind::Strip, {1});
    line->joinStyle = VectorLines::JoinStyle::Miter;
    line->RenderInSpace();
    // Widths are in pixels but the vertices are in world space, so the comparison is made after
    // projecting both the joint and the corners.
    const Vector3 corner = mainCamera->WorldToScreenPoint(Vector3(0, 0, 0));
    // Inner corners at one pixel in along both edges, outer ones one pixel out.
    for (const auto& [a, b, dx, dy] : {std::tuple{2, 4, -1.0f, 1.0f}, std::tuple{3, 5, 1.0f, -1.0f}}) {
        const Vector3 first = mainCamera->WorldToScreenPoint(Vertex(line, a));
        const Vector3 second = mainCamera->WorldToScreenPoint(Vertex(line, b));
        EXPECT_NEAR(first.x, corner.x + dx, 1e-3) << a;
        EXPECT_NEAR(first.y, corner.y + dy, 1e-3) << a;
        EXPECT_NEAR(second.x, first.x, 1e-4);
        // Corners must also return to the depth of their point, which the screen x and y alone
        // would not reveal.
        EXPECT_NEAR(Vertex(line, a).z, 0, 1e-4);
    }
}

// A closed line drawn in space, then with its first segments hidden: its seam is mitered against
// what is drawn now, as on a line never drawn whole, and the hidden corners stay at the origin.
TEST_F(CornerGeometryTest, AClosedLineInSpaceHidingItsStartMitersNothingAgainstTheCornersItHadBefore) {
    const std::vector<Vector3> square = {Vector3(-2, -2, 0), Vector3(2, -2, 0), Vector3(2, 2, 0), Vector3(-2, 2, 0), Vector3(-2, -2, 0)};
    ScriptRef<Polyline> line = SpaceLine(square, LineKind::Strip, {1});
    ScriptRef<Polyline> fresh = SpaceLine(square, LineKind::Strip, {1});
    for (const ScriptRef<Polyline>& l : {line, fresh}) l->joinStyle = VectorLines::JoinStyle::Miter;
    // Only this line is drawn whole first, so it alone holds old start corners that a seam could
    // wrongly be mitered against.
    line->RenderInSpace();
    for (const ScriptRef<Polyline>& l : {line, fresh}) {
        l->hideBefore = 2;
        l->RenderInSpace();
    }
    // Hiding before point 2 removes segments 0 and 1, which own vertices 0 to 7.
    for (int32_t v = 0; v < 8; ++v) {
        EXPECT_EQ(Vertex(line, v).x, 0) << v;
        EXPECT_EQ(Vertex(line, v).y, 0) << v;
    }
    for (int32_t v = 8; v < line->bodyVertexCount; ++v) {
        EXPECT_NEAR(Vertex(line, v).x, Vertex(fresh, v).x, 1e-4) << v;
        EXPECT_NEAR(Vertex(line, v).y, Vertex(fresh, v).y, 1e-4) << v;
    }
}

TEST_F(CornerGeometryTest, AProjectedPointBehindTheSceneCameraLandsBehindTheOverlay) {
    // The second point lies 10 units behind the camera, the first 10 units ahead.
    ScriptRef<Polyline> line = SpaceLine({Vector3(0, 0, 0), Vector3(1, 1, -20)}, LineKind::Strip, {1});
    line->RenderFlat();
    EXPECT_EQ(Vertex(line, 0).z, Polyline::currentZ);
    EXPECT_EQ(Vertex(line, 2).z, -Polyline::currentZ);
    // In front, the projected corners sit a half width either side of the point's screen position.
    ScriptRef<Polyline> ahead = SpaceLine({Vector3(-1, 0, 0), Vector3(1, 0, 0)}, LineKind::Segments, {2});
    ahead->RenderFlat();
    const Vector3 start = mainCamera->WorldToScreenPoint(Vector3(-1, 0, 0));
    ExpectXY(ahead, {Vector2(start.x, start.y + 2), Vector2(start.x, start.y - 2)});
}

TEST_F(CornerGeometryTest, DotsAreSquaresAroundTheirPointsAndHiddenDotsCollapse) {
    ScriptRef<Polyline> flat = FlatLine({Vector2(10, 10), Vector2(20, 30)}, LineKind::Dots, {2});
    flat->RenderFlat();
    // A dot takes four vertices of its own, left pair before right pair, upper before lower. The
    // fifth value, (20 - 2, 30 + 2), opens the second dot.
    ExpectXY(flat, {Vector2(8, 12), Vector2(8, 8), Vector2(12, 12), Vector2(12, 8), Vector2(18, 32)});

    ScriptRef<Polyline> behind = SpaceLine({Vector3(0, 0, 0), Vector3(3, 2, -20)}, LineKind::Dots, {1});
    behind->RenderFlat();
    const Vector3 screen = mainCamera->WorldToScreenPoint(Vector3(3, 2, -20));
    // Vertices 4 to 7 are the dot behind the camera: a flat render gathers them on its projected
    // point at depth 0.
    for (int32_t v = 4; v < 8; ++v) {
        EXPECT_FLOAT_EQ(Vertex(behind, v).x, screen.x);
        EXPECT_EQ(Vertex(behind, v).z, 0);
    }
    behind->RenderInSpace();
    // Rendering the same line in space must replace the collapsed screen position with 0, which is
    // neither that position nor the point's own x of 3.
    for (int32_t v = 4; v < 8; ++v) EXPECT_EQ(Vertex(behind, v).x, 0);
    EXPECT_NEAR(mainCamera->WorldToScreenPoint(Vertex(behind, 0)).x, mainCamera->WorldToScreenPoint(Vector3(0, 0, 0)).x - 1, 1e-3);
}

TEST_F(CornerGeometryTest, AnAnchorMovesTheLineWithItsTransform) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {2});
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
    holder->get_transform()->set_position(Vector3(5, 7, 0));
    line->RenderFlat(holder->get_transform());
    EXPECT_EQ(line->anchor.Object(), holder->get_transform().Object());
    // The anchor's position (5, 7) is added to the points before the half width: 7 + 2 = 9 and 7 -
    // 2 = 5, with x running from 5 to 15.
    ExpectXY(line, {Vector2(5, 9), Vector2(5, 5), Vector2(15, 9), Vector2(15, 5)});
}

}}  // namespace ::ORVEX_FILE_ID
