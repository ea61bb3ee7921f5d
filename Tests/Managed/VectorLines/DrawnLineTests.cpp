// Lines drawn into a 64 x 64 frame and probed: a mitred, capped 2-D strip and dots on the
// overlay, a 3-D line in the scene through the main camera, and the overlay over the scene.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/VectorLines/CapStyle.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;

const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kBlack(0, 0, 0, 1);

class DrawnLineTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        MakeMainCamera(Vector3(0, 0, -10));
    }
    // A red line three pixels wide, with square caps one full width long at the placed ends.
    ScriptRef<Polyline> CappedLine(const std::vector<Vector2>& points, LineKind kind, VectorLines::CapPlacement placement) {
        if (!Polyline::capStyles) {
            Polyline::capStyles = New<Polyline::CapStyleMap>();
            Polyline::capStyles->Add("square"_s, New<VectorLines::CapStyle>(1.0f, 1.0f));
        }
        ScriptRef<Polyline> line = FlatLine(points, kind, {3}, kRed);
        line->capStyleKey = "square"_s;
        line->capPlacement = placement;
        return line;
    }
    // Bridge joins, and the hidden and drawn ranges given.
    static void BridgeWithin(const ScriptRef<Polyline>& line, int32_t hideBefore, int32_t hideFrom, int32_t rangeFirst,
                             int32_t rangeLast) {
        line->joinStyle = VectorLines::JoinStyle::Bridge;
        line->hideBefore = hideBefore;
        line->hideFrom = hideFrom;
        line->rangeFirst = rangeFirst;
        line->rangeLast = rangeLast;
    }
    // The pixels not black in the drawn frame, x from x0 and y from y0, each up to but not at its end.
    int DrawnPixels(int x0, int y0, int x1, int y1) {
        int drawn = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) drawn += PixelIs(Probe(x, y), kBlack) ? 0 : 1;
        return drawn;
    }
};

TEST_F(DrawnLineTest, AMitredStripWithCapsFillsItsCornerAndReachesPastItsEnds) {
    ScriptRef<Polyline> line =
        CappedLine({Vector2(10, 10), Vector2(40, 10), Vector2(40, 40)}, LineKind::Strip, VectorLines::CapPlacement::BothEnds);
    line->joinStyle = VectorLines::JoinStyle::Miter;
    line->RenderFlat();
    Draw();
    EXPECT_TRUE(PixelIs(Probe(25, 10), kRed));
    EXPECT_TRUE(PixelIs(Probe(40, 25), kRed));
    EXPECT_TRUE(PixelIs(Probe(25, 15), kBlack));
    EXPECT_TRUE(PixelIs(Probe(30, 30), kBlack));
    // The outer corner, which only the miter covers.
    EXPECT_TRUE(PixelIs(Probe(41, 8), kRed));
    // Caps one full width (6 pixels) long at both ends.
    EXPECT_TRUE(PixelIs(Probe(6, 10), kRed));
    EXPECT_TRUE(PixelIs(Probe(2, 10), kBlack));
    EXPECT_TRUE(PixelIs(Probe(40, 44), kRed));
    EXPECT_TRUE(PixelIs(Probe(40, 48), kBlack));
}

// A cap taken off one end of a capped line leaves nothing drawn past that end, also after the
// line has moved, for either end.
TEST_F(DrawnLineTest, ACapTakenOffOneEndLeavesNothingPastIt) {
    for (const auto kept : {VectorLines::CapPlacement::StartOnly, VectorLines::CapPlacement::EndOnly}) {
        SCOPED_TRACE(int(kept));
        ScriptRef<Polyline> line = CappedLine({Vector2(20, 32), Vector2(44, 32)}, LineKind::Strip, VectorLines::CapPlacement::BothEnds);
        line->RenderFlat();
        Draw();
        EXPECT_TRUE(PixelIs(Probe(16, 32), kRed));
        EXPECT_TRUE(PixelIs(Probe(48, 32), kRed));
        line->capPlacement = kept;
        (*line->flatPoints)[0] = Vector2(20, 16);
        (*line->flatPoints)[1] = Vector2(44, 16);
        line->RenderFlat();
        Draw();
        const bool startKept = kept == VectorLines::CapPlacement::StartOnly;
        EXPECT_TRUE(PixelIs(Probe(16, 16), startKept ? kRed : kBlack));
        EXPECT_TRUE(PixelIs(Probe(48, 16), startKept ? kBlack : kRed));
        EXPECT_TRUE(PixelIs(Probe(16, 32), kBlack));
        EXPECT_TRUE(PixelIs(Probe(48, 32), kBlack));
        Polyline::Discard(line);
        RunFrame();
    }
}

// Separate segments of an odd count leave their last point unpaired: the end cap continues the
// last pair drawn, shown whole or hidden from a later point.
TEST_F(DrawnLineTest, TheEndCapOfAnOddCountOfSeparateSegmentsContinuesTheLastPair) {
    for (const int32_t hideFrom : {3, 2}) {
        SCOPED_TRACE(hideFrom);
        ScriptRef<Polyline> line =
            CappedLine({Vector2(10, 32), Vector2(30, 32), Vector2(50, 50)}, LineKind::Segments, VectorLines::CapPlacement::EndOnly);
        line->hideFrom = hideFrom;
        line->RenderFlat();
        Draw();
        EXPECT_TRUE(PixelIs(Probe(20, 32), kRed));
        EXPECT_TRUE(PixelIs(Probe(34, 32), kRed));
        EXPECT_TRUE(PixelIs(Probe(40, 32), kBlack));
        Polyline::Discard(line);
        RunFrame();
    }
}

// Separate segments are drawn, hidden and capped by whole pairs: hidden before the second point
// of a pair, that pair is hidden and the next drawn whole with its start cap, no segment joining
// the two; hidden from the first point of a pair, the line ends, with its end cap, on the pair
// before.
TEST_F(DrawnLineTest, SeparateSegmentsAreHiddenAndCappedByWholePairs) {
    struct Probed {
        int x, y;
    };
    struct PairCase {
        const char* name;
        std::vector<Vector2> points;
        int32_t hideBefore, hideFrom;
        std::vector<Probed> red, black;
    };
    const PairCase cases[] = {
        {"hidden before a pair's second point", {Vector2(10, 16), Vector2(30, 16), Vector2(10, 48), Vector2(30, 48)}, 1, 4,
         {{20, 48}, {6, 48}, {34, 48}}, {{20, 16}, {20, 32}}},
        {"hidden from a pair's first point", {Vector2(10, 32), Vector2(30, 32), Vector2(10, 48), Vector2(30, 48)}, 0, 2,
         {{6, 32}, {20, 32}, {34, 32}}, {{40, 32}, {20, 48}}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRef<Polyline> line = CappedLine(c.points, LineKind::Segments, VectorLines::CapPlacement::BothEnds);
        line->hideBefore = c.hideBefore;
        line->hideFrom = c.hideFrom;
        line->RenderFlat();
        Draw();
        for (const Probed p : c.red) EXPECT_TRUE(PixelIs(Probe(p.x, p.y), kRed)) << p.x << ", " << p.y;
        for (const Probed p : c.black) EXPECT_TRUE(PixelIs(Probe(p.x, p.y), kBlack)) << p.x << ", " << p.y;
        Polyline::Discard(line);
        RunFrame();
    }
}

// Hidden from the second point of a pair that the drawn range has left behind, separate segments
// keep that pair as last drawn: half of it was cleared to the origin, and a sliver ran from the
// pair's start to the middle of the view.
TEST_F(DrawnLineTest, SeparateSegmentsHiddenFromAPairsSecondPointOutsideTheRangeDrawNothingToTheOrigin) {
    ScriptRef<Polyline> line =
        SpaceLine({Vector3(-4, -4, 0), Vector3(4, -4, 0), Vector3(-4, 4, 0), Vector3(4, 4, 0)}, LineKind::Segments, {3}, kRed);
    line->RenderInSpace();
    line->rangeFirst = 2;
    line->hideFrom = 1;
    line->RenderInSpace();
    Draw();
    EXPECT_TRUE(PixelIs(Probe(32, 10), kRed));
    // Between the pairs, the origin at the middle.
    EXPECT_EQ(DrawnPixels(0, 16, 64, 48), 0);
}

// A hidden range overrides the drawn range it reaches past, so the drawn range's edge lies inside
// the drawn points: the seam laid there squashed the segment before it onto the next one's corner,
// and both sides of a straight bridged strip are drawn across it now.
TEST_F(DrawnLineTest, ABridgedStripHiddenPastItsRangeKeepsTheSegmentsAtTheRangeEdgeWhole) {
    struct EdgeCase {
        const char* name;
        int32_t hideBefore, hideFrom, rangeFirst, rangeLast;
        int probeX;
    };
    const EdgeCase cases[] = {{"range start", 1, 4, 2, 0, 38}, {"range end", 0, 3, 0, 2, 42}};
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRef<Polyline> line =
            FlatLine({Vector2(8, 32), Vector2(24, 32), Vector2(40, 32), Vector2(56, 32)}, LineKind::Strip, {3}, kRed);
        BridgeWithin(line, c.hideBefore, c.hideFrom, c.rangeFirst, c.rangeLast);
        line->RenderFlat();
        Draw();
        EXPECT_TRUE(PixelIs(Probe(c.probeX, 30), kRed));
        EXPECT_TRUE(PixelIs(Probe(c.probeX, 34), kRed));
        Polyline::Discard(line);
        RunFrame();
    }
}

// A closed strip in space with bridge joins, hidden at its start or its end or drawn from or to a
// point short of it, has no joint there: nothing reaches from the shown end to the world origin
// that hidden corners are cleared to and undrawn ones start at.
TEST_F(DrawnLineTest, AClosedBridgedStripHiddenAtAnEndDrawsNothingToTheOrigin) {
    struct HiddenCase {
        const char* name;
        int32_t hideBefore, hideFrom, rangeFirst, rangeLast;
    };
    for (const HiddenCase& c : {HiddenCase{"start hidden", 1, 5, 0, 0}, HiddenCase{"end hidden", 0, 3, 0, 0},
                                HiddenCase{"drawn from after the start", 0, 5, 1, 0}, HiddenCase{"drawn to before the end", 0, 5, 0, 3}}) {
        SCOPED_TRACE(c.name);
        ScriptRef<Polyline> line = SpaceLine({Vector3(-4, -4, 0), Vector3(4, -4, 0), Vector3(4, 4, 0), Vector3(-4, 4, 0), Vector3(-4, -4, 0)},
                                             LineKind::Strip, {2}, kRed);
        BridgeWithin(line, c.hideBefore, c.hideFrom, c.rangeFirst, c.rangeLast);
        line->RenderInSpace();
        Draw();
        EXPECT_TRUE(PixelIs(Probe(32, 54), kRed));
        // The square's inside, the origin at its centre.
        EXPECT_EQ(DrawnPixels(16, 16, 48, 48), 0);
        Polyline::Discard(line);
        RunFrame();
    }
}

TEST_F(DrawnLineTest, DotsAreSquaresOfTheirWidthAtTheirPoints) {
    ScriptRef<Polyline> dots = FlatLine({Vector2(16, 48), Vector2(48, 48)}, LineKind::Dots, {2}, kGreen);
    dots->RenderFlat();
    Draw();
    EXPECT_TRUE(PixelIs(Probe(16, 48), kGreen));
    EXPECT_TRUE(PixelIs(Probe(47, 49), kGreen));
    EXPECT_TRUE(PixelIs(Probe(32, 48), kBlack));
    EXPECT_TRUE(PixelIs(Probe(16, 52), kBlack));
}

// A script takes points away from a line and sets the count to match: nothing of the points
// taken away is drawn, neither dots, nor caps of a line left without a segment or hidden past its
// last one, and a closed line's first corner joins its last segment now.
TEST_F(DrawnLineTest, ALineGivenFewerPointsKeepsNothingOfThoseTakenAway) {
    const auto give = [](const ScriptRef<Polyline>& line, const std::vector<Vector2>& points) {
        auto now = ScriptArrayOf<Vector2>::Create(int32_t(points.size()));
        for (size_t i = 0; i < points.size(); ++i) (*now)[int32_t(i)] = points[i];
        line->flatPoints = now;
        line->count = int32_t(points.size());
    };
    ScriptRef<Polyline> dots = FlatLine({Vector2(10, 10), Vector2(30, 30), Vector2(50, 50)}, LineKind::Dots, {2}, kGreen);
    dots->RenderFlat();
    give(dots, {Vector2(10, 10)});
    dots->RenderFlat();
    const std::vector<Vector2> strip{Vector2(10, 32), Vector2(30, 32), Vector2(50, 32)};
    ScriptRef<Polyline> one = CappedLine(strip, LineKind::Strip, VectorLines::CapPlacement::BothEnds);
    one->RenderFlat();
    give(one, {Vector2(10, 32)});
    one->RenderFlat();
    ScriptRef<Polyline> hidden = CappedLine(strip, LineKind::Strip, VectorLines::CapPlacement::StartOnly);
    hidden->RenderFlat();
    give(hidden, {Vector2(10, 32), Vector2(30, 32)});
    hidden->hideBefore = 1;
    hidden->RenderFlat();
    // Its end cap taken off in the same change: the one placed before is not left behind.
    ScriptRef<Polyline> switched = CappedLine({Vector2(10, 58), Vector2(30, 58), Vector2(50, 58)}, LineKind::Strip,
                                              VectorLines::CapPlacement::BothEnds);
    switched->RenderFlat();
    switched->capPlacement = VectorLines::CapPlacement::StartOnly;
    give(switched, {Vector2(10, 58), Vector2(30, 58)});
    switched->hideBefore = 1;
    switched->RenderFlat();
    Draw();
    EXPECT_TRUE(PixelIs(Probe(10, 10), kGreen));
    EXPECT_TRUE(PixelIs(Probe(50, 50), kBlack));
    for (const int x : {7, 27, 33}) EXPECT_TRUE(PixelIs(Probe(x, 32), kBlack)) << x;
    for (const int x : {7, 20, 53}) EXPECT_TRUE(PixelIs(Probe(x, 58), kBlack)) << x;

    ScriptRef<Polyline> closed = FlatLine({Vector2(10, 10), Vector2(40, 10), Vector2(40, 40), Vector2(10, 40), Vector2(5, 30),
                                           Vector2(20, 20), Vector2(10, 10)},
                                          LineKind::Strip, {1.5f});
    closed->joinStyle = VectorLines::JoinStyle::Miter;
    closed->RenderFlat();
    give(closed, {Vector2(10, 10), Vector2(40, 10), Vector2(40, 40), Vector2(10, 40), Vector2(10, 10)});
    closed->RenderFlat();
    EXPECT_EQ(Vector2(Vertex(closed, 0).x, Vertex(closed, 0).y), Vector2(11.5f, 11.5f));
    EXPECT_EQ(Vector2(Vertex(closed, 1).x, Vertex(closed, 1).y), Vector2(8.5f, 8.5f));
}

TEST_F(DrawnLineTest, ALineInSpaceIsDrawnByTheSceneCameraAtItsPixelWidth) {
    // At 10 units the 60-degree view is 11.5 units high: x = 2 lies 11 pixels from the centre.
    ScriptRef<Polyline> line = SpaceLine({Vector3(-2, 0, 0), Vector3(2, 0, 0)}, LineKind::Strip, {2}, kBlue);
    line->RenderInSpace();
    Draw();
    EXPECT_TRUE(PixelIs(Probe(32, 32), kBlue));
    EXPECT_TRUE(PixelIs(Probe(24, 33), kBlue));
    EXPECT_TRUE(PixelIs(Probe(32, 36), kBlack));
    EXPECT_TRUE(PixelIs(Probe(48, 32), kBlack));
}

TEST_F(DrawnLineTest, TheOverlayIsDrawnOverTheSceneAndProjectedLinesKeepTheirPixelWidth) {
    ScriptRef<Polyline> scene = SpaceLine({Vector3(-2, 0, 0), Vector3(2, 0, 0)}, LineKind::Strip, {3}, kBlue);
    scene->RenderInSpace();
    ScriptRef<Polyline> overlay = FlatLine({Vector2(32, 16), Vector2(32, 48)}, LineKind::Strip, {2}, kRed);
    overlay->RenderFlat();
    // A 3-D line projected through the scene camera onto the overlay, two pixels wide either side.
    ScriptRef<Polyline> projected = SpaceLine({Vector3(-2, 3, 0), Vector3(2, 3, 0)}, LineKind::Strip, {2}, kGreen);
    projected->RenderFlat();
    Draw();
    EXPECT_TRUE(PixelIs(Probe(32, 32), kRed));
    EXPECT_TRUE(PixelIs(Probe(24, 32), kBlue));
    const Vector3 onScreen = mainCamera->WorldToScreenPoint(Vector3(0, 3, 0));
    EXPECT_TRUE(PixelIs(Probe(26, int(onScreen.y + 0.5f)), kGreen));
    EXPECT_TRUE(PixelIs(Probe(26, int(onScreen.y + 0.5f) + 4), kBlack));
    // The main camera no longer draws the overlay layer, the overlay camera nothing else.
    EXPECT_EQ(mainCamera->get_cullingMask() & int32_t(1u << 31), 0);
    EXPECT_EQ(Polyline::overlayCamera->get_cullingMask(), int32_t(1u << 31));
}

}}  // namespace ::ORVEX_FILE_ID
