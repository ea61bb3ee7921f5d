#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSvgImporter.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformShape;
using MeshKit::MeshDeformSvgImporter;

struct Knot {
    Vector3 position, inHandle, outHandle;
};

class SvgImportTest : public testing::Test {
protected:
    ScriptRef<MeshDeformShape> MakeShape(int32_t axis) {
        ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("svg"));
        shape->axis = axis;
        return shape;
    }
    // Reads without the finishing step, so knots keep the document's coordinates.
    ScriptRef<MeshDeformShape> Load(const std::string& svg, int32_t axis = 1) {
        ScriptRef<MeshDeformShape> shape = MakeShape(axis);
        New<MeshDeformSvgImporter>()->Load(ScriptString::FromUtf8(svg), shape, false, 0);
        return shape;
    }
    // A path's knots, read in the XZ plane and given back as (x, y) of the path with z = 0.
    std::vector<Knot> PathKnots(const std::string& d, int32_t spline = 0) {
        const ScriptRef<MeshDeformShape> shape = Load("<svg><path d=\"" + d + "\"/></svg>", 2);
        return Knots(shape, spline);
    }
    static std::vector<Knot> Knots(const ScriptRef<MeshDeformShape>& shape, int32_t spline) {
        std::vector<Knot> out;
        const ScriptRef<MeshDeformSpline> s = shape->splines->get_Item(spline);
        for (int32_t i = 0; i < s->points->get_Count(); ++i) {
            const ScriptRef<MeshDeformSplinePoint> p = s->points->get_Item(i);
            out.push_back({p->position, p->inHandle, p->outHandle});
        }
        return out;
    }
    static void ExpectCorners(const std::vector<Knot>& knots, std::initializer_list<Vector3> corners) {
        ASSERT_EQ(knots.size(), corners.size());
        size_t i = 0;
        for (const Vector3 c : corners) {
            ExpectNear(knots[i].position, c);
            ExpectNear(knots[i].inHandle, c);
            ExpectNear(knots[i].outHandle, c);
            ++i;
        }
    }
    // Path knots joined by lines: each knot's out handle lies on the next knot, the last's on itself
    // or, where the path returned to its start, on the first.
    static void ExpectLine(const std::vector<Knot>& knots, std::initializer_list<Vector3> corners, bool returned = false) {
        ASSERT_EQ(knots.size(), corners.size());
        const std::vector<Vector3> c(corners);
        for (size_t i = 0; i < c.size(); ++i) {
            ExpectNear(knots[i].position, c[i]);
            ExpectNear(knots[i].inHandle, c[i]);
            ExpectNear(knots[i].outHandle, c[i + 1 < c.size() ? i + 1 : (returned ? 0 : i)]);
        }
    }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(SvgImportTest, ACircleBecomesFourKnotsInTheShapesPlane) {
    const ScriptRef<MeshDeformShape> shape = Load("<svg><circle cx=\"10\" cy=\"5\" r=\"2\"/></svg>");
    ASSERT_EQ(shape->splines->get_Count(), 1);
    EXPECT_TRUE(shape->splines->get_Item(0)->closed);
    const std::vector<Knot> knots = Knots(shape, 0);
    ASSERT_EQ(knots.size(), 4u);
    ExpectNear(knots[0].position, Vector3(12, 0, 5));
    ExpectNear(knots[0].inHandle, Vector3(12, 0, 3.896428f));
    ExpectNear(knots[0].outHandle, Vector3(12, 0, 6.103572f));
    ExpectNear(knots[1].position, Vector3(10, 0, 7));
    ExpectNear(Knots(Load("<circle cx=\"10\" cy=\"5\" r=\"2\"/>", 2), 0)[0].position, Vector3(12, 5, 0));
    ExpectNear(Knots(Load("<circle cx=\"10\" cy=\"5\" r=\"2\"/>", 0), 0)[0].position, Vector3(0, 12, 5));

    const ScriptRef<MeshDeformShape> imported = MakeShape(1);
    const float length = New<MeshDeformSvgImporter>()->Import("<circle cx=\"10\" cy=\"5\" r=\"2\"/>"_s, imported, 1, false, 0);
    EXPECT_NEAR(length, 2 * 3.14159265f * 2, 0.05f);
    const std::vector<Knot> centred = Knots(imported, 0);
    ExpectNear(centred[0].position, Vector3(-2, 0, 0));
    ExpectNear(centred[1].position, Vector3(0, 0, 2));
    ExpectNear(centred[2].position, Vector3(2, 0, 0));
    ExpectNear(centred[3].position, Vector3(0, 0, -2));
}

TEST_F(SvgImportTest, EllipsesRectanglesAndPolygonsInNestedGroups) {
    const ScriptRef<MeshDeformShape> shape = Load(
        "<svg><g><ellipse cx=\"1\" cy=\"2\" rx=\"4\" ry=\"1\"/><g><rect x=\"0\" y=\"0\" width=\"2\" height=\"1\"/></g></g>"
        "<text>ignored</text><line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/><polygon points=\"0,0 1,0  1,1\"><circle r=\"1\"/></polygon></svg>");
    ASSERT_EQ(shape->splines->get_Count(), 4);
    const std::vector<Knot> ellipse = Knots(shape, 0);
    ExpectNear(ellipse[0].position, Vector3(5, 0, 2));
    ExpectNear(ellipse[1].position, Vector3(1, 0, 3));
    ExpectNear(ellipse[2].position, Vector3(-3, 0, 2));
    ExpectNear(ellipse[3].position, Vector3(1, 0, 1));
    ExpectCorners(Knots(shape, 1), {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(2, 0, 1), Vector3(2, 0, 0)});
    ExpectCorners(Knots(shape, 2), {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1)});
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(shape->splines->get_Item(i)->closed);
    EXPECT_EQ(Knots(shape, 3).size(), 4u);   // the circle inside the polygon
    OrvexTest::LogCapture log;
    Load("<rect width=\"1\" height=\"1\" rx=\"0.2\"/>");
    EXPECT_TRUE(Logged(log, "rounded rectangle corners"));
}

TEST_F(SvgImportTest, AddingKeepsOrRefillsSplinesFromTheStartIndex) {
    const ScriptRef<MeshDeformShape> shape = MakeShape(1);
    const ScriptRef<MeshDeformSvgImporter> importer = New<MeshDeformSvgImporter>();
    importer->Import("<circle cx=\"0\" cy=\"0\" r=\"1\"/><circle cx=\"5\" cy=\"0\" r=\"1\"/>"_s, shape, 1, false, 0);
    ASSERT_EQ(shape->splines->get_Count(), 2);
    const Vector3 kept = shape->splines->get_Item(0)->points->get_Item(0)->position;
    importer->Import("<rect x=\"10\" y=\"10\" width=\"2\" height=\"2\"/>"_s, shape, 3, true, 2);
    ASSERT_EQ(shape->splines->get_Count(), 3);
    ExpectNear(shape->splines->get_Item(0)->points->get_Item(0)->position, kept);
    ExpectNear(shape->splines->get_Item(2)->points->get_Item(0)->position, Vector3(3, 0, -3));   // centred, scaled, mirrored
    // From index 1 on: spline 1 refilled, then one appended for the third element.
    importer->Import("<rect width=\"1\" height=\"1\"/><rect width=\"1\" height=\"1\"/><rect width=\"1\" height=\"1\"/>"_s, shape, 1, true, 1);
    ASSERT_EQ(shape->splines->get_Count(), 4);
    ExpectNear(shape->splines->get_Item(0)->points->get_Item(0)->position, kept);
    EXPECT_EQ(shape->splines->get_Item(1)->points->get_Count(), 4);
    EXPECT_EQ(shape->currentSpline, 1);
}

TEST_F(SvgImportTest, LinesAndClosepathKeepEveryCorner) {
    ExpectLine(PathKnots("M0,0 L10,0 L10,10 L0,10 L0,0 Z"), {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0), Vector3(0, 10, 0)}, true);
    // A triangle that closes without returning keeps its third corner.
    ExpectLine(PathKnots("M0,0 L10,0 L10,10 Z"), {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0)});
    ExpectLine(PathKnots("M0,0 l10,0 10,0"), {Vector3(0, 0, 0), Vector3(20, 0, 0)});
    ExpectLine(PathKnots("M5,5 H1 9 h1 2"), {Vector3(5, 5, 0), Vector3(9, 5, 0), Vector3(12, 5, 0)});
    ExpectLine(PathKnots("M5,5 V1 9 v1 2"), {Vector3(5, 5, 0), Vector3(5, 9, 0), Vector3(5, 12, 0)});
    ExpectLine(PathKnots("M10-5L20-5.5e1"), {Vector3(10, -5, 0), Vector3(20, -55, 0)});
    ExpectLine(PathKnots("L5,5 C1,1 2,2 3,3 M1,1 l2,2"), {Vector3(1, 1, 0), Vector3(3, 3, 0)});
    ExpectLine(PathKnots("m1,1 2,2 Q1,1 2,2 A1 1 0 0 1 3 3 l1,0"), {Vector3(1, 1, 0), Vector3(2, 1, 0)});
}

TEST_F(SvgImportTest, CurvesSetHandlesAndSmoothCurvesReflectThem) {
    const std::vector<Knot> curve = PathKnots("M0,0 C0,5 10,5 10,0");
    ASSERT_EQ(curve.size(), 2u);
    ExpectNear(curve[0].outHandle, Vector3(0, 5, 0));
    ExpectNear(curve[1].position, Vector3(10, 0, 0));
    ExpectNear(curve[1].inHandle, Vector3(10, 5, 0));
    ExpectNear(curve[1].outHandle, Vector3(10, -5, 0));
    const std::vector<Knot> shifted = PathKnots("M2,2 c-2,3 8,3 8,-2");
    ExpectNear(shifted[0].outHandle, Vector3(0, 5, 0));
    ExpectNear(shifted[1].inHandle, Vector3(10, 5, 0));
    ExpectNear(shifted[1].position, Vector3(10, 0, 0));
    const std::vector<Knot> relative = PathKnots("M2,2 c0,5 10,5 10,0");
    ExpectNear(relative[1].position, Vector3(12, 2, 0));
    ExpectNear(relative[1].inHandle, Vector3(12, 7, 0));
    const std::vector<Knot> smooth = PathKnots("M0,0 C0,5 10,5 10,0 S20,-5 20,0 s10,5 10,0");
    ASSERT_EQ(smooth.size(), 4u);
    ExpectNear(smooth[1].outHandle, Vector3(10, -5, 0));   // untouched: the smooth curve's first control point
    ExpectNear(smooth[2].position, Vector3(20, 0, 0));
    ExpectNear(smooth[2].inHandle, Vector3(20, -5, 0));
    ExpectNear(smooth[3].position, Vector3(30, 0, 0));
    ExpectNear(smooth[3].inHandle, Vector3(30, 5, 0));
}

TEST_F(SvgImportTest, EachMovetoStartsASpline) {
    const ScriptRef<MeshDeformShape> shape = Load("<path d=\"M0,0 L1,0 M5,5 Z\"/>", 2);
    ASSERT_EQ(shape->splines->get_Count(), 2);
    EXPECT_FALSE(shape->splines->get_Item(0)->closed);
    EXPECT_TRUE(shape->splines->get_Item(1)->closed);
    EXPECT_EQ(shape->splines->get_Item(1)->points->get_Count(), 0);
}

// A closepath takes the current point back to where its spline started, so a relative moveto
// after it, as editors write a shape with holes, starts from there and not from the last corner.
TEST_F(SvgImportTest, ARelativeMovetoAfterAClosepathStartsFromTheClosedSplinesStart) {
    const ScriptRef<MeshDeformShape> shape = Load("<path d=\"m10,10 h20 v20 z m5,5 h10 v10 z\"/>", 2);
    ASSERT_EQ(shape->splines->get_Count(), 2);
    ExpectLine(Knots(shape, 0), {Vector3(10, 10, 0), Vector3(30, 10, 0), Vector3(30, 30, 0)});
    ExpectLine(Knots(shape, 1), {Vector3(15, 15, 0), Vector3(25, 15, 0), Vector3(25, 25, 0)});
}

TEST_F(SvgImportTest, UnreadableNumbersEndTheImportWithAnError) {
    const char* documents[] = {"<circle cx=\"ten\" r=\"1\"/>", "<polygon points=\"0,0 1\"/>", "<path d=\"M0\"/>",
                               "<path d=\"M0,0 C1,1 2,2\"/>", "<path d=\"M0,0 L1..5,1\"/>",
                               // Numbers that are none, or too large to hold, are no coordinates either.
                               "<circle cx=\"NaN\" r=\"1\"/>", "<path d=\"M0,0 L1e39,1\"/>", "<rect width=\"Infinity\" height=\"1\"/>"};
    for (const char* document : documents) {
        const ScriptRef<MeshDeformShape> shape = MakeShape(1);
        OrvexTest::LogCapture log;
        EXPECT_EQ(New<MeshDeformSvgImporter>()->Import(ScriptString::FromUtf8(document), shape, 1, false, 0), 0) << document;
        EXPECT_TRUE(Logged(log, "MeshDeformSvgImporter: the shape text could not be read")) << document;
    }
}

// An editor writes a round outline in relative curves that come back to the start; the sums of
// the steps miss the start by float rounding, and the closepath still merges the closing knot
// there, so the closing segment does not loop out along a handle that spans the whole curve.
TEST_F(SvgImportTest, RelativeCurvesBackToTheStartCloseOnTheFirstKnot) {
    const std::vector<Knot> knots = PathKnots(
        "m501.39,123.45 c6.82,0 12.34,5.52 12.34,12.34 0,6.82 -5.52,12.34 -12.34,12.34 "
        "-6.82,0 -12.34,-5.52 -12.34,-12.34 0,-6.82 5.52,-12.34 12.34,-12.34 z");
    ASSERT_EQ(knots.size(), 4u);
    // The first knot is the moveto's point, its in handle the closing curve's second control point.
    ExpectNear(knots[0].position, Vector3(501.39f, 123.45f, 0));
    ExpectNear(knots[0].inHandle, Vector3(494.57f, 123.45f, 0), 1e-3f);
    ExpectNear(knots[3].position, Vector3(489.05f, 135.79f, 0), 1e-3f);
}

// A half disc: one curve over the top, and the closepath draws the flat side straight back to the
// start, however the curve left its end knot's out handle.
TEST_F(SvgImportTest, AClosepathAfterACurveThatEndsAwayFromTheStartDrawsAStraightSide) {
    for (const char* d : {"M0,0 C0,5 10,5 10,0 Z", "m0,0 c0,5 10,5 10,0 z", "M0,0 C0,5 10,5 10,0 S20,-5 20,0 Z"}) {
        SCOPED_TRACE(d);
        const ScriptRef<MeshDeformShape> shape = Load(std::string("<svg><path d=\"") + d + "\"/></svg>", 2);
        const ScriptRef<MeshDeformSpline> s = shape->splines->get_Item(0);
        ASSERT_TRUE(s->closed);
        const int32_t last = s->points->get_Count() - 1;
        // Both ends lie on the x axis: the side between them stays on it.
        for (const float t : {0.25f, 0.5f, 0.75f}) EXPECT_NEAR(s->GetSegmentPoint(last, t).y, 0, 1e-5f) << t;
    }
}

// A closepath ends its subpath: a repeated one changes nothing, and drawing after one with no
// moveto starts a new spline at the closed one's start.
TEST_F(SvgImportTest, AClosepathEndsItsSubpath) {
    const Vector3 o(0, 0, 0), a(10, 0, 0), b(10, 10, 0);
    struct Case {
        const char* d;
        std::vector<std::vector<Vector3>> splines;
        bool lastClosed = true;
    };
    const Case cases[] = {
        {"M0,0 L10,0 L10,10 Z Z", {{o, a, b}}},
        {"M0,0 L10,0 L10,10 z z z", {{o, a, b}}},
        {"M0,0 L10,0 L10,10 Z L0,10", {{o, a, b}, {o, Vector3(0, 10, 0)}}, false},
        {"m0,0 l10,0 l0,10 z l5,-5 z", {{o, a, b}, {o, Vector3(5, -5, 0)}}},
        {"M0,0 L10,0 L10,10 Z Z H5 Z", {{o, a, b}, {o, Vector3(5, 0, 0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const ScriptRef<MeshDeformShape> shape = Load(std::string("<svg><path d=\"") + c.d + "\"/></svg>", 2);
        ASSERT_EQ(shape->splines->get_Count(), static_cast<int32_t>(c.splines.size()));
        for (size_t k = 0; k < c.splines.size(); ++k) {
            const std::vector<Knot> knots = Knots(shape, static_cast<int32_t>(k));
            EXPECT_EQ(shape->splines->get_Item(static_cast<int32_t>(k))->closed, k + 1 < c.splines.size() || c.lastClosed) << k;
            ASSERT_EQ(knots.size(), c.splines[k].size()) << k;
            for (size_t i = 0; i < knots.size(); ++i) {
                ExpectNear(knots[i].position, c.splines[k][i]);
                ExpectNear(knots[i].outHandle, c.splines[k][i + 1 < knots.size() ? i + 1 : i]);
            }
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
