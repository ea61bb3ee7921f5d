#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformPointTrack.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;

Vector3 At(const ScriptRef<MeshDeformSpline>& s, float t, bool byDistance) {
    int32_t segment = 0;
    return s->GetPoint(t, byDistance, segment);
}

TEST(MeshDeformSplinePath, AStraightPathMeasuresItsLengthAndContinuesPastItsEnds) {
    ScriptRef<MeshDeformSpline> s = StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0));
    EXPECT_NEAR(s->length, 10, 1e-4f);
    ExpectNear(At(s, 0.5f, true), Vector3(5, 0, 0), 1e-4f);
    ExpectNear(At(s, 1.5f, true), Vector3(15, 0, 0), 1e-3f);
    ExpectNear(At(s, -0.5f, true), Vector3(-5, 0, 0), 1e-3f);
    // The table invariant: each segment ends where its distances end.
    const ScriptRef<MeshDeformSplinePoint> first = s->points->get_Item(0);
    EXPECT_EQ(first->distances->GetLength(), 11);
    EXPECT_EQ((*first->distances)[0], 0);
    EXPECT_EQ((*first->distances)[10], first->endDistance);
    EXPECT_EQ(first->endDistance, s->length);
}

TEST(MeshDeformSplinePath, ByIndexTheOpenPathScalesByItsPointCount) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    for (const Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)}) s->AddPoint(p, p, p);
    s->UpdateLengths();
    ExpectNear(At(s, 0.7f, false), Vector3(2, 0, 0));
    ExpectNear(At(s, 1, false), Vector3(2, 0, 0));
    int32_t segment = -1;
    const Vector3 middle = s->GetPointInRange(0.5f, false, segment);
    EXPECT_EQ(segment, 1);
    ExpectNear(middle, s->points->get_Item(1)->GetBezierPoint(0.5f, s->points->get_Item(2)));
}

TEST(MeshDeformSplinePath, AClosedPathWrapsAroundAndItsEndIsTheFirstPoint) {
    ScriptRef<MeshDeformSpline> s = Polygon({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1)});
    for (const bool byDistance : {true, false}) {
        ExpectNear(At(s, 1.25f, byDistance), At(s, 0.25f, byDistance));
        ExpectNear(At(s, -0.25f, byDistance), At(s, 0.75f, byDistance));
    }
    ExpectNear(At(s, 1, false), Vector3(0, 0, 0));
    EXPECT_NEAR(s->length, 4, 1e-4f);
}

TEST(MeshDeformSplinePath, StepsPerSegmentStoreAtLeastOne) {
    ScriptRef<MeshDeformSpline> s = StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 3));
    EXPECT_NEAR(s->SetStepsPerSegment(0), 3, 1e-5f);
    EXPECT_EQ(s->stepsPerSegment, 1);
    EXPECT_EQ(s->points->get_Item(0)->distances->GetLength(), 2);
}

// A count below 0 stored in a file made tables of no size: every update of the path raised, and a
// shape that animates its points logged it at every frame.
TEST(MeshDeformSplinePath, AStoredStepCountBelowZeroMeasuresAsOneStep) {
    for (const int32_t stored : {-1, -7, std::numeric_limits<int32_t>::min()}) {
        ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
        s->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0));
        s->AddPoint(Vector3(0, 0, 3), Vector3(0, 0, 3), Vector3(0, 0, 3));
        s->stepsPerSegment = stored;
        s->uniformSpeed = true;
        EXPECT_NEAR(s->UpdateLengths(), 3, 1e-5f) << stored;
        EXPECT_EQ(s->points->get_Item(0)->distances->GetLength(), 2) << stored;
        ExpectNear(At(s, 0.5f, true), Vector3(0, 0, 1.5f), 1e-4f);
    }
}

// A stored count of the largest int asks for tables one entry longer than an array may be: the
// length came out of a wrapped sum, and the failed measure had already set the path's length to 0.
// A stored count past 2^24 steps loses its step against the float parameter (2^25 stalls at a
// half, so the table skips the segment's second half) and asks for tables of up to 33 GB a point.
TEST(MeshDeformSplinePath, AStoredStepCountPastTheParameterResolutionIsRefusedAndKeepsTheMeasure) {
    for (const int32_t stored : {(1 << 24) + 1, 1 << 25, 1000000000, std::numeric_limits<int32_t>::max()}) {
        ScriptRef<MeshDeformSpline> s = StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0));
        const ScriptRef<ScriptArrayOf<float>> distances = s->points->get_Item(0)->distances;
        s->stepsPerSegment = stored;
        try {
            s->UpdateLengths();
            ADD_FAILURE() << "measured " << stored;
        } catch (const ScriptException& e) {
            EXPECT_EQ(e.GetException()->GetClass()->name, "OverflowException") << stored;
        }
        EXPECT_NEAR(s->length, 10, 1e-4f) << stored;
        EXPECT_EQ(s->points->get_Item(0)->distances.Get(), distances.Get()) << stored;
        ExpectNear(At(s, 0.5f, true), Vector3(5, 0, 0), 1e-4f);
    }
}

// The tables are stored with their points: a file whose samples are missing, or of another length
// than the distances, raised at every measure, and a shape that animates its points at every frame.
TEST(MeshDeformSplinePath, StoredTablesOfUnequalLengthsAreMadeAnew) {
    for (const int32_t stored : {-1, 0, 3, 12}) {
        ScriptRef<MeshDeformSpline> s = StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 3));
        const ScriptRef<MeshDeformSplinePoint> point = s->points->get_Item(0);
        point->samples = stored >= 0 ? ScriptArrayOf<Vector3>::Create(stored) : nullptr;
        EXPECT_NEAR(s->UpdateLengths(), 3, 1e-5f) << stored;
        ASSERT_TRUE(point->samples) << stored;
        EXPECT_EQ(point->samples->GetLength(), 11) << stored;
        EXPECT_EQ(point->distances->GetLength(), 11) << stored;
        s->uniformSpeed = true;
        ExpectNear(At(s, 0.5f, true), Vector3(0, 0, 1.5f), 1e-4f);
    }
}

TEST(MeshDeformSplinePath, ZeroLengthSegmentsReadAsTheirStart) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    for (int32_t i = 0; i < 2; ++i) s->AddPoint(Vector3(2, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 0));
    s->AddPoint(Vector3(4, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 0));
    s->UpdateLengths();
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const Vector3 p = At(s, t, true);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << t;
    }
    s->uniformSpeed = true;
    ExpectNear(At(s, 0, true), Vector3(2, 0, 0));
}

TEST(MeshDeformSplinePath, UniformSpeedReadsTheTableAndAClonedPathFallsBackWithoutOne) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    // Handles bunched at the start: the raw parameter runs slow there.
    s->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0));
    s->AddPoint(Vector3(9, 0, 0), Vector3(1, 0, 0), Vector3(9, 0, 0));
    s->UpdateLengths();
    s->uniformSpeed = true;
    EXPECT_NEAR(At(s, 0.5f, true).x, 4.5f, 0.2f);
    ScriptRef<MeshDeformSpline> copy = s->Clone();
    EXPECT_FALSE(copy->points->get_Item(0)->distances);
    EXPECT_TRUE(copy->uniformSpeed);
    EXPECT_EQ(copy->length, s->length);
    const ScriptRef<MeshDeformSplinePoint> p0 = copy->points->get_Item(0);
    ExpectNear(At(copy, 0.5f, true), p0->GetBezierPoint(0.5f, copy->points->get_Item(1)));
}

// At a distance on the border of two segments the local parameter may round to just below 0; the
// table read went to the entry before the first and raised an index error, so a follower or a
// copy at that place (the middle copy of a path array on a symmetric path) stopped every layout.
// A table of one entry read before its first too.
TEST(MeshDeformSplinePath, UniformSpeedAtTheBorderOfTwoSegmentsReadsTheBorderPoint) {
    const struct { const char* name; bool closed; std::initializer_list<Vector3> points; Vector3 border; } cases[] = {
        {"open", false, {Vector3(1, 0, 1), Vector3(1, 0, 0), Vector3(0, 0, 0)}, Vector3(1, 0, 0)},
        {"closed", true, {Vector3(1, 0, 1), Vector3(0, 0, 0)}, Vector3(0, 0, 0)},
    };
    for (const auto& c : cases) {
        ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
        for (const Vector3 p : c.points) s->AddPoint(p, p, p);
        s->closed = c.closed;
        s->uniformSpeed = true;
        s->UpdateLengths();
        ExpectNear(At(s, 0.5f, true), c.border, 1e-4f);
    }
    // A step count of 0 stored in a file leaves tables of one entry: the plain curve is read.
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    s->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0));
    s->AddPoint(Vector3(0, 0, 2), Vector3(0, 0, 2), Vector3(0, 0, 2));
    s->stepsPerSegment = 0;
    s->uniformSpeed = true;
    s->UpdateLengths();
    ExpectNear(At(s, 0.25f, false), Vector3(0, 0, 1), 1e-4f);
}

TEST(MeshDeformSplinePath, ReverseSwapsHandlesAndKeepsTheLength) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    s->AddPoint(Vector3(0, 0, 0), Vector3(-1, 0, 0), Vector3(1, 1, 0));
    s->AddPoint(Vector3(4, 0, 0), Vector3(3, 1, 0), Vector3(5, 0, 0));
    const float length = s->UpdateLengths();
    s->Reverse();
    const ScriptRef<MeshDeformSplinePoint> first = s->points->get_Item(0);
    ExpectNear(first->position, Vector3(4, 0, 0));
    ExpectNear(first->inHandle, Vector3(5, 0, 0));
    ExpectNear(first->outHandle, Vector3(3, 1, 0));
    EXPECT_NEAR(s->length, length, 1e-4f);
}

TEST(MeshDeformSplinePath, ContainsAndAreaReadTheClosedPolygonInXZ) {
    ScriptRef<MeshDeformSpline> square = Polygon({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1)});
    for (const float y : {-3.0f, 0.0f, 7.0f}) EXPECT_TRUE(square->Contains(Vector3(0.5f, y, 0.5f)));
    EXPECT_FALSE(square->Contains(Vector3(1.5f, 0, 0.5f)));
    EXPECT_NEAR(square->GetArea(), -1, 1e-6f);
    square->closed = false;
    EXPECT_FALSE(square->Contains(Vector3(0.5f, 0, 0.5f)));
    EXPECT_EQ(square->GetArea(), 0);
    EXPECT_EQ(square->GetSegmentPoint(4, 0.5f).x, 0);
}

TEST(MeshDeformSplinePath, CenterAndScaleMovesTheCentroidToTheOrigin) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    s->AddPoint(Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0));
    s->AddPoint(Vector3(3, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0));
    s->CenterAndScale(2);
    ExpectNear(s->points->get_Item(0)->position, Vector3(-2, 0, 0));
    ExpectNear(s->points->get_Item(1)->outHandle, Vector3(4, 0, 0));
}

}}  // namespace ::ORVEX_FILE_ID
