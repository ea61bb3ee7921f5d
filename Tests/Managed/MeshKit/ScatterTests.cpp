/*
 * Checks layers that scatter copies of a mesh or an object over the surface swept by another
 * layer. A scatter names the builder and layer index it follows; some tests put it on the road
 * beside the sweep, so that both fill one mesh, and others on a separate object with its own
 * builder. Settings are written straight to the layer, Rebuild then places the copies, and the
 * results are read from the mesh or the layer's submesh records. The drift along the surface is
 * advanced by running scene frames instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/MeshKit/MeshDeformScatter.h"
#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/MeshKit/MeshDeformSurfaceMeshScatterLayer.h"
#include "Managed/MeshKit/MeshDeformSurfaceObjectScatterLayer.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Time.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/SurfaceFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformSurfaceMeshScatterLayer;
using MeshKit::MeshDeformSurfaceObjectScatterLayer;

class SurfaceScatterTest : public SurfaceFixture {
protected:
    // Adds a scatter of either kind to the owner and points it at layer 0 of the followed builder,
    // which is where the fixture's sweep sits. The owner may be the followed object itself.
    template <class T> ScriptRef<T> Scatter(GameObject& owner, const ScriptRef<MeshKit::MeshDeformBuilder>& followed) {
        ScriptRef<T> layer = AddBehaviour<T>(m_Scene, owner);
        layer->followBuilder = followed;
        layer->followLayerIndex = 0;
        return layer;
    }
    // Copies the vertices out, so that a result taken before a rebuild can be compared with the
    // one after it. The range starts from the address of element 0, so the mesh needs at least one
    // vertex.
    static std::vector<Vector3> Points(const ScriptRef<MeshKit::MeshDeformBuilder>& b) {
        const auto points = b->mesh->get_vertices();
        return std::vector<Vector3>(&(*points)[0], &(*points)[0] + points->GetLength());
    }
};

TEST_F(SurfaceScatterTest, ASweepAndAScatterCombineInOneBuilderAndASeedRebuildsTheSame) {
    const ScriptRef<MeshDeformSurfaceMeshScatterLayer> scatter = Scatter<MeshDeformSurfaceMeshScatterLayer>(*road, roadBuilder);
    scatter->mesh = PieceMesh(3, 0.5f);
    scatter->count = 5;
    scatter->seed = 42;
    scatter->randomRotation = Vector3(0, 30, 0);
    roadBuilder->dirty = true;
    roadBuilder->Rebuild();
    const int32_t sweepVertices = sweep->GetVertexCount();
    ASSERT_GT(sweepVertices, 0);
    // Five copies of a three-vertex piece add 15 vertices after those of the sweep.
    ASSERT_EQ(roadBuilder->mesh->get_vertexCount(), sweepVertices + 15);
    ASSERT_EQ(roadBuilder->mesh->get_subMeshCount(), 2);
    // Indices in a combined mesh are absolute: the scatter's start where the sweep's vertices end,
    // and the second copy's are 3 further on.
    EXPECT_EQ((*roadBuilder->mesh->GetTriangles(1))[0], sweepVertices);
    EXPECT_EQ((*roadBuilder->mesh->GetTriangles(1))[3], sweepVertices + 3);
    const std::vector<Vector3> first = Points(roadBuilder);
    // Every copy's first vertex lies on the strip (the source starts at its origin).
    for (int32_t c = 0; c < 5; ++c) {
        const Vector3 p = first[sweepVertices + 3 * c];
        EXPECT_NEAR(p.y, 0, 1e-3f);
        // The strip runs from -1 to 1 in x and from 0 to 10 in z; the margins only allow for
        // rounding.
        EXPECT_LE(std::fabs(p.x), 1.001f);
        EXPECT_GE(p.z, -1e-3f);
        EXPECT_LE(p.z, 10.001f);
    }
    // Setting dirty asks for a real second build; comparing against a mesh that had been left
    // alone would prove nothing about the seed.
    roadBuilder->dirty = true;
    roadBuilder->Rebuild();
    const std::vector<Vector3> second = Points(roadBuilder);
    ASSERT_EQ(second.size(), first.size());
    // Comparing the bytes is stricter than comparing the floats, since even 0 and -0 would differ.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(Vector3)), 0) << i;
}

TEST_F(SurfaceScatterTest, TheDriftGrowsWithSpeedOverTheLengthAndWrapsAtOne) {
    const ScriptRef<MeshDeformSurfaceMeshScatterLayer> scatter = Scatter<MeshDeformSurfaceMeshScatterLayer>(*object, roadBuilder);
    scatter->mesh = PieceMesh(3, 0.5f);
    scatter->speed = 2;
    builder->Rebuild();
    // The strip is 10 long. Speed is a distance per second and the offset a fraction of the
    // length, so a speed of 2 adds 2 * 0.1 = 0.2 a second.
    EXPECT_FLOAT_EQ(scatter->inverseLength, 0.1f);
    const float before = scatter->alongOffset;
    m_Scene.RunFrame();
    // Read after the frame, so that it is the step which that frame used.
    const float dt = OrvexEngine::Time::get_deltaTime();
    ASSERT_GT(dt, 0);
    EXPECT_NEAR(scatter->alongOffset - before, 0.2f * dt, 1e-6f);
    // The next frame adds 0.2 * dt, which makes 1 + 0.1 * dt; after the wrap 0.1 * dt is left. An
    // offset merely set back to 0 would lose that remainder.
    scatter->alongOffset = 1 - 0.1f * dt;
    m_Scene.RunFrame();
    EXPECT_NEAR(scatter->alongOffset, 0.1f * dt, 1e-5f);
}

TEST_F(SurfaceScatterTest, ADriftOfNoNumberOrInfiniteStartsAgainFromZero) {
    const ScriptRef<MeshDeformSurfaceMeshScatterLayer> scatter = Scatter<MeshDeformSurfaceMeshScatterLayer>(*object, roadBuilder);
    scatter->mesh = PieceMesh(3, 0.5f);
    builder->Rebuild();
    for (const float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Put back to a usable value for each speed, so that the 0 checked below must come from
        // the frame just run.
        scatter->alongOffset = 0.5f;
        scatter->speed = speed;
        m_Scene.RunFrame();
        EXPECT_EQ(scatter->alongOffset, 0) << speed;
        builder->Rebuild();
        for (const Vector3& p : Points(builder)) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << speed;
    }
}

TEST_F(SurfaceScatterTest, CopiesOfATwoSubmeshSourceKeepBothSubmeshes) {
    const ScriptRef<MeshDeformSurfaceObjectScatterLayer> scatter = Scatter<MeshDeformSurfaceObjectScatterLayer>(*object, roadBuilder);
    scatter->sourceObject = PieceObject("rock", PieceMesh(3, 0.5f, 2));
    scatter->count = 3;
    ASSERT_TRUE(scatter->CanBuild());
    builder->Rebuild();
    ASSERT_EQ(scatter->GetSubmeshCount(), 2);
    const auto record = scatter->submeshes->get_Item(1);
    // Three copies of the second submesh's one triangle make 9 indices. Entries 3 to 5 belong to
    // the second copy, so they are the source's indices moved on by the 3 vertices of the first.
    ASSERT_EQ(record->triangles->GetLength(), 9);
    for (int32_t j = 0; j < 3; ++j) EXPECT_EQ((*record->triangles)[3 + j], (*record->sourceTriangles)[j] + 3);
    // Hidden, nothing is sized or placed.
    scatter->visible = false;
    // Hiding the layer is followed by a forced build, so the empty sizes come from that build and
    // not from the one before it.
    builder->dirty = true;
    builder->Rebuild();
    EXPECT_EQ(scatter->GetVertexCount(), 0);
    EXPECT_EQ(scatter->GetTriangles(0)->GetLength(), 0);
}

TEST_F(SurfaceScatterTest, ZeroRangesPutEveryCopyOnOnePoint) {
    const ScriptRef<MeshDeformSurfaceMeshScatterLayer> scatter = Scatter<MeshDeformSurfaceMeshScatterLayer>(*object, roadBuilder);
    scatter->mesh = PieceMesh(3, 0.5f);
    scatter->count = 4;
    scatter->alongRange = scatter->acrossRange = 0;
    scatter->alongStart = 0.5f;
    scatter->acrossStart = 0.75f;
    builder->Rebuild();
    const std::vector<Vector3> points = Points(builder);
    ASSERT_EQ(points.size(), 12u);
    // With both ranges 0 only the starts count: half of the length 10 gives z = 5, and 0.75 across
    // a strip from -1 to 1 gives x = -1 + 0.75 * 2 = 0.5. Every third vertex is the first of a
    // copy, which lies at the source's origin.
    for (int32_t c = 0; c < 4; ++c) ExpectNear(points[3 * c], Vector3(0.5f, 0, 5), 1e-3f);
    // A count of 0 is a valid build of nothing, unlike the negative count that CanBuild refuses in
    // a later test.
    scatter->count = 0;
    builder->dirty = true;
    builder->Rebuild();
    EXPECT_EQ(scatter->GetVertexCount(), 0);
}

TEST_F(SurfaceScatterTest, ADistributionNowhereAboveZeroStillReturns) {
    const ScriptRef<MeshDeformSurfaceMeshScatterLayer> scatter = Scatter<MeshDeformSurfaceMeshScatterLayer>(*object, roadBuilder);
    scatter->distributionCurve = New<OrvexEngine::AnimationCurve>(ScriptArrayOf<OrvexEngine::Keyframe>::Create(0));
    // Both keys are 0, so no sample can ever be accepted by its height on the curve. The call must
    // still end, and any value from 0 to 1 will do.
    scatter->distributionCurve->AddKey(0, 0);
    scatter->distributionCurve->AddKey(1, 0);
    const float x = scatter->SampleDistribution();
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 1);
    // A curve that is only above 0 near the end takes its samples there.
    scatter->distributionCurve->AddKey(0.9f, 0);
    // Keys are kept in time order, 0, 0.9 and 1, so index 2 is the key at the end. Raising it to 1
    // leaves the curve at 0 up to 0.9.
    scatter->distributionCurve->MoveKey(2, OrvexEngine::Keyframe(1, 1));
    for (int32_t i = 0; i < 20; ++i) EXPECT_GT(scatter->SampleDistribution(), 0.9f);
}

TEST_F(SurfaceScatterTest, AFollowIndexWithoutASweepOrANegativeCountBuildsNothing) {
    const ScriptRef<MeshDeformSurfaceObjectScatterLayer> scatter = Scatter<MeshDeformSurfaceObjectScatterLayer>(*object, roadBuilder);
    scatter->sourceObject = PieceObject("rock", PieceMesh(3, 0.5f));
    ASSERT_TRUE(scatter->CanBuild());
    EXPECT_TRUE(scatter->UsesLayer(sweep));
    scatter->followLayerIndex = 4;
    EXPECT_FALSE(scatter->CanBuild());
    EXPECT_FALSE(scatter->UsesLayer(sweep));
    // The valid index is put back first, so that the negative count alone is what makes CanBuild
    // refuse.
    scatter->followLayerIndex = 0;
    scatter->count = -1;
    EXPECT_FALSE(scatter->CanBuild());
}

TEST_F(SurfaceScatterTest, ADuplicateOfAScatterOntoItsOwnBuilderFollowsTheCopy) {
    const ScriptRef<MeshDeformSurfaceMeshScatterLayer> scatter = Scatter<MeshDeformSurfaceMeshScatterLayer>(*road, roadBuilder);
    GameObject& copy = m_Scene.Make("road copy");
    // The copy gets its builder before CopyTo runs, so there is one for the duplicated layer to
    // follow.
    const ScriptRef<MeshKit::MeshDeformBuilder> copyBuilder = AddBehaviour<MeshKit::MeshDeformBuilder>(m_Scene, copy);
    scatter->CopyTo(Handle(copy));
    const auto copied = Handle(copy)->GetComponent<MeshDeformSurfaceMeshScatterLayer>();
    ASSERT_TRUE(copied);
    // The source follows the builder on its own object. The duplicate must do the same on its new
    // object, or it would stay tied to the first road.
    EXPECT_EQ(copied->followBuilder.Object(), copyBuilder.Object());
    EXPECT_EQ(copied->count, scatter->count);
}

// As with a scatter along a spline, a count past the vertex limit is refused by the builder.
TEST_F(SurfaceScatterTest, ACountPastTheVertexLimitIsRefusedByTheBuilderAndKeepsTheMesh) {
    const ScriptRef<MeshDeformSurfaceMeshScatterLayer> scatter = Scatter<MeshDeformSurfaceMeshScatterLayer>(*road, roadBuilder);
    scatter->mesh = PieceMesh(3, 0.5f);
    scatter->count = 5;
    roadBuilder->dirty = true;
    roadBuilder->Rebuild();
    const int32_t built = roadBuilder->mesh->get_vertexCount();
    // Three vertices for each of these copies would not fit in 32 bits, so the refusal has to come
    // without relying on a wrapped product.
    scatter->count = std::numeric_limits<int32_t>::max();
    roadBuilder->dirty = true;
    OrvexTest::LogCapture log;
    // An empty name means that nothing was raised out of Rebuild: the refusal shows only in the
    // log and in the vertex count, which stays as built.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { roadBuilder->Rebuild(); }), "");
    EXPECT_EQ(roadBuilder->mesh->get_vertexCount(), built);
    EXPECT_TRUE(Logged(log, "65535 vertices"));
}

TEST_F(SurfaceScatterTest, AScatterOfAnEmptyMeshDrawsNoCopiesWhateverItsCount) {
    ExpectAnEmptyMeshDrawsNoCopies(Scatter<MeshDeformSurfaceMeshScatterLayer>(*object, roadBuilder));
}

}}  // namespace ::ORVEX_FILE_ID
