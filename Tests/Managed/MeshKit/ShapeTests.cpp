/*
 * Checks a deform shape's splines against geometry worked out by hand: the default circle, points
 * along a path, nearest points, outlines and the animation clock. A test makes its shape in a
 * scene, fills the spline list or lets the shape build its circle, then reads the list back.
 * Outlines are appended to that same list, so a source index stays valid while the newest result
 * is the last item. The arc factor and the help address are static, so their state outlives a
 * single test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/OrvexEngine/Time.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformShape;

class MeshDeformShapeTest : public testing::Test {
protected:
    // No frame has run when the shape is returned, and its spline list is still empty. Tests that
    // add splines rely on this: the first one they add is spline 0, and the first outline after it
    // is spline 1.
    ScriptRef<MeshDeformShape> MakeShape() {
        GameObject& object = m_Scene.Make("shape");
        return AddBehaviour<MeshDeformShape>(m_Scene, object);
    }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(MeshDeformShapeTest, AFreshShapeStartsAsAClosedUnitCircleInXZ) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    // The circle is not there until the shape has been through a frame; a call to Rebuild makes it
    // as well, as the axis test does.
    m_Scene.RunFrame();
    ASSERT_EQ(shape->splines->get_Count(), 1);
    const ScriptRef<MeshDeformSpline> s = shape->splines->get_Item(0);
    EXPECT_TRUE(s->closed);
    ASSERT_EQ(s->points->get_Count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const Vector3 p = s->points->get_Item(i)->position;
        EXPECT_NEAR(p.y, 0, 1e-6f);
        EXPECT_NEAR(p.get_magnitude(), 1, 1e-6f);
    }
    ExpectNear(s->points->get_Item(1)->position, Vector3(0, 0, -1));
    EXPECT_NEAR(s->length, 6.2831855f, 0.01f);
}

TEST_F(MeshDeformShapeTest, TheAxisPicksThePlaneOfTheCircle) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    // The new axis takes effect through Rebuild. With axis 2 the second point is at +Y, so the
    // circle lies in XY.
    shape->axis = 2;
    shape->Rebuild();
    ExpectNear(shape->splines->get_Item(0)->points->get_Item(1)->position, Vector3(0, 1, 0));
    shape->axis = 0;
    shape->Rebuild();
    // The YZ plane, mirrored.
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(shape->splines->get_Item(0)->points->get_Item(i)->position.x, 0, 1e-6f);
    ExpectNear(shape->splines->get_Item(0)->points->get_Item(0)->position, Vector3(0, 0, 1));
    ExpectNear(shape->splines->get_Item(0)->points->get_Item(1)->position, Vector3(0, -1, 0));
}

TEST_F(MeshDeformShapeTest, BeginFirstSplineEmptiesOnlyTheFirst) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    for (int32_t i = 0; i < 3; ++i) {
        ScriptRef<MeshDeformSpline> s = StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, float(i + 1)));
        // The flag is set so that the check below shows BeginFirstSpline opening the first spline
        // as well as emptying it.
        s->closed = true;
        shape->splines->Add(s);
    }
    const ScriptRef<MeshDeformSpline> first = shape->BeginFirstSpline();
    EXPECT_EQ(first->points->get_Count(), 0);
    EXPECT_FALSE(first->closed);
    EXPECT_EQ(shape->splines->get_Item(1)->points->get_Count(), 2);
    EXPECT_EQ(shape->splines->get_Item(2)->points->get_Count(), 2);
}

TEST_F(MeshDeformShapeTest, PointsContinueStraightPastTheEndsOfAnOpenSpline) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
    // The parameter is a fraction of the length and is not clamped on an open spline: -0.5 × 10
    // gives x = -5 and 1.5 × 10 gives 15.
    ExpectNear(shape->GetPoint(0, -0.5f, true), Vector3(-5, 0, 0), 1e-3f);
    ExpectNear(shape->GetPoint(0, 1.5f, true), Vector3(15, 0, 0), 1e-3f);
    ExpectNear(shape->GetPoint(1, 0.3f, true), Vector3(10, 0, 0), 1e-4f);   // beyond the list: the end of spline 0
    // The rotation's forward axis points against the direction of travel, here -X on a path
    // towards +X, while the path frame below maps the same axis to +X. Code that mixes the two
    // ends up half a turn off.
    ExpectNear(shape->GetRotation(0, 0.5f) * Vector3(0, 0, 1), Vector3(-1, 0, 0), 1e-4f);
    shape->pathBaseMatrix = OrvexEngine::Matrix4x4::get_identity();   // zero until a sweep sets it
    ExpectNear(shape->GetPathFrame(0.5f).MultiplyVector(Vector3(0, 0, 1)), Vector3(1, 0, 0), 1e-4f);
}

TEST_F(MeshDeformShapeTest, TheNearestPointRefinesTheCoarseScan) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
    int32_t segment = -1;
    Vector3 ahead;
    float t = 0;
    // With 0 refining steps the answer is the best sample of the scan, 3.3 for a target at 3.333.
    // The 9 steps of the second call close the gap, so t becomes 3.333 / 10 = 0.3333. The target's
    // height of 2 does not matter, being square to the path.
    const Vector3 coarse = shape->FindNearestPoint(Vector3(3.333f, 2, 0), 0, segment, ahead, t);
    EXPECT_NEAR(coarse.x, 3.3f, 1e-3f);
    const Vector3 fine = shape->FindNearestPoint(Vector3(3.333f, 2, 0), 9, segment, ahead, t);
    EXPECT_NEAR(fine.x, 3.333f, 1e-3f);
    EXPECT_NEAR(t, 0.3333f, 1e-4f);
    EXPECT_GT(ahead.x, fine.x);
}

TEST_F(MeshDeformShapeTest, TheArcHandleFactorOfAQuarterCircleIsRemembered) {
    const float factor = MeshDeformShape::GetArcHandleFactor(1.5707964f);
    EXPECT_NEAR(factor, 0.5518f, 1e-4f);
    EXPECT_EQ(MeshDeformShape::lastArcAngle, 1.5707964f);
    MeshDeformShape::lastArcFactor = 0.25f;   // a remembered angle answers without bisecting
    EXPECT_EQ(MeshDeformShape::GetArcHandleFactor(1.5707964f), 0.25f);
    // The statics outlive the test, so the planted 0.25 must not stay paired with a quarter
    // circle: a later request for that angle would get it back. An angle that is not asked for
    // forces a new calculation.
    MeshDeformShape::lastArcAngle = -9999;
}

TEST_F(MeshDeformShapeTest, AnOffsetSquaresCornersMoveAlongTheirBisectors) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    const ScriptRef<MeshDeformSpline> square =
        Polygon({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 2), Vector3(0, 0, 2)});
    shape->splines->Add(square);
    // A width of 1 shifts the sides by half of it, 0.5. At a right-angled corner the two shifts
    // combine to 0.5 × √2 = 0.7071 along the bisector, the distance checked below.
    shape->AddOutlineSpline(0, 1, true);
    const ScriptRef<MeshDeformSpline> outline = shape->splines->get_Item(1);
    ASSERT_EQ(outline->points->get_Count(), 4);
    EXPECT_TRUE(outline->closed);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_NEAR((outline->points->get_Item(i)->position - square->points->get_Item(i)->position).get_magnitude(), 0.70710677f, 1e-4f);
    shape->AddOutlineSpline(0, 1, false);
    for (int32_t i = 0; i < 4; ++i) ExpectNear(shape->splines->get_Item(2)->points->get_Item(i)->position, square->points->get_Item(i)->position);
    // Along +Z a positive width moves the copy towards +X.
    const ScriptRef<MeshDeformSpline> line = StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 4));
    const ScriptRef<MeshDeformSpline> moved = New<MeshDeformSpline>();
    // BuildOutline takes its source and target directly, so neither has to be in the shape's list.
    // Width 2 again means a shift of half, so the line at x = 0 lands at x = 1.
    shape->BuildOutline(line, moved, 2, true);
    ExpectNear(moved->points->get_Item(0)->position, Vector3(1, 0, 0), 1e-4f);
    ExpectNear(moved->points->get_Item(1)->position, Vector3(1, 0, 4), 1e-4f);
}

TEST_F(MeshDeformShapeTest, AZeroLengthSegmentGivesItsOutlineHandlesNoLength) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    s->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0));
    // The second point repeats the first, handles included, so the segment between them has length
    // 0 and no direction. A ratio over that length would be 0 / 0, and the resulting NaN would
    // spread to whatever is built from the handles.
    s->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0));
    s->AddPoint(Vector3(0, 0, 3), Vector3(0, 0, 2), Vector3(0, 0, 4));
    shape->splines->Add(s);
    shape->AddOutlineSpline(0, 1, true);
    const ScriptRef<MeshDeformSpline> outline = shape->splines->get_Item(1);
    for (int32_t i = 0; i < 3; ++i) {
        const ScriptRef<MeshDeformSplinePoint> p = outline->points->get_Item(i);
        EXPECT_FALSE(std::isnan(p->inHandle.x) || std::isnan(p->outHandle.x)) << i;
    }
}

// Where the path turns right back (a closed pair of points), the corner's mitre divides 0 by 0 when
// there is no shift: an outline without offset, or of width 0, put no number in every such point
// instead of repeating the source.
TEST_F(MeshDeformShapeTest, AnOutlineWithoutShiftRepeatsAPathThatTurnsRightBack) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    shape->splines->Add(Polygon({Vector3(0, 0, 0), Vector3(2, 0, 0)}));
    const struct { float width; bool useOffset; } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        shape->AddOutlineSpline(0, c.width, c.useOffset);
        const ScriptRef<MeshDeformSpline> outline = shape->splines->get_Item(shape->splines->get_Count() - 1);
        for (int32_t i = 0; i < 2; ++i) {
            const ScriptRef<MeshDeformSplinePoint> p = outline->points->get_Item(i);
            ExpectNear(p->position, shape->splines->get_Item(0)->points->get_Item(i)->position);
            EXPECT_FALSE(std::isnan(p->inHandle.x) || std::isnan(p->outHandle.x)) << c.width << " " << i;
        }
    }
}

// With a shift, a path that turns right back has a mitre of no end: its infinite distance met the
// corner's direction of no length and put no number in the outline, and so in every mesh built from it.
TEST_F(MeshDeformShapeTest, AnOutlineOfAPathThatTurnsRightBackHasNumbersAtItsTurns) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    shape->splines->Add(Polygon({Vector3(0, 0, 0), Vector3(2, 0, 0)}));
    // The four points run there and back twice, so the path reverses at each of them. In the open
    // spline below it reverses at the middle point alone, and the ends have one neighbour.
    shape->splines->Add(Polygon({Vector3(0, 0, 0), Vector3(0, 0, 3), Vector3(0, 0, 0), Vector3(0, 0, 3)}));
    ScriptRef<MeshDeformSpline> open = Polygon({Vector3(0, 0, 0), Vector3(0, 0, 3), Vector3(0, 0, 0)});
    open->closed = false;
    shape->splines->Add(open);
    // Outlines are appended after the three sources, so indexes 0 to 2 keep naming sources while
    // the list grows. Both signs of the width are tried because they shift to opposite sides.
    for (int32_t source = 0; source < 3; ++source) {
        for (const float width : {1.0f, -1.0f}) {
            shape->AddOutlineSpline(source, width, true);
            const ScriptRef<MeshDeformSpline> outline = shape->splines->get_Item(shape->splines->get_Count() - 1);
            for (int32_t i = 0; i < outline->points->get_Count(); ++i) {
                const ScriptRef<MeshDeformSplinePoint> p = outline->points->get_Item(i);
                for (const Vector3 v : {p->position, p->inHandle, p->outHandle})
                    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << source << " " << width << " " << i;
            }
            EXPECT_TRUE(std::isfinite(outline->length)) << source << " " << width;
        }
    }
}

// A spline of fewer than two points has no direction to shift along: its outline repeats it. The
// open single point read the second point it does not have and raised out of the outline.
TEST_F(MeshDeformShapeTest, AnOutlineOfASplineOfFewerThanTwoPointsRepeatsIt) {
    const Vector3 at(1, 2, 3);
    for (const int32_t points : {0, 1}) {
        for (const bool closed : {false, true}) {
            ScriptRef<MeshDeformShape> shape = MakeShape();
            ScriptRef<MeshDeformSpline> source = New<MeshDeformSpline>();
            if (points == 1) source->AddPoint(at, at - Vector3(1, 0, 0), at + Vector3(1, 0, 0));
            source->closed = closed;
            source->UpdateLengths();
            shape->splines->Add(source);
            // The source is the last item at this point, index before - 1, and stays there as
            // outlines are added behind it. Width 1 runs first and leaves before + 1 splines,
            // width 0 runs second and leaves before + 2.
            const int32_t before = shape->splines->get_Count();
            for (const float width : {1.0f, 0.0f}) {
                EXPECT_NO_THROW(shape->AddOutlineSpline(before - 1, width, true)) << points << " " << closed;
                ASSERT_EQ(shape->splines->get_Count(), before + (width == 0 ? 2 : 1)) << points << " " << closed;
                const ScriptRef<MeshDeformSpline> outline = shape->splines->get_Item(shape->splines->get_Count() - 1);
                ASSERT_EQ(outline->points->get_Count(), points);
                EXPECT_EQ(outline->closed, closed);
                if (points == 1) {
                    const ScriptRef<MeshDeformSplinePoint> p = outline->points->get_Item(0);
                    ExpectNear(p->position, at);
                    ExpectNear(p->inHandle, at - Vector3(1, 0, 0));
                    ExpectNear(p->outHandle, at + Vector3(1, 0, 0));
                }
                EXPECT_TRUE(std::isfinite(outline->length)) << points << " " << closed;
            }
        }
    }
}

TEST_F(MeshDeformShapeTest, HelpOpensNothingUntilAnAddressIsSet) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    // The address is static and starts out null; the check holds as long as nothing in the same
    // process sets it first.
    EXPECT_FALSE(MeshKit::MeshDeformHelp::documentationAddress);
    shape->OpenHelp();   // no address: nothing opens, nothing fails
    EXPECT_EQ(shape->GetHelpPage()->ToUtf8(), "shape.html");
}

TEST_F(MeshDeformShapeTest, TheAnimationRunsFromTheUpdateOrTheLateUpdate) {
    ScriptRef<MeshDeformShape> shape = MakeShape();
    m_Scene.RunFrame();
    shape->animatePoints = true;
    // With the flag off the time advances in the update, with it on in the late update. If both
    // ran, a frame would add twice deltaTime and the comparison would fail.
    for (const bool late : {false, true}) {
        shape->animateInLateUpdate = late;
        const float before = shape->animationTime;
        m_Scene.RunFrame();
        const float step = shape->animationTime - before;
        EXPECT_GT(step, 0) << late;
        EXPECT_NEAR(step, OrvexEngine::Time::get_deltaTime(), 1e-6f) << late;   // once per frame, not twice
    }
    shape->animationLoop = 2;
    shape->animationTime = 1.5f;
    // Speed 0 holds the time at 1.5, so the position shows the loop mode alone: mode 2 brings 1.5
    // back into the range 0 to 1 as 0.5.
    shape->animationSpeed = 0;
    m_Scene.RunFrame();
    EXPECT_NEAR(shape->animationPosition, 0.5f, 1e-6f);
}

}}  // namespace ::ORVEX_FILE_ID
