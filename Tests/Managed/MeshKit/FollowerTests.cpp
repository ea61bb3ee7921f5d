#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformFollowPath.h"
#include "Managed/MeshKit/MeshDeformFollower.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformFollower;
using MeshKit::MeshDeformFollowMode;
using MeshKit::MeshDeformShape;

class FollowerTest : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) m_Scene.RunFrame();   // past the clock's first frames
        follower = AddBehaviour<MeshDeformFollower>(m_Scene, m_Scene.Make("follower"));
    }
    ScriptRef<MeshDeformShape> Line(Vector3 from, Vector3 to) {
        ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("line"));
        shape->splines->Add(StraightSpline(from, to));
        return shape;
    }
    Vector3 Placed() { return follower->get_transform()->get_position(); }
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<MeshDeformFollower> follower;
};

TEST_F(FollowerTest, WeightsBlendTheEntriesPoints) {
    follower->AddPath(Line(Vector3(0, 0, 0), Vector3(4, 0, 0)), 0, 1);
    follower->AddPath(Line(Vector3(0, 4, 0), Vector3(4, 4, 0)), 0, 3);
    ExpectNear(follower->GetPoint(0.5f), Vector3(2, 3, 0), 1e-4f);
    follower->GetPath(0)->weight = follower->GetPath(1)->weight = 0;
    ExpectNear(follower->GetPoint(0.5f), Vector3(0, 0, 0));
    follower->GetPath(0)->weight = -2;
    follower->GetPath(1)->weight = 1;
    // A total not above zero divides by the first weight.
    ExpectNear(follower->GetPoint(0.5f), Vector3(2, 0, 0) * (-2.0f / -2.0f) + Vector3(2, 4, 0) * (1.0f / -2.0f), 1e-4f);
    EXPECT_FALSE(follower->GetPath(2));
    follower->RemovePathAt(5);
    EXPECT_EQ(follower->GetPathCount(), 2);
    follower->RemovePath(follower->GetPath(0));
    EXPECT_EQ(follower->GetPathCount(), 1);
}

TEST_F(FollowerTest, DistanceModeWrapsAroundTheFirstSpline) {
    follower->AddPath(Line(Vector3(0, 0, 0), Vector3(10, 0, 0)), 0, 1);
    follower->mode = MeshDeformFollowMode::Distance;
    follower->speed = 30;   // 3 units in a frame of 0.1 s
    const float expected[] = {3, 6, 9, 2};
    for (const float d : expected) {
        m_Scene.RunFrame(6);
        EXPECT_NEAR(follower->distance, d, 1e-3f);
        EXPECT_NEAR(Placed().x, d, 1e-3f);
        EXPECT_NEAR(follower->fraction, d / 10, 1e-4f);
    }
}

TEST_F(FollowerTest, DistanceModeOnASplineOfNoLengthStaysAtItsStartAndMovesOnceItHasOne) {
    const ScriptRef<MeshDeformShape> point = Line(Vector3(0, 0, 0), Vector3(0, 0, 0));
    follower->AddPath(point, 0, 1);
    follower->mode = MeshDeformFollowMode::Distance;
    follower->speed = 3;
    follower->orient = true;
    m_Scene.RunFrame(6);
    EXPECT_EQ(follower->distance, 0);
    EXPECT_EQ(follower->fraction, 0);
    ExpectNear(Placed(), Vector3(0, 0, 0));
    point->splines->set_Item(0, StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
    for (int i = 0; i < 10; ++i) m_Scene.RunFrame(6);   // a second
    EXPECT_NEAR(follower->distance, 3, 1e-3f);
    ExpectNear(Placed(), Vector3(3, 0, 0), 1e-3f);
}

TEST_F(FollowerTest, FractionModeWrapsToExactlyZeroAndTurnsAlongThePath) {
    follower->AddPath(Line(Vector3(0, 0, 0), Vector3(0, 0, 10)), 0, 1);
    follower->speed = 5000;   // half the path in a frame of 0.1 s
    follower->orient = true;
    m_Scene.RunFrame(6);
    EXPECT_NEAR(follower->fraction, 0.5f, 1e-4f);
    // Facing away from the look-ahead point.
    ExpectNear(follower->get_transform()->TransformDirection(Vector3(0, 0, 1)), Vector3(0, 0, -1), 1e-3f);
    m_Scene.RunFrame(6);
    m_Scene.RunFrame(6);
    EXPECT_EQ(follower->fraction, 0);
}

TEST_F(FollowerTest, ADurationDrivesTheFractionByTime) {
    follower->AddPath(Line(Vector3(0, 0, 0), Vector3(8, 0, 0)), 0, 1);
    follower->duration = 2;
    follower->speed = 12345;
    follower->positionOffset = Vector3(0, 1, 0);
    for (int i = 0; i < 5; ++i) m_Scene.RunFrame(6);   // half a second
    EXPECT_NEAR(follower->fraction, 0.25f, 1e-4f);
    EXPECT_NEAR(follower->distance, 2, 1e-3f);
    ExpectNear(Placed(), Vector3(2, 1, 0), 1e-3f);
}

// The shape's own query answers a spline index past its splines with spline 0's end; the lengths
// the follower measures by read that spline too, in every mode.
TEST_F(FollowerTest, AnEntryPastItsShapesSplinesFollowsTheFirstSplinesEnd) {
    const ScriptRef<MeshDeformShape> line = Line(Vector3(0, 0, 0), Vector3(10, 0, 0));
    follower->AddPath(line, 3, 1);
    follower->speed = 100;
    m_Scene.RunFrame(6);
    EXPECT_NEAR(follower->distance, 0.1f, 1e-4f);
    ExpectNear(Placed(), Vector3(10, 0, 0), 1e-3f);
    follower->mode = MeshDeformFollowMode::Distance;
    follower->speed = 30;
    m_Scene.RunFrame(6);
    EXPECT_NEAR(follower->distance, 3.1f, 1e-3f);
    EXPECT_NEAR(follower->fraction, 0.31f, 1e-4f);
    ExpectNear(follower->GetPointAtDistance(5), Vector3(10, 0, 0), 1e-3f);
}

// A speed, fraction or elapsed time of no number would keep the parameter no number for good and
// write it into the object's position every frame; the parameter starts again from 0 instead.
TEST_F(FollowerTest, AParameterOfNoNumberStartsAgainFromTheStart) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    follower->AddPath(Line(Vector3(0, 0, 0), Vector3(10, 0, 0)), 0, 1);
    follower->positionOffset = Vector3(0, 1, 0);
    follower->speed = nan;
    m_Scene.RunFrame(6);
    EXPECT_EQ(follower->fraction, 0);
    ExpectNear(Placed(), Vector3(0, 1, 0));
    follower->mode = MeshDeformFollowMode::Distance;
    m_Scene.RunFrame(6);
    EXPECT_EQ(follower->distance, 0);
    ExpectNear(Placed(), Vector3(0, 1, 0));
    follower->speed = std::numeric_limits<float>::infinity();
    m_Scene.RunFrame(6);
    EXPECT_EQ(follower->distance, 0);
    follower->duration = 2;
    follower->elapsed = nan;
    m_Scene.RunFrame(6);
    EXPECT_EQ(follower->elapsed, 0);
    ExpectNear(Placed(), Vector3(0, 1, 0));
}

// A step count whose step no longer moves the drawing's parameter (an infinite one, or a huge one
// once the parameter has grown), or one below zero that moves it back, ends the drawing.
TEST_F(FollowerTest, TheGizmoDrawingEndsForEveryStepCount) {
    follower->AddPath(Line(Vector3(0, 0, 0), Vector3(8, 0, 0)), 0, 1);
    for (const float steps : {100.0f, std::numeric_limits<float>::infinity(), -4.0f, 0.0f}) {
        follower->gizmoSteps = steps;
        follower->SendMessage("OnDrawGizmos"_s);
    }
}

// An import with nothing to draw clears a shape's splines, and an edit can leave a spline without
// points: a first entry reading such a spline leaves the object where it is in every mode, and a
// later one adds nothing to the blend while its weight still counts.
TEST_F(FollowerTest, AnEntryWhoseSplineIsGoneOrEmptyIsPassedByInEveryMode) {
    const auto noSplines = [](const ScriptRef<MeshDeformShape>& shape) { shape->splines->Clear(); };
    const auto noPoints = [](const ScriptRef<MeshDeformShape>& shape) { shape->splines->get_Item(0)->points->Clear(); };
    const auto badIndex = [](const ScriptRef<MeshDeformShape>&) {};
    struct Case { const char* name; void (*empty)(const ScriptRef<MeshDeformShape>&); int32_t curveIndex; };
    const Case cases[] = {{"no splines", noSplines, 0}, {"index past no splines", noSplines, 2},
                          {"no points", noPoints, 0}, {"no points past the index", noPoints, 5},
                          {"index below zero", badIndex, -1}};
    const Vector3 start(7, 7, 7);
    for (const Case& c : cases) {
        for (const MeshDeformFollowMode mode : {MeshDeformFollowMode::Fraction, MeshDeformFollowMode::Distance}) {
            for (const float duration : {0.0f, 2.0f}) {
                follower->paths->Clear();
                follower->get_transform()->set_position(start);
                follower->mode = mode;
                follower->duration = duration;
                follower->speed = 30;
                follower->orient = true;
                const ScriptRef<MeshDeformShape> first = Line(Vector3(0, 0, 0), Vector3(10, 0, 0));
                c.empty(first);
                follower->AddPath(first, c.curveIndex, 1);
                EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { follower->Move(); }), "") << c.name;
                ExpectNear(Placed(), start);
                EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { follower->SendMessage("OnDrawGizmos"_s); }), "") << c.name;
                // Behind a drawable first entry it adds nothing, at a quarter of the weight.
                follower->paths->Clear();
                follower->AddPath(Line(Vector3(0, 4, 0), Vector3(0, 4, 0)), 0, 1);
                follower->AddPath(first, c.curveIndex, 3);
                EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { follower->Move(); }), "") << c.name;
                ExpectNear(Placed(), Vector3(0, 1, 0), 1e-4f);
            }
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
