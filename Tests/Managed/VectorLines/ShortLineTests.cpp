// Lines of few points, odd pairs, points that all meet and drawn ranges past the points: each is
// built and drawn without an error and without numbers that are no number.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/VectorLines/CapStyle.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;
using VectorLines::CapPlacement;
using VectorLines::JoinStyle;

class ShortLineTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        MakeMainCamera(Vector3(0, 0, -10));
    }
    static void UseCaps(const ScriptRef<Polyline>& line) {
        if (!Polyline::capStyles) Polyline::capStyles = New<Polyline::CapStyleMap>();
        Polyline::capStyles->set_Item("short"_s, New<VectorLines::CapStyle>(1.0f, 1.0f));
        line->capStyleKey = "short"_s;
        line->capPlacement = CapPlacement::BothEnds;
    }
    static int32_t TriangleCount(const ScriptRef<Polyline>& line) { return line->mesh->get_triangles()->GetLength(); }
    static bool AllFinite(const ScriptRef<Polyline>& line) {
        for (int32_t i = 0; i < line->meshVertices->GetLength(); ++i) {
            const Vector3 v = (*line->meshVertices)[i];
            const OrvexEngine::Vector2 uv = (*line->meshUVs)[i];
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(uv.x)) return false;
        }
        return true;
    }
};

struct ShortCase {
    const char* name;
    std::vector<Vector2> points;
    LineKind kind;
    JoinStyle join;
    int32_t indices;  // body and bridge indices, caps not counted
};

// Every kind and join of 0, 1 and 2 points, and separate segments of an odd count whose last point
// pairs with none.
TEST_F(ShortLineTest, LinesOfFewPointsAndOddPairsAreBuiltAndDrawnWithEveryJoinAndCaps) {
    const std::vector<ShortCase> cases = {
        {"empty strip", {}, LineKind::Strip, JoinStyle::Miter, 0},
        {"empty bridged strip", {}, LineKind::Strip, JoinStyle::Bridge, 0},
        {"empty segments", {}, LineKind::Segments, JoinStyle::Miter, 0},
        {"empty dots", {}, LineKind::Dots, JoinStyle::None, 0},
        {"one-point strip", {Vector2(5, 5)}, LineKind::Strip, JoinStyle::Miter, 0},
        {"one-point bridged strip", {Vector2(5, 5)}, LineKind::Strip, JoinStyle::Bridge, 0},
        {"one-point segments", {Vector2(5, 5)}, LineKind::Segments, JoinStyle::Miter, 0},
        {"one dot", {Vector2(5, 5)}, LineKind::Dots, JoinStyle::None, 6},
        {"two-point bridged strip", {Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, JoinStyle::Bridge, 6},
        {"closed two-point bridged strip", {Vector2(3, 3), Vector2(3, 3)}, LineKind::Strip, JoinStyle::Bridge, 12},
        {"three separate points", {Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, LineKind::Segments, JoinStyle::Miter, 6},
        {"five separate points", {Vector2(0, 0), Vector2(10, 0), Vector2(10, 0), Vector2(10, 10), Vector2(0, 9)},
         LineKind::Segments, JoinStyle::Miter, 12},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same points in the world are projected to the overlay and drawn in space.
        std::vector<Vector3> world;
        for (const Vector2 p : c.points) world.push_back(Vector3(p.x * 0.1f, p.y * 0.1f, 0));
        for (const bool caps : {false, true}) {
            for (const bool flat : {true, false}) {
                Polyline::failed = false;
                ScriptRef<Polyline> line;
                ASSERT_NO_THROW(line = flat ? FlatLine(c.points, c.kind, {2}) : SpaceLine(world, c.kind, {2}));
                line->joinStyle = c.join;
                if (caps) UseCaps(line);
                line->stretchTexture = true;
                ASSERT_NO_THROW(line->RenderFlat());
                ASSERT_NO_THROW(flat ? line->RenderFlat() : line->RenderInSpace());
                EXPECT_FALSE(Polyline::failed) << flat;
                EXPECT_EQ(line->indexCount, c.indices) << flat;
                EXPECT_EQ(TriangleCount(line), c.indices + (caps && c.kind != LineKind::Dots ? 12 : 0)) << flat;
                EXPECT_TRUE(AllFinite(line)) << flat;
                // Ranges past the last segment or backwards colour no vertex before the first.
                for (const auto& [first, last] : {std::pair(2, 5), std::pair(3, -2)})
                    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { line->Paint(Color(1, 0, 0, 1), first, last); }), "")
                        << flat << " " << first << " " << last;
            }
        }
    }
}

// A line whose points were replaced by fewer, its drawn and hidden ranges left reaching past them.
TEST_F(ShortLineTest, RangesPastTheEndOfTheirPointsDrawOnlyThePointsThereAre) {
    struct RangeCase {
        const char* name;
        int32_t rangeFirst, rangeLast, hideBefore, hideFrom;
    };
    const RangeCase cases[] = {
        {"drawn to past the end", 0, 7, 0, 3},
        {"drawn from before the start", -2, 0, 0, 3},
        {"hidden before past the end", 0, 0, 6, 3},
        {"hidden from before the start", 0, 0, 0, -4},
        // Far enough outside the points to wrap when counted in vertices.
        {"drawn from far past the end", std::numeric_limits<int32_t>::max(), 0, 0, 3},
        {"hidden before far past the end", 0, 0, std::numeric_limits<int32_t>::max(), 3},
        {"drawn to far before the start", 0, -(1 << 29) - 1, 0, 3},
        {"hidden from far before the start", 0, 0, 0, -(1 << 29) - 1},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const LineKind kind : {LineKind::Strip, LineKind::Segments, LineKind::Dots}) {
            for (const JoinStyle join : {JoinStyle::Miter, JoinStyle::Bridge}) {
                Polyline::failed = false;
                ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(10, 10)}, kind, {1});
                line->joinStyle = kind == LineKind::Strip ? join : JoinStyle::Miter;
                UseCaps(line);
                line->rangeFirst = c.rangeFirst;
                line->rangeLast = c.rangeLast;
                line->hideBefore = c.hideBefore;
                line->hideFrom = c.hideFrom;
                ASSERT_NO_THROW(line->RenderFlat()) << int(kind);
                EXPECT_FALSE(Polyline::failed);
                EXPECT_TRUE(AllFinite(line));
            }
        }
    }
}

// Widths are one for the line, one per segment or one per point, each a number: any other count has
// no width for some segment, so the line is refused as it is made rather than failing at every draw.
TEST_F(ShortLineTest, ALineIsRefusedWhenItsWidthsAreNotOneOrOnePerSegmentOrPoint) {
    const std::vector<Vector2> four = {Vector2(0, 0), Vector2(10, 0), Vector2(10, 10), Vector2(0, 10)};
    struct WidthCase {
        LineKind kind;
        std::vector<float> widths;
        bool accepted;
    };
    const WidthCase cases[] = {
        {LineKind::Strip, {1}, true},           {LineKind::Strip, {1, 2, 3}, true},    {LineKind::Strip, {1, 2, 3, 4}, true},
        {LineKind::Strip, {}, false},           {LineKind::Strip, {1, 2}, false},      {LineKind::Strip, {1, 2, 3, 4, 5}, false},
        {LineKind::Segments, {1, 2}, true},     {LineKind::Segments, {1, 2, 3, 4}, true}, {LineKind::Segments, {1, 2, 3}, false},
        {LineKind::Dots, {1, 2, 3, 4}, true},   {LineKind::Dots, {1, 2}, false},
        // A width that is no number spread it to the corners of its segment and, mitered, of its neighbours.
        {LineKind::Strip, {1, std::numeric_limits<float>::quiet_NaN(), 3}, false},
        {LineKind::Dots, {std::numeric_limits<float>::quiet_NaN()}, false},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", " << c.widths.size() << " widths");
        ScriptRef<Polyline> line;
        const std::string raised = OrvexTest::RaisedExceptionName([&] {
            line = FlatLine(four, c.kind, c.widths);
        });
        EXPECT_EQ(raised, c.accepted ? "" : "ArgumentException");
        if (!line) continue;
        EXPECT_NO_THROW(line->RenderFlat());
        EXPECT_FALSE(Polyline::failed);
    }
}

// Flat ends a hair apart (1e-30 pixels) have a squared distance of 0 in single precision: the
// offsets divided by it were infinite or no number, and the line's mesh with them.
TEST_F(ShortLineTest, FlatEndsTooCloseToMeasureAreDrawnAsEndsThatMeet) {
    struct HairCase {
        const char* name;
        LineKind kind;
        JoinStyle join;
        float stretch;
    };
    const HairCase cases[] = {
        {"strip", LineKind::Strip, JoinStyle::None, 0},
        {"mitered strip", LineKind::Strip, JoinStyle::Miter, 0},
        {"stretched strip", LineKind::Strip, JoinStyle::None, 2},
        {"segments", LineKind::Segments, JoinStyle::Miter, 0},
    };
    for (const HairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Polyline::failed = false;
        ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(1e-30f, -1e-30f), Vector2(8, 0), Vector2(8, 8)}, c.kind, {2});
        line->joinStyle = c.join;
        line->stretch = c.stretch;
        line->RenderFlat();
        EXPECT_FALSE(Polyline::failed);
        EXPECT_TRUE(AllFinite(line));
        // The hair's quad sits on its start, as a segment whose ends meet does.
        EXPECT_EQ(Vertex(line, 0), Vertex(line, 3));
    }
}

}}  // namespace ::ORVEX_FILE_ID
