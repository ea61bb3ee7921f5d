#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Managed/MeshKit/MeshDeformLathe.h"
#include "Managed/MeshKit/MeshDeformProfileSamples.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformLathe;
using MeshKit::MeshDeformShape;
using OrvexEngine::Mesh;

class LatheTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& object = m_Scene.Make("lathe");
        Handle(object)->AddComponent<OrvexEngine::MeshFilter>();
        lathe = AddBehaviour<MeshDeformLathe>(m_Scene, object);
        profile = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("profile"));
        lathe->shape = profile;
    }
    // A profile of three knots at positive x rising along z.
    void ThreeKnots(bool closed, float height = 1) {
        ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
        for (const Vector3 p : {Vector3(1, 0, 0), Vector3(2, 0, height / 2), Vector3(1, 0, height)}) s->AddPoint(p, p, p);
        s->closed = closed;
        s->UpdateLengths();
        profile->splines->Add(s);
    }
    // The profile as one open spline through the knots, with straight sides.
    void ProfileOf(const std::vector<Vector3>& knots) {
        profile->splines->Clear();
        ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
        for (const Vector3 p : knots) s->AddPoint(p, p, p);
        s->UpdateLengths();
        profile->splines->Add(s);
    }
    ScriptRef<Mesh> Built() {
        ScriptRef<Mesh> mesh = New<Mesh>();
        lathe->Build(mesh);
        return mesh;
    }
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<MeshDeformLathe> lathe;
    ScriptRef<MeshDeformShape> profile;
};

TEST_F(LatheTest, TheDefaultLatheHasNineRingsWithItsOwnSeam) {
    ThreeKnots(false);
    const ScriptRef<Mesh> mesh = Built();
    const int32_t n = 17;   // 2 x 8 + 1 points per ring
    EXPECT_EQ(mesh->get_vertexCount(), 9 * n);
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = mesh->get_vertices();
    for (int32_t i = 0; i < n; ++i) ExpectNear((*vertices)[8 * n + i], (*vertices)[i], 1e-4f);
    const ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> uv = mesh->get_uv();
    EXPECT_FLOAT_EQ((*uv)[8 * n].y, 1);
    EXPECT_EQ(mesh->get_triangles()->GetLength(), 8 * (n - 1) * 6);
    EXPECT_EQ(mesh->get_normals()->GetLength(), 9 * n);
}

TEST_F(LatheTest, ALathePastTheVertexLimitIsReportedAndKeepsItsMesh) {
    ThreeKnots(false);
    const ScriptRef<Mesh> mesh = Built();
    ASSERT_EQ(mesh->get_vertexCount(), 9 * 17);
    // The largest ring count ran its loop past the integer limit; huge steps filled the lists.
    const struct { int32_t segments, steps; bool doubleSided; } cases[] = {
        {std::numeric_limits<int32_t>::max(), 8, false}, {8, 1 << 30, false}, {2000, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segments << " " << c.steps << " " << c.doubleSided);
        lathe->segments = c.segments;
        lathe->profileSteps = c.steps;
        lathe->doubleSided = c.doubleSided;
        OrvexTest::LogCapture log;
        lathe->Build(mesh);
        EXPECT_EQ(mesh->get_vertexCount(), 9 * 17);
        EXPECT_TRUE(Logged(log, "65535 vertices"));
    }
}

// A profile shape whose own build was refused keeps its spline with no knots: a lathe of it read
// the first knot it does not have and raised, and kept the old shape.
TEST_F(LatheTest, ALatheRebuiltFromAProfileOfNoKnotsIsEmpty) {
    for (const bool closed : {false, true}) {
        profile->splines->Clear();
        ThreeKnots(false);
        const ScriptRef<Mesh> mesh = Built();
        ASSERT_EQ(mesh->get_vertexCount(), 9 * 17);
        profile->splines->get_Item(0)->points->Clear();
        profile->splines->get_Item(0)->closed = closed;
        for (int call = 0; call < 2; ++call) {
            OrvexTest::LogCapture log;
            EXPECT_NO_THROW(lathe->Build(mesh)) << closed;
            EXPECT_EQ(mesh->get_vertexCount(), 0) << closed;
            EXPECT_EQ(mesh->get_triangles()->GetLength(), 0) << closed;
            EXPECT_EQ(lathe->vertexList->get_Count(), 0) << closed;
            EXPECT_TRUE(log.Get().empty()) << closed << ": " << log.Get()[0].message;
        }
        ThreeKnots(false);
        lathe->curveIndex = 1;
        lathe->Build(mesh);
        EXPECT_EQ(mesh->get_vertexCount(), 9 * 17) << closed;
        lathe->curveIndex = 0;
    }
}

// An import with nothing to draw clears the profile's splines: the lathe rebuilt from it is empty,
// as from a profile of no knots, and builds again once the spline is back.
TEST_F(LatheTest, ALatheRebuiltFromAProfileWithoutItsSplineIsEmpty) {
    for (const int32_t index : {0, 3, -1}) {
        profile->splines->Clear();
        ThreeKnots(false);
        lathe->curveIndex = 0;
        const ScriptRef<Mesh> mesh = Built();
        ASSERT_EQ(mesh->get_vertexCount(), 9 * 17);
        if (index == 0) profile->splines->Clear();
        lathe->curveIndex = index;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { lathe->Build(mesh); }), "") << index;
        EXPECT_EQ(mesh->get_vertexCount(), 0) << index;
        EXPECT_EQ(lathe->vertexList->get_Count(), 0) << index;
    }
    ThreeKnots(false);
    lathe->curveIndex = 0;
    EXPECT_EQ(Built()->get_vertexCount(), 9 * 17);
}

TEST_F(LatheTest, AClosedProfileEndsOnItsFirstKnot) {
    ThreeKnots(true);
    lathe->Sample(profile, 8);
    EXPECT_EQ(lathe->samples->points->get_Count(), 25);
    ExpectNear(lathe->samples->points->get_Item(24), Vector3(1, 0, 0));
}

TEST_F(LatheTest, DoubleSidedLathesAddAReversedBackFace) {
    ThreeKnots(false);
    lathe->doubleSided = true;
    const ScriptRef<Mesh> mesh = Built();
    EXPECT_EQ(mesh->get_subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0)->GetLength(), mesh->GetTriangles(1)->GetLength());
    EXPECT_EQ(mesh->get_vertexCount(), 2 * 9 * 17);
    const int32_t V = 9 * 17;
    EXPECT_EQ((*mesh->GetTriangles(1))[0], (*mesh->GetTriangles(0))[2] + V);
    lathe->flipFaces = true;
    const ScriptRef<Mesh> flipped = Built();
    EXPECT_EQ((*flipped->GetTriangles(0))[0], (*mesh->GetTriangles(0))[2]);
}

TEST_F(LatheTest, APivotAtTheTopPutsTheTopAtHeightZero) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    for (const Vector3 p : {Vector3(1, 0, 0), Vector3(2, 0, 2), Vector3(1, 0, 1)}) s->AddPoint(p, p, p);
    s->UpdateLengths();
    profile->splines->Add(s);
    lathe->pivotAtTop = true;
    lathe->Sample(profile, 8);
    EXPECT_EQ(lathe->min.z, 0);
    EXPECT_NEAR(lathe->samples->points->get_Item(8).z, 0, 1e-6f);   // the top knot
    EXPECT_NEAR(lathe->samples->points->get_Item(0).z, -2, 1e-6f);
}

TEST_F(LatheTest, AProfileWithoutHeightBuildsFiniteVertices) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    for (const Vector3 p : {Vector3(1, 0, 0), Vector3(2, 0, 0)}) s->AddPoint(p, p, p);
    s->UpdateLengths();
    profile->splines->Add(s);
    lathe->useRadiusCurve = true;
    lathe->useScaleCurves = true;
    lathe->twist = 30;
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = Built()->get_vertices();
    for (int32_t i = 0; i < vertices->GetLength(); ++i) EXPECT_TRUE(std::isfinite((*vertices)[i].x) && std::isfinite((*vertices)[i].y)) << i;
}

// A profile of no length (one knot, or knots at one place) has no place along it, and a lathe of
// no angular steps no angle across it: the coordinates 0 / 0 gave became 0 in place of no number.
TEST_F(LatheTest, AProfileWithoutLengthOrALatheWithoutStepsBuildsFiniteVerticesAndCoordinates) {
    struct Case { std::vector<Vector3> knots; int32_t segments; };
    const Case cases[] = {{{Vector3(1, 0, 0)}, 8}, {{Vector3(1, 0, 2), Vector3(1, 0, 2)}, 8}, {{Vector3(1, 0, 0), Vector3(1, 0, 1)}, 0}};
    for (const Case& c : cases) {
        ProfileOf(c.knots);
        lathe->segments = c.segments;
        const ScriptRef<Mesh> mesh = Built();
        const ScriptRef<ScriptArrayOf<Vector3>> vertices = mesh->get_vertices();
        const ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> uv = mesh->get_uv();
        ASSERT_GT(vertices->GetLength(), 0);
        for (int32_t i = 0; i < vertices->GetLength(); ++i) {
            EXPECT_TRUE(std::isfinite((*vertices)[i].x) && std::isfinite((*vertices)[i].y) && std::isfinite((*vertices)[i].z)) << i;
            EXPECT_TRUE(std::isfinite((*uv)[i].x) && std::isfinite((*uv)[i].y)) << i;
        }
        EXPECT_FLOAT_EQ((*uv)[0].x, 0);
    }
}

// Rebuilt into the same mesh with fewer rings, or single-sided after double-sided, the lathe
// takes its new vertices: the old faces indexed past them.
TEST_F(LatheTest, RebuildingIntoTheSameMeshWithFewerVerticesTakesTheNewShape) {
    ThreeKnots(false);
    const ScriptRef<Mesh> mesh = New<Mesh>();
    lathe->doubleSided = true;
    lathe->Build(mesh);
    const int32_t n = 17;
    ASSERT_EQ(mesh->get_vertexCount(), 2 * 9 * n);
    OrvexTest::LogCapture log;
    lathe->doubleSided = false;
    lathe->segments = 4;
    lathe->Build(mesh);
    EXPECT_EQ(mesh->get_vertexCount(), 5 * n);
    EXPECT_EQ(mesh->get_subMeshCount(), 1);
    EXPECT_EQ(mesh->get_triangles()->GetLength(), 4 * (n - 1) * 6);
    EXPECT_EQ(mesh->get_normals()->GetLength(), 5 * n);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
}

// A profile that samples to one point (a single knot, or no steps per segment) has no edge, so its
// rings had no normals: a back face copied normals that were not there and the tangents read them,
// and either build raised.
TEST_F(LatheTest, AProfileOfOnePointBuildsABackFaceAndTangentsWithANormalForEachVertex) {
    struct Case { std::vector<Vector3> knots; int32_t steps; };
    const Case cases[] = {{{Vector3(1, 0, 0)}, 8}, {{Vector3(1, 0, 0), Vector3(2, 0, 1)}, 0}, {{Vector3(1, 0, 0), Vector3(2, 0, 1)}, -1}};
    for (const Case& c : cases) {
        for (const bool doubleSided : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.knots.size() << " knots, " << c.steps << " steps, double sided " << doubleSided);
            ProfileOf(c.knots);
            lathe->profileSteps = c.steps;
            lathe->doubleSided = doubleSided;
            lathe->calculateTangents = true;
            OrvexTest::LogCapture log;
            ScriptRef<Mesh> mesh;
            EXPECT_NO_THROW(mesh = Built());
            ASSERT_TRUE(mesh);
            EXPECT_EQ(mesh->get_vertexCount(), 9 * (doubleSided ? 2 : 1));
            EXPECT_EQ(mesh->get_normals()->GetLength(), mesh->get_vertexCount());
            EXPECT_EQ(mesh->get_tangents()->GetLength(), mesh->get_vertexCount());
            EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
