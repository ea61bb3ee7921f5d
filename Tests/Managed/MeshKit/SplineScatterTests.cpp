/*
 * Checks a layer that lays copies of one mesh along a spline, by building a real mesh and reading
 * its vertices back. The fixture adds the layer to the inherited object; a test then changes layer
 * fields, marks the builder dirty and rebuilds, which carries the change into the mesh. Placement
 * and twist are read from vertex positions and drift from the layer's offset, while refused
 * settings show in CanBuild, or in the log and the mesh that stays.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformSplineMeshScatterLayer.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Time.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/PieceFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformSplineMeshScatterLayer;

class SplineScatterTest : public PieceFixture {
protected:
    void SetUp() override {
        PieceFixture::SetUp();
        layer = AddBehaviour<MeshDeformSplineMeshScatterLayer>(m_Scene, *object);
        layer->pathShape = pathShape;
        layer->mesh = PieceMesh(3, 0.5f);
        // With no speed the copies do not drift, so positions depend on the settings alone.
        layer->speed = 0;
    }
    // Marks the builder dirty first, so that fields changed since the last build reach the vertex
    // returned.
    Vector3 Vertex(int32_t i) {
        builder->dirty = true;
        builder->Rebuild();
        return (*builder->mesh->get_vertices())[i];
    }
    ScriptRef<MeshDeformSplineMeshScatterLayer> layer;
};

TEST_F(SplineScatterTest, CopiesWithoutRangeStandOnOnePointAndAlignedSplinesMove) {
    layer->alongRange = 0;
    layer->alongStart = 0.5f;
    builder->Rebuild();
    const auto points = builder->mesh->get_vertices();
    // Four copies of the three-vertex piece: vertex 3 * c is the first of copy c and lies on the
    // path itself.
    ASSERT_EQ(points->GetLength(), 12);
    for (int32_t c = 0; c < 4; ++c) ExpectNear((*points)[3 * c], Vector3(0, 0, 5), 1e-3f);
    // Spline 1 starts at (2, 0, 0): aligned to spline 0, every point moves by (−2, 0, 0).
    pathShape->splines->Add(StraightSpline(Vector3(2, 0, 0), Vector3(2, 0, 10)));
    layer->pathSplineIndex = 1;
    ExpectNear(Vertex(0), Vector3(2, 0, 5), 1e-3f);
    layer->alignToFirstSpline = true;
    ExpectNear(Vertex(0), Vector3(0, 0, 5), 1e-3f);
    // Beyond the end of an open spline the copy stands on its straight continuation.
    layer->alongStart = 1.2f;
    ExpectNear(Vertex(0), Vector3(0, 0, 12), 1e-2f);
}

TEST_F(SplineScatterTest, TheTwistAppliesOnlyWhenSwitchedOnAndTheCurveSaysSo) {
    layer->alongRange = 0;
    layer->count = 1;
    layer->twist = 90;
    // Vertex 1 lies off the path, so a turn moves it; vertex 0 lies on the path and would show
    // nothing.
    const Vector3 plain = Vertex(1);
    layer->useTwist = true;
    ExpectNear(Vertex(1), plain, 1e-4f);  // the default curve is zero
    // Both keys go to 1, which gives the full 90 degrees: x and y trade magnitudes, and fabs
    // leaves the direction of the turn open.
    layer->twistCurve->MoveKey(0, OrvexEngine::Keyframe(0, 1));
    layer->twistCurve->MoveKey(1, OrvexEngine::Keyframe(1, 1));
    const Vector3 twisted = Vertex(1);
    EXPECT_NEAR(std::fabs(twisted.x), std::fabs(plain.y), 1e-3f);
    EXPECT_NEAR(std::fabs(twisted.y), std::fabs(plain.x), 1e-3f);
}

TEST_F(SplineScatterTest, ASeededScatterRebuildsTheSameAndDrifts) {
    layer->seed = 5;
    layer->randomScaleMax = Vector3(1, 1, 1);
    layer->randomRotation = Vector3(10, 20, 30);
    builder->Rebuild();
    const auto first = builder->mesh->get_vertices();
    std::vector<Vector3> a(&(*first)[0], &(*first)[0] + first->GetLength());
    const auto second = [&] {
        builder->dirty = true;
        builder->Rebuild();
        return builder->mesh->get_vertices();
    }();
    // Compares the bits, so even a rounding difference between two builds of one seed fails.
    for (int32_t i = 0; i < second->GetLength(); ++i) EXPECT_EQ(std::memcmp(&a[i], &(*second)[i], sizeof(Vector3)), 0) << i;
    layer->speed = 2;
    const float before = layer->alongOffset;
    m_Scene.RunFrame();
    // A speed of 2 moves the offset by 0.2 per second, scaled by the time of the frame just run.
    EXPECT_NEAR(layer->alongOffset - before, 0.2f * OrvexEngine::Time::get_deltaTime(), 1e-6f);
}

TEST_F(SplineScatterTest, DegenerateSettingsAreReportedAndTheLayerSkipped) {
    ASSERT_TRUE(layer->CanBuild());
    layer->count = 0;
    // Zero copies is a valid setting that builds nothing, unlike the negative count below.
    ASSERT_TRUE(layer->CanBuild());
    builder->Rebuild();
    EXPECT_EQ(layer->GetVertexCount(), 0);
    layer->count = -3;
    EXPECT_FALSE(layer->CanBuild());
    // The count is put back so that the spline index alone causes the next refusal.
    layer->count = 2;
    layer->pathSplineIndex = -1;
    EXPECT_FALSE(layer->CanBuild());
    layer->pathSplineIndex = 0;
    SetPath(0);
    EXPECT_FALSE(layer->CanBuild());
    pathShape->splines->Clear();
    EXPECT_FALSE(layer->CanBuild());
}

// Counts past the vertex limit are sized no more than a copy beyond it, which the builder refuses
// with its warning: the largest count overflowed the sizes, which raised at every build.
TEST_F(SplineScatterTest, ACountPastTheVertexLimitIsRefusedByTheBuilderAndKeepsTheMesh) {
    builder->Rebuild();
    ASSERT_EQ(builder->mesh->get_vertexCount(), 12);
    // 30000 copies make 90,000 vertices, past the limit but within an int; three times the largest
    // int is not.
    for (const int32_t count : {30000, std::numeric_limits<int32_t>::max()}) {
        layer->count = count;
        builder->dirty = true;
        // A new capture for each count, so that the first warning cannot pass for the second.
        OrvexTest::LogCapture log;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "") << count;
        EXPECT_EQ(builder->mesh->get_vertexCount(), 12) << count;
        EXPECT_TRUE(Logged(log, "65535 vertices")) << count;
    }
}

TEST_F(SplineScatterTest, AScatterOfAnEmptyMeshDrawsNoCopiesWhateverItsCount) { ExpectAnEmptyMeshDrawsNoCopies(layer); }

}}  // namespace ::ORVEX_FILE_ID
