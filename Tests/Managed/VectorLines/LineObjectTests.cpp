// The line object: construction, recolouring ranges of segments, the layer and visibility of the
// host object, the checked count and the failure flag, near equality and discarding.
#include <gtest/gtest.h>

#include <limits>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/VectorLines/LineUpdater.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;
using OrvexEngine::IsLiveReference;

// Checks a line object from construction to discard by comparing its CPU-side arrays with what its
// mesh, renderer and host object report. Most tests build a line with the FlatLine or SpaceLine
// helpers, change a field or call one method, then read single vertices, colours or captured log
// messages. Polyline keeps some state in statics, among them the failure flag, the overlay layer
// and the updater, so one line's error affects the others and tests that loop over cases must set
// or reset what they touch.
class LineObjectTest : public VectorLinesTest {};

// Each segment or dot takes four vertices and six indices. Four points make three strip segments
// (12 vertices) but only two separate segments (8), while three dots make 12. The vertex array
// holds eight more entries than the body, and the index count covers the body alone: 12 + 12 / 2 =
// 18.
TEST_F(LineObjectTest, AConstructedLineShowsItsMeshOnItsHostWithCountsOfItsKind) {
    const struct { LineKind kind; int32_t points; int32_t body; } cases[] = {
        {LineKind::Strip, 4, 12}, {LineKind::Segments, 4, 8}, {LineKind::Dots, 3, 12},
    };
    for (const auto& c : cases) {
        ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), Vector2(3, 0)}, c.kind, {1});
        // Only the dots case has three points; its four-point line is replaced before anything is
        // checked.
        if (c.points == 3) line = FlatLine({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0)}, c.kind, {1});
        EXPECT_EQ(line->count, c.points);
        EXPECT_EQ(line->bodyVertexCount, c.body);
        EXPECT_EQ(line->meshVertices->GetLength(), c.body + 8);
        EXPECT_EQ(line->indexCount, c.body + c.body / 2);
        EXPECT_EQ(line->renderLayer, -1);
        // Dots count as a strip here too; only separate segments clear the flag.
        EXPECT_EQ(line->isStrip, c.kind != LineKind::Segments);
        ASSERT_TRUE(IsLiveReference(line->GetHostObject()));
        EXPECT_EQ(line->hostObject->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh().Object(), line->mesh.Object());
        EXPECT_TRUE(IsLiveReference(line->hostObject->get_renderer()));
        // Until it is first drawn in space, a line without a chosen layer sits on the overlay's.
        EXPECT_EQ(line->hostObject->get_layer(), 31);
    }
}

// A new line sits on the layer whose bit the overlay camera draws, whatever the overlay layer's sign.
TEST_F(LineObjectTest, ANewLineSitsOnTheLayerTheOverlayCameraDrawsForANegativeOrLargeOverlayLayer) {
    // The expected layer is the low five bits of the overlay layer, as in a 32-bit shift: 40 gives
    // 8, -30 gives 2, and both -1 and -33 give 31.
    const struct { int32_t overlay, layer; } cases[] = {{-1, 31}, {-33, 31}, {-30, 2}, {40, 8}};
    for (const auto& c : cases) {
        // Set before the line is built, because the host receives its layer during construction.
        Polyline::overlayLayer = c.overlay;
        OrvexTest::LogCapture log;
        ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(1, 0)}, LineKind::Strip, {1});
        EXPECT_EQ(line->hostObject->get_layer(), c.layer) << c.overlay;
        // The streamed message is evaluated only when the check fails, so indexing the first log
        // entry never touches an empty list.
        EXPECT_TRUE(log.Get().empty()) << c.overlay << ": " << log.Get()[0].message;
    }
}

TEST_F(LineObjectTest, PaintColoursTheFourVerticesOfEachSegmentInTheClampedRange) {
    const Color white(1, 1, 1, 1), red(1, 0, 0, 1);
    // The largest last reaches the end too: the segment after it wrapped to the smallest int.
    const struct { int32_t first, last, from, to; } cases[] = {
        {2, 5, 8, 12}, {-3, 0, 0, 4}, {0, 4, 0, 12}, {1, std::numeric_limits<int32_t>::max(), 4, 12}};
    for (const auto& c : cases) {
        ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), Vector2(3, 0)}, LineKind::Strip, {1}, white);
        line->Paint(red, c.first, c.last);
        // Runs over the whole colour array, so entries past the last segment's vertices must keep
        // their white.
        for (int32_t v = 0; v < line->meshColors->GetLength(); ++v) {
            // Green tells the colours apart: white has 1 and red has 0, whereas the red channel is
            // 1 in both.
            const Color got = (*line->meshColors)[v];
            const bool painted = v >= c.from && v < c.to;
            EXPECT_EQ(got.g, painted ? 0 : 1) << c.first << ".." << c.last << " vertex " << v;
        }
        // Reads the mesh's own colours, which shows that Paint handed the array over and did not
        // just edit the line's copy. Vertex 8 is the first of segment 2.
        EXPECT_EQ((*line->mesh->get_colors())[8].g, c.from <= 8 && 8 < c.to ? 0 : 1);
    }
}

TEST_F(LineObjectTest, TheRenderLayerIsClampedAndVisibilitySwitchesTheRenderer) {
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(1, 0)}, LineKind::Strip, {1});
    line->SetRenderLayer(40);
    EXPECT_EQ(line->GetRenderLayer(), 31);
    line->SetRenderLayer(-5);
    EXPECT_EQ(line->GetRenderLayer(), 0);
    EXPECT_EQ(line->hostObject->get_layer(), 0);
    line->SetVisible(false);
    EXPECT_FALSE(line->IsVisible());
    EXPECT_FALSE(line->hostObject->get_renderer()->get_enabled());
}

TEST_F(LineObjectTest, ACountThatDisagreesWithThePointsReportsAndStopsEveryRenderCall) {
    MakeMainCamera(Vector3(0, 0, -10));
    // This line has a correct count, so only the shared failure flag can keep it from drawing.
    ScriptRef<Polyline> other = FlatLine({Vector2(5, 5), Vector2(20, 5)}, LineKind::Strip, {2});
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), Vector2(3, 0), Vector2(4, 0), Vector2(5, 0)},
                                        LineKind::Strip, {1});
    // Six points against a count of five.
    line->count = 5;
    OrvexTest::LogCapture log;
    EXPECT_EQ(line->GetCheckedCount(), 0);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("flat line"), std::string::npos) << log.Get()[0].message;
    EXPECT_TRUE(Polyline::failed);
    other->RenderFlat();
    // Drawn, its vertices would lie near x 5 and x 20; zero means RenderFlat wrote nothing.
    EXPECT_EQ(Vertex(other, 0).x, 0);
    EXPECT_EQ(Vertex(other, 3).x, 0);
}

// A script that gives a line more points and the count to match: the mesh has vertices for the
// points the line was made with only. Fewer points draw as many.
TEST_F(LineObjectTest, ALineGivenMorePointsThanItWasMadeWithIsRefusedAndOneGivenFewerDraws) {
    MakeMainCamera(Vector3(0, 0, -10));
    // The limit is on points, not on vertices needed: five points in separate segments still form
    // two whole pairs, which fit the eight vertices made for four points, yet the line is refused.
    const struct { LineKind kind; bool inSpace; int32_t made, now; } cases[] = {
        {LineKind::Strip, false, 2, 6}, {LineKind::Segments, false, 2, 10}, {LineKind::Dots, true, 2, 3},
        {LineKind::Segments, true, 4, 5}, {LineKind::Strip, true, 6, 3}, {LineKind::Dots, false, 4, 2},
    };
    for (const auto& c : cases) {
        std::vector<Vector2> flat;
        std::vector<Vector3> space;
        for (int32_t i = 0; i < c.made; ++i) {
            flat.push_back(Vector2(float(10 + 8 * i), float(10 + 4 * i)));
            space.push_back(Vector3(float(i) * 0.5f, 0, 2));
        }
        ScriptRef<Polyline> line = c.inSpace ? SpaceLine(space, c.kind, {1}) : FlatLine(flat, c.kind, {1});
        if (c.inSpace) {
            auto points = ScriptArrayOf<Vector3>::Create(c.now);
            for (int32_t i = 0; i < c.now; ++i) (*points)[i] = Vector3(float(i) * 0.25f, 0.1f, 2);
            line->spacePoints = points;
        } else {
            auto points = ScriptArrayOf<Vector2>::Create(c.now);
            for (int32_t i = 0; i < c.now; ++i) (*points)[i] = Vector2(float(12 + 5 * i), float(20 + 3 * i));
            line->flatPoints = points;
        }
        // Count and array agree again, so the mismatch with the mesh is the only thing left to
        // report.
        line->count = c.now;
        const bool grown = c.now > c.made;
        OrvexTest::LogCapture log;
        // The log capture already runs, so Paint and the draw together may report a grown line
        // only once.
        EXPECT_NO_THROW(line->Paint(Color(1, 0, 0, 1)));
        if (c.inSpace)
            line->RenderInSpace();
        else
            line->RenderFlat();
        ASSERT_EQ(log.Get().size(), grown ? 1u : 0u) << int(c.kind) << " " << c.made << " to " << c.now << ": "
                                                     << (log.Get().empty() ? "" : log.Get()[0].message);
        if (grown) {
            EXPECT_NE(log.Get()[0].message.find("more points"), std::string::npos) << log.Get()[0].message;
        } else {
            // A silent log alone would not show that the shorter line was drawn; two distinct
            // corners do.
            EXPECT_NE(Vertex(line, 0), Vertex(line, 1)) << int(c.kind) << " " << c.made << " to " << c.now;
        }
        EXPECT_EQ(Polyline::failed, grown);
        // Left set, the flag would stop the next case from drawing.
        Polyline::failed = false;
    }
}

// 1.004 rounds to 1.00 and matches, 1.006 rounds to 1.01 and does not. For vectors, one differing
// component is enough to make them unequal.
TEST_F(LineObjectTest, NearlyEqualComparesRoundedToTwoDecimals) {
    EXPECT_TRUE(Polyline::NearlyEqual(1.004f, 1.0f));
    EXPECT_FALSE(Polyline::NearlyEqual(1.006f, 1.0f));
    EXPECT_TRUE(Polyline::NearlyEqual(Vector2(1.004f, 2), Vector2(1, 2.001f)));
    EXPECT_FALSE(Polyline::NearlyEqual(Vector3(1, 2, 3.01f), Vector3(1, 2, 3)));
}

TEST_F(LineObjectTest, DiscardDestroysTheObjectsClearsTheReferenceAndLeavesTheUpdater) {
    ScriptRef<Polyline> none;
    // An empty reference is accepted and stays empty.
    Polyline::Discard(none);
    EXPECT_FALSE(none);

    ScriptRef<Polyline> line = SpaceLine({Vector3(0, 0, 0), Vector3(1, 0, 0)}, LineKind::Strip, {1});
    // Kept separately because Discard clears the caller's reference, and the host must still be
    // checked afterwards.
    const ScriptRef<OrvexEngine::GameObject> host = line->hostObject;
    line->followedByUpdater = true;
    Polyline::EnsureUpdater()->FollowLine(line, nullptr, 0);
    // Without this entry in place, the later count of zero would prove nothing.
    ASSERT_EQ(VectorLines::LineUpdater::followedCount, 1);
    Polyline::Discard(line);
    EXPECT_FALSE(line);
    EXPECT_EQ(VectorLines::LineUpdater::followedCount, 0);
    // With its last followed line gone, the updater is switched off.
    EXPECT_FALSE(Polyline::updater->get_enabled());
    // The host's destruction may wait for the end of the frame, so its liveness is checked only
    // after one has run.
    RunFrame();
    EXPECT_FALSE(IsLiveReference(host));
}

}}  // namespace ::ORVEX_FILE_ID
