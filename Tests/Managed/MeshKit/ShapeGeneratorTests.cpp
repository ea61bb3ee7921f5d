/*
 * Drives MeshKit's spline generators and checks the knots they write into spline 0, along with the
 * mesh built from a spline that was left empty. A test makes a shape through the fixture, sets its
 * fields, has it built and reads the result back from the same object. The build is asked for
 * directly, through Rebuild, or by running a scene frame. Settings stay on the shape between
 * builds, and a build stores the corrected value of an out-of-range setting in its field, so later
 * steps of a test depend on earlier ones. Fields a test leaves alone keep their defaults, and many
 * expected numbers rest on those.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/MeshKit/MeshDeformArcShape.h"
#include "Managed/MeshKit/MeshDeformCircleShape.h"
#include "Managed/MeshKit/MeshDeformEllipseShape.h"
#include "Managed/MeshKit/MeshDeformLineShape.h"
#include "Managed/MeshKit/MeshDeformPolygonShape.h"
#include "Managed/MeshKit/MeshDeformRoundedRectShape.h"
#include "Managed/MeshKit/MeshDeformSpiralShape.h"
#include "Managed/MeshKit/MeshDeformStarShape.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using namespace MeshKit;

// googletest constructs a new fixture for each test, so every test starts with its own scene and
// no shape carries over.
class ShapeGeneratorTest : public testing::Test {
protected:
    // The shape is returned unbuilt: the caller sets its fields first and then builds, and spline
    // 0 should not be read before that.
    template <class T> ScriptRef<T> Make() {
        GameObject& object = m_Scene.Make("generator");
        ScriptRef<T> shape = AddBehaviour<T>(m_Scene, object);
        shape->axis = 2;   // the authored XY plane
        return shape;
    }
    // Looks spline 0 up again at each call, so it shows the state after the latest build. A
    // reference to a derived shape converts to the base reference here, which lets one helper
    // serve every generator.
    static ScriptRef<MeshDeformSpline> First(const ScriptRef<MeshDeformShape>& shape) { return shape->splines->get_Item(0); }
    static Vector3 PointOf(const ScriptRef<MeshDeformShape>& shape, int32_t i) { return First(shape)->points->get_Item(i)->position; }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(ShapeGeneratorTest, ArcsWrapTheirEndAngleAndCloseThroughTheCentre) {
    ScriptRef<MeshDeformArcShape> arc = Make<MeshDeformArcShape>();
    // The end lies below the start, so a full turn is added to it: the arc runs from 90 to 360
    // degrees. Its 270 degrees give four knots 90 apart, at 90, 180, 270 and 360, which puts knot
    // 1 at (-1, 0) and knot 3 at (1, 0).
    arc->startAngle = 90;
    arc->endAngle = 0;
    arc->BuildShape();
    ASSERT_EQ(First(arc)->points->get_Count(), 4);
    EXPECT_FALSE(First(arc)->closed);
    ExpectNear(PointOf(arc, 0), Vector3(0, 1, 0));
    ExpectNear(PointOf(arc, 1), Vector3(-1, 0, 0));
    ExpectNear(PointOf(arc, 3), Vector3(1, 0, 0));
    ExpectNear(First(arc)->points->get_Item(0)->inHandle, PointOf(arc, 0));   // the ends keep their outer handle on the point
    // Closing through the centre appends one knot after the four of the arc. That knot is the
    // origin, which the axis matrix leaves in place, so its expected position holds although the
    // axis changes as well.
    arc->closeToCenter = true;
    arc->axis = 1;
    arc->BuildShape();
    ASSERT_EQ(First(arc)->points->get_Count(), 5);
    EXPECT_TRUE(First(arc)->closed);
    ExpectNear(PointOf(arc, 4), Vector3(0, 0, 0));
}

TEST_F(ShapeGeneratorTest, CirclesAndEllipsesSpanTheirSizes) {
    ScriptRef<MeshDeformCircleShape> circle = Make<MeshDeformCircleShape>();
    circle->circleRadius = 2;
    circle->BuildShape();
    EXPECT_TRUE(First(circle)->closed);
    ExpectNear(PointOf(circle, 1), Vector3(0, 2, 0));
    ScriptRef<MeshDeformEllipseShape> ellipse = Make<MeshDeformEllipseShape>();
    // Width and height are full extents, so the knots lie at half of them: width 4 puts knot 0 at
    // x = 2. The negative height is stored as 0, which flattens knot 1 onto the origin until a
    // height of 2 lifts it to y = 1.
    ellipse->width = 4;
    ellipse->height = -1;
    ellipse->BuildShape();
    EXPECT_EQ(ellipse->height, 0);
    ExpectNear(PointOf(ellipse, 0), Vector3(2, 0, 0));
    ExpectNear(PointOf(ellipse, 1), Vector3(0, 0, 0));
    ellipse->height = 2;
    ellipse->BuildShape();
    ExpectNear(PointOf(ellipse, 1), Vector3(0, 1, 0));
    ExpectNear(PointOf(ellipse, 2), Vector3(-2, 0, 0));
    EXPECT_EQ(ellipse->GetHelpPage()->ToUtf8(), "ellipse.html");
}

TEST_F(ShapeGeneratorTest, SpiralsClampTheirPointsPerTurn) {
    ScriptRef<MeshDeformSpiralShape> spiral = Make<MeshDeformSpiralShape>();
    // Points per turn are held to 3 through 100. The single default turn has one knot more than
    // its points, since both ends are kept. The case of 8 must stay last, because the position
    // checks after the loop read knot 8 as the end of that turn, where the radius has gone from 1
    // to 0.75.
    const struct { int32_t given, stored; } cases[] = {{2, 3}, {500, 100}, {8, 8}};
    for (const auto& c : cases) {
        spiral->pointsPerTurn = c.given;
        spiral->BuildShape();
        EXPECT_EQ(spiral->pointsPerTurn, c.stored);
        EXPECT_EQ(First(spiral)->points->get_Count(), c.stored + 1);
    }
    ExpectNear(PointOf(spiral, 0), Vector3(1, 0, 0));
    ExpectNear(PointOf(spiral, 8), Vector3(0.75f, 0, 0), 1e-5f);
    // 0.05 turns at 8 points each is less than one step, yet the spiral still gets a start and an
    // end. Negative turns instead empty the spline, which itself stays in the list.
    spiral->turns = 0.05f;
    spiral->BuildShape();
    EXPECT_EQ(First(spiral)->points->get_Count(), 2);
    spiral->turns = -1;
    spiral->BuildShape();
    EXPECT_EQ(First(spiral)->points->get_Count(), 0);
}

TEST_F(ShapeGeneratorTest, LinesKeepAtLeastTwoPointsAndReachTheirTarget) {
    ScriptRef<MeshDeformLineShape> line = Make<MeshDeformLineShape>();
    line->pointCount = 1;
    line->lineLength = 4;
    line->BuildShape();
    EXPECT_EQ(line->pointCount, 2);
    // The line lies in local XZ before the axis matrix (XY: identity).
    ExpectNear(PointOf(line, 1), Vector3(0, 0, 4));
    GameObject& target = m_Scene.Make("target");
    Handle(target)->get_transform()->set_position(Vector3(3, 0, 0));
    // A target overrides the length and direction: three knots over a distance of 3 are 1.5 apart,
    // and the handle reaches a third of that spacing, from 1.5 to 2. By its length of 4 the line
    // would have put knot 1 at z = 2.
    line->target = Handle(target)->get_transform();
    line->pointCount = 3;
    line->BuildShape();
    ExpectNear(PointOf(line, 1), Vector3(1.5f, 0, 0));
    ExpectNear(First(line)->points->get_Item(1)->outHandle, Vector3(2, 0, 0));
}

TEST_F(ShapeGeneratorTest, PolygonsHaveOnePointPerSideOrTwoWithRoundedCorners) {
    ScriptRef<MeshDeformPolygonShape> polygon = Make<MeshDeformPolygonShape>();
    polygon->BuildShape();
    EXPECT_EQ(First(polygon)->points->get_Count(), 6);
    EXPECT_TRUE(First(polygon)->closed);
    polygon->cornerRadius = 0.1f;
    polygon->BuildShape();
    EXPECT_EQ(First(polygon)->points->get_Count(), 12);
    polygon->sides = 500;
    polygon->BuildShape();
    EXPECT_EQ(polygon->sides, 100);
    polygon->sides = 4;
    // The rounding has to go back to 0, or knot 0 would be one of a corner's two knots rather than
    // the corner. With the radius measured to the edges, the corner of a square lies at 1 / cos(45
    // degrees) = 1.4142.
    polygon->cornerRadius = 0;
    polygon->radiusToEdges = true;
    polygon->BuildShape();
    EXPECT_NEAR(PointOf(polygon, 0).x, 1.4142135f, 1e-5f);
}

TEST_F(ShapeGeneratorTest, RoundedRectanglesPlaceTwoKnotsPerCorner) {
    ScriptRef<MeshDeformRoundedRectShape> rect = Make<MeshDeformRoundedRectShape>();
    rect->BuildShape();
    ASSERT_EQ(First(rect)->points->get_Count(), 4);
    ExpectNear(PointOf(rect, 0), Vector3(0.5f, 0.5f, 0));
    ExpectNear(PointOf(rect, 2), Vector3(-0.5f, -0.5f, 0));
    EXPECT_NEAR(First(rect)->length, 4, 1e-5f);
    rect->cornerRadius = 0.1f;
    rect->width = -2;
    rect->BuildShape();
    EXPECT_EQ(rect->width, 0);
    // The build before this stored 0 in the width, so it has to be set again before the corner
    // knots can be checked.
    rect->width = 1;
    rect->BuildShape();
    ASSERT_EQ(First(rect)->points->get_Count(), 8);
    const ScriptRef<MeshDeformSplinePoint> knot = First(rect)->points->get_Item(0);
    // The knot sits one corner radius below the corner: 0.5 - 0.1 = 0.4. Both handles are
    // 0.0551786 away along the edge, about 0.5518 of the radius, the usual fraction for a cubic
    // Bezier curve that stands for a quarter circle.
    ExpectNear(knot->position, Vector3(0.5f, 0.4f, 0));
    ExpectNear(knot->inHandle, Vector3(0.5f, 0.3448214f, 0));
    ExpectNear(knot->outHandle, Vector3(0.5f, 0.4551786f, 0));
}

TEST_F(ShapeGeneratorTest, StarsAlternateInnerAndOuterPoints) {
    ScriptRef<MeshDeformStarShape> star = Make<MeshDeformStarShape>();
    star->BuildShape();
    ASSERT_EQ(First(star)->points->get_Count(), 12);
    ExpectNear(PointOf(star, 0), Vector3(1, 0, 0));
    // Twelve knots are 30 degrees apart, or 0.5235988 radians, so the first outer knot lies at
    // that angle on the radius of 2.
    ExpectNear(PointOf(star, 1), Vector3(2 * std::cos(0.5235988f), 2 * std::sin(0.5235988f), 0));
    // Rounding the outer points doubles their knots. With the count of 2 raised to 3, that makes 3
    // inner and 6 outer knots, 9 in all.
    star->outerRounding = 0.2f;
    star->twist = 270;
    star->pointCount = 2;
    star->BuildShape();
    EXPECT_EQ(star->twist, 180);
    EXPECT_EQ(star->pointCount, 3);
    EXPECT_EQ(First(star)->points->get_Count(), 9);
}

// A setting of no number passed the clamp and put no number into every knot; it is taken as 0.
TEST_F(ShapeGeneratorTest, RectangleStarAndPolygonSettingsOfNoNumberAreTakenAsZero) {
    // Every ordered comparison with a NaN is false, so a clamp written as plain comparisons can
    // let it through.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const auto expectFinite = [](const ScriptRef<MeshDeformShape>& shape) {
        const auto knots = First(shape)->points;
        // Without this an empty spline would pass, as the loop would have nothing to look at. A
        // failed assertion leaves only the lambda, and the test goes on.
        ASSERT_GT(knots->get_Count(), 0);
        for (int32_t i = 0; i < knots->get_Count(); ++i) {
            const Vector3 p = knots->get_Item(i)->position;
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
        }
        EXPECT_TRUE(std::isfinite(First(shape)->length));
    };
    ScriptRef<MeshDeformRoundedRectShape> rect = Make<MeshDeformRoundedRectShape>();
    rect->width = rect->height = rect->cornerRadius = nan;
    rect->BuildShape();
    EXPECT_EQ(rect->width, 0);
    EXPECT_EQ(rect->height, 0);
    EXPECT_EQ(rect->cornerRadius, 0);
    EXPECT_EQ(First(rect)->points->get_Count(), 4);
    expectFinite(rect);
    ScriptRef<MeshDeformStarShape> star = Make<MeshDeformStarShape>();
    star->outerRadius = star->twist = star->outerRounding = star->innerRounding = nan;
    star->BuildShape();
    EXPECT_EQ(star->outerRadius, 0);
    EXPECT_EQ(star->twist, 0);
    EXPECT_EQ(First(star)->points->get_Count(), 12);
    expectFinite(star);
    // The outer radius was stored as 0 by the last build. Setting it back leaves the inner radius
    // as the only NaN in this one.
    star->outerRadius = 2;
    star->innerRadius = nan;
    star->BuildShape();
    EXPECT_EQ(star->innerRadius, 0);
    expectFinite(star);
    ScriptRef<MeshDeformPolygonShape> polygon = Make<MeshDeformPolygonShape>();
    polygon->polygonRadius = nan;
    polygon->BuildShape();
    EXPECT_EQ(polygon->polygonRadius, 0);
    EXPECT_EQ(First(polygon)->points->get_Count(), 6);
    expectFinite(polygon);
}

TEST_F(ShapeGeneratorTest, ARebuildReplacesOnlyTheFirstSpline) {
    ScriptRef<MeshDeformStarShape> star = Make<MeshDeformStarShape>();
    star->BuildShape();
    // Spline 1 is added by hand and is not the generator's own: the rebuild must bring spline 0 to
    // 2 * 4 = 8 knots and leave the two knots here alone.
    star->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(1, 0, 0)));
    star->pointCount = 4;
    star->Rebuild();
    EXPECT_EQ(First(star)->points->get_Count(), 8);
    EXPECT_EQ(star->splines->get_Item(1)->points->get_Count(), 2);
}

TEST_F(ShapeGeneratorTest, PointCountsPastAMeshsVerticesAreReportedAndKeepTheSpline) {
    ScriptRef<MeshDeformSpiralShape> spiral = Make<MeshDeformSpiralShape>();
    // Both shapes are built with their defaults first, so there is a spline to keep when a later
    // count is refused: 8 * 1 + 1 = 9 knots for the spiral and 2 for the line.
    spiral->BuildShape();
    ScriptRef<MeshDeformLineShape> line = Make<MeshDeformLineShape>();
    line->BuildShape();
    // Huge turns saturated the point count, whose loop never ended; a huge line sized billions.
    for (const float turns : {1e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        spiral->turns = turns;
        // A new capture for each value means that every refused build has to log its own message;
        // one from an earlier round cannot satisfy the check.
        OrvexTest::LogCapture log;
        spiral->BuildShape();
        EXPECT_EQ(First(spiral)->points->get_Count(), 9) << turns;
        EXPECT_TRUE(Logged(log, "MeshDeformSpiralShape")) << turns;
    }
    spiral->turns = 650;   // 5201 points is a spiral like any other
    spiral->BuildShape();
    EXPECT_EQ(First(spiral)->points->get_Count(), 5201);
    line->pointCount = std::numeric_limits<int32_t>::max();
    OrvexTest::LogCapture log;
    line->BuildShape();
    EXPECT_EQ(First(line)->points->get_Count(), 2);
    EXPECT_TRUE(Logged(log, "MeshDeformLineShape"));
}

// A shape whose very first build is refused had no spline at all: its animated mesh build raised on
// spline 0 at every frame, as did its path queries. It has spline 0, empty, and builds an empty mesh.
TEST_F(ShapeGeneratorTest, AFirstBuildPastAMeshsVerticesLeavesAnEmptySpline) {
    ScriptRef<MeshDeformSpiralShape> spiral = Make<MeshDeformSpiralShape>();
    spiral->turns = 1e9f;
    ScriptRef<MeshDeformLineShape> line = Make<MeshDeformLineShape>();
    line->pointCount = std::numeric_limits<int32_t>::max();
    OrvexTest::LogCapture log;
    m_Scene.RunFrame();   // their start builds the shape
    for (const ScriptRef<MeshDeformShape>& shape : {ScriptRef<MeshDeformShape>(spiral), ScriptRef<MeshDeformShape>(line)}) {
        ASSERT_EQ(shape->splines->get_Count(), 1);
        EXPECT_EQ(First(shape)->points->get_Count(), 0);
        EXPECT_FALSE(First(shape)->closed);
        shape->generateMesh = true;
        // Type 0 fills the outline and types 1 to 3 sweep a tube, a box and a strip along the
        // path, so each way of building meets the spline without knots.
        for (const int32_t type : {0, 1, 2, 3}) {
            shape->meshType = type;
            EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { shape->BuildMesh(); }), "") << type;
            EXPECT_EQ(shape->mesh->get_vertexCount(), 0) << type;
        }
    }
}

TEST_F(ShapeGeneratorTest, ALineWhoseTargetIsDestroyedLiesAlongItsAngle) {
    ScriptRef<MeshDeformLineShape> line = Make<MeshDeformLineShape>();
    GameObject& target = m_Scene.Make("target");
    Handle(target)->get_transform()->set_position(Vector3(3, 0, 0));
    line->target = Handle(target)->get_transform();
    line->lineLength = 2;
    // The target goes at once, without waiting for a frame, while the line's field still refers to
    // it. The build therefore has to tell a destroyed target from a live one and fall back to the
    // length of 2 along z, not reach for x = 3.
    OrvexEngine::Object::DestroyImmediate(Handle(target));
    line->BuildShape();
    ExpectNear(PointOf(line, 1), Vector3(0, 0, 2));
}

}}  // namespace ::ORVEX_FILE_ID
