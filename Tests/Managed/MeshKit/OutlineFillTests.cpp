/*
 * Checks how a spline outline is sampled, projected to a plane and cut into triangles.
 * SampleOutline fills the caller's lists and also the static projectedPoints list, which
 * Triangulate then reads as its input. Because that list outlives each test, a test must fill it,
 * through Sample or Project, before relying on its contents. The last case checks the
 * point-in-triangle test by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/MeshKit/MeshDeformOutlineFill.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformOutlineFill;
using MeshKit::MeshDeformShape;
using OrvexEngine::Vector2;

class OutlineFillTest : public testing::Test {
protected:
    void SetUp() override { shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("shape")); }
    // Samples the spline every `step` into fresh lists.
    int32_t Sample(const ScriptRef<MeshDeformSpline>& spline, float step) {
        // New lists make the returned count cover this call alone.
        vertices = New<System::List<Vector3>>();
        uvs = New<System::List<Vector2>>();
        triangles = New<System::List<int32_t>>();
        Vector3 size;
        MeshDeformOutlineFill::SampleOutline(shape, spline, step, vertices, uvs, triangles, Vector3(0, 0, 0), size);
        return vertices->get_Count();
    }
    static void Project(std::initializer_list<Vector2> points) {
        // Clearing comes first because the static list may still hold the points of an earlier
        // outline.
        MeshDeformOutlineFill::projectedPoints->Clear();
        for (const Vector2 p : points) MeshDeformOutlineFill::projectedPoints->Add(Vector3(p.x, p.y, 0));
    }
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<MeshDeformShape> shape;
    ScriptRef<System::List<Vector3>> vertices;
    ScriptRef<System::List<Vector2>> uvs;
    ScriptRef<System::List<int32_t>> triangles;
};

TEST_F(OutlineFillTest, ASquareInXZProjectsToXZAndFillsWithTwoTriangles) {
    // The perimeter is 4, so a step of 1 samples distances 0, 1, 2 and 3, one per corner. The
    // start is not repeated at distance 4, and sample 2 is the corner (1, 0, 1).
    EXPECT_EQ(Sample(Polygon({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1)}), 1), 4);
    EXPECT_EQ(triangles->get_Count(), 6);
    const Vector3 projected = MeshDeformOutlineFill::projectedPoints->get_Item(2);
    EXPECT_NEAR(projected.x, 1, 1e-5f);
    EXPECT_NEAR(projected.y, 1, 1e-5f);
    EXPECT_NEAR(projected.z, 2, 1e-5f);   // the distance along the outline
    EXPECT_NEAR(uvs->get_Item(2).x, 1, 1e-5f);
    // In the XY plane the outline projects to (x, y).
    Sample(Polygon({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 3, 0), Vector3(0, 3, 0)}), 1);
    // Sample 5 lies at distance 5, which is the side of 2 plus the side of 3, so it falls on the
    // corner (2, 3, 0).
    const Vector3 corner = MeshDeformOutlineFill::projectedPoints->get_Item(5);
    EXPECT_NEAR(corner.x, 2, 1e-4f);
    EXPECT_NEAR(corner.y, 3, 1e-4f);
}

TEST_F(OutlineFillTest, OutlinesWithoutPointsOrLengthGiveNoSamples) {
    EXPECT_EQ(Sample(New<MeshDeformSpline>(), 0.1f), 0);
    EXPECT_EQ(MeshDeformOutlineFill::projectedPoints->get_Count(), 0);
    ScriptRef<MeshDeformSpline> flat = Polygon({Vector3(1, 0, 1), Vector3(2, 0, 1), Vector3(2, 0, 2)});
    // The points stay in place and only the stored length is zeroed, so this case is refused for
    // its length and not for a lack of points.
    flat->length = 0;
    EXPECT_EQ(Sample(flat, 0.1f), 0);
    // A step of zero or less never advances to the end, and NaN compares false with everything, so
    // a plain "step <= 0" check would let it through.
    for (const float step : {0.0f, -1.0f, std::nanf("")})
        EXPECT_EQ(Sample(StraightSpline(Vector3(0, 0, 0), Vector3(1, 0, 0)), step), 0) << step;
    // Two samples: no triangles, the samples stay.
    EXPECT_EQ(Sample(StraightSpline(Vector3(0, 0, 0), Vector3(1, 0, 0)), 0.5f), 2);
    EXPECT_EQ(triangles->get_Count(), 0);
}

TEST_F(OutlineFillTest, BothWindingsAppendEachEarAsThirdSecondFirst) {
    const auto run = [&](std::initializer_list<Vector2> points) {
        Project(points);
        ScriptRef<System::List<int32_t>> found = MeshDeformOutlineFill::Triangulate(New<System::List<int32_t>>());
        std::vector<int32_t> result;
        for (int32_t i = 0; i < found->get_Count(); ++i) result.push_back(found->get_Item(i));
        return result;
    };
    const std::vector<int32_t> ccw = run({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The first ear is 3, 0, 1, written backwards as 1, 0, 3; the second is 1, 2, 3, written as 3,
    // 2, 1.
    EXPECT_EQ(ccw, (std::vector<int32_t>{1, 0, 3, 3, 2, 1}));
    const std::vector<int32_t> cw = run({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    // A clockwise outline is walked from its last point to its first, so the ear 0, 3, 2 is
    // written as 2, 3, 0. Triangles from both windings therefore face the same way, clockwise in
    // the projected plane.
    EXPECT_EQ(cw, (std::vector<int32_t>{2, 3, 0, 0, 1, 2}));
    // A bow tie yields no full fan: the tries run out and the partial list comes back.
    EXPECT_LT(run({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).size(), size_t(6));
}

TEST_F(OutlineFillTest, PointsOnAnEdgeCountAsInside) {
    EXPECT_TRUE(MeshDeformOutlineFill::IsInsideTriangle(Vector2(0, 0), Vector2(2, 0), Vector2(0, 2), Vector2(1, 0)));
    // The point (2, 2) is past the slanted edge, where x + y = 2.
    EXPECT_FALSE(MeshDeformOutlineFill::IsInsideTriangle(Vector2(0, 0), Vector2(2, 0), Vector2(0, 2), Vector2(2, 2)));
    // NaN fails every ordered comparison, so it must be rejected by not proving inside, since a
    // search for proof of outside would accept it.
    EXPECT_FALSE(MeshDeformOutlineFill::IsInsideTriangle(Vector2(0, 0), Vector2(2, 0), Vector2(0, 2), Vector2(std::nanf(""), 0)));
}

}}  // namespace ::ORVEX_FILE_ID
