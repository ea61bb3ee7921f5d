#include <gtest/gtest.h>

#include <vector>

#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/MeshKit/MeshDeformSurfaceMeshLayer.h"
#include "Managed/MeshKit/MeshDeformSurfaceObjectLayer.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Tests/Managed/MeshKit/CountedLayer.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/SurfaceFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformSurfaceMeshLayer;
using MeshKit::MeshDeformSurfaceObjectLayer;

class SurfaceLayerTest : public SurfaceFixture {
protected:
    template <class T> ScriptRef<T> Follow() {
        ScriptRef<T> layer = AddBehaviour<T>(m_Scene, *object);
        layer->followBuilder = roadBuilder;
        layer->followLayerIndex = 0;
        return layer;
    }
};

TEST_F(SurfaceLayerTest, MeshPiecesLieOnTheSweepAtTheirPlaceAcross) {
    const ScriptRef<MeshDeformSurfaceMeshLayer> layer = Follow<MeshDeformSurfaceMeshLayer>();
    layer->middleMesh = PieceMesh(3, 2);
    layer->middleCount = 2;
    layer->across = 0.25f;
    for (const bool aligned : {false, true}) {
        layer->alignToSurface = aligned;
        builder->dirty = true;
        builder->Rebuild();
        const auto points = builder->mesh->get_vertices();
        ASSERT_EQ(points->GetLength(), 6);
        // Across 0.25 of the strip is x −0.5; the flat surface keeps the pieces' own x and y.
        ExpectNear((*points)[0], Vector3(-0.5f, 0, 0), 1e-3f);
        ExpectNear((*points)[1], Vector3(0.5f, 0.5f, 1), 1e-3f);
        ExpectNear((*points)[5], Vector3(-0.5f, 1, 4), 1e-3f);
    }
    EXPECT_EQ(builder->mesh->get_subMeshCount(), 1);
    EXPECT_EQ((*builder->mesh->GetTriangles(0))[3], 3);
}

TEST_F(SurfaceLayerTest, ObjectPiecesFillThePathAndKeepTheirSubmeshes) {
    const ScriptRef<MeshDeformSurfaceObjectLayer> layer = Follow<MeshDeformSurfaceObjectLayer>();
    EXPECT_FLOAT_EQ(layer->startAlpha, 0.5f);
    EXPECT_FLOAT_EQ(layer->fillFraction, 0.1f);
    layer->sourceRotation = Vector3(0, 0, 0);
    layer->axis = 2;
    layer->startAlpha = 0;
    layer->fillFraction = 1;
    layer->middleObject = PieceObject("middle", PieceMesh(3, 2, 2));
    ASSERT_TRUE(layer->CanBuild());
    builder->Rebuild();
    EXPECT_EQ(layer->middleCount, 5);
    ASSERT_EQ(builder->mesh->get_subMeshCount(), 2);
    EXPECT_EQ(builder->mesh->GetTriangles(1)->GetLength(), 15);
    // Across is lowered below 1, so the last column is never read past.
    layer->across = 1;
    layer->fillFraction = 0;
    layer->middleCount = 1;
    builder->dirty = true;
    builder->Rebuild();
    EXPECT_NEAR((*builder->mesh->get_vertices())[0].x, 1, 1e-3f);
}

TEST_F(SurfaceLayerTest, WithoutMiddleCopiesTheEndStepsBackByTheMiddleGap) {
    const ScriptRef<MeshDeformSurfaceMeshLayer> layer = Follow<MeshDeformSurfaceMeshLayer>();
    layer->startMesh = PieceMesh(3, 1);
    layer->middleMesh = PieceMesh(3, 1);
    layer->endMesh = PieceMesh(3, 1);
    layer->middleCount = 0;
    layer->startGap = 1;
    layer->middleGap = 0.25f;
    layer->endGap = 0.5f;
    layer->across = 0.5f;
    builder->Rebuild();
    const auto points = builder->mesh->get_vertices();
    ASSERT_EQ(points->GetLength(), 6);
    // The start ends at 1; the end begins (1 − 0.25 + 0.5) later.
    EXPECT_NEAR((*points)[3].z, 2.25f, 1e-3f);
}

// With the slope dropped, a piece on a road that climbs straight up has no direction and takes the
// last one: the last one of the build before was kept, so a rebuild of unchanged settings turned
// the start piece after the first build.
TEST_F(SurfaceLayerTest, APieceWithoutADirectionTurnsAlikeInEveryRebuild) {
    roadPath->splines->Clear();
    ScriptRef<MeshKit::MeshDeformSpline> climb = New<MeshKit::MeshDeformSpline>();
    for (const Vector3 p : {Vector3(0, 0, 0), Vector3(0, 10, 0), Vector3(10, 10, 0)}) climb->AddPoint(p, p, p);
    climb->UpdateLengths();
    roadPath->splines->Add(climb);
    roadBuilder->dirty = true;
    roadBuilder->Rebuild();
    const ScriptRef<MeshDeformSurfaceMeshLayer> layer = Follow<MeshDeformSurfaceMeshLayer>();
    layer->startMesh = PieceMesh(3, 1);
    layer->endMesh = PieceMesh(3, 1);
    layer->axis = 2;
    layer->sourceRotation = Vector3(0, 0, 0);
    layer->alignToSurface = false;
    layer->slopeFactor = 0;
    layer->startGap = 12;
    std::vector<Vector3> first;
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        builder->dirty = true;
        builder->Rebuild();
        const auto points = builder->mesh->get_vertices();
        ASSERT_EQ(points->GetLength(), 6);
        if (rebuild == 0) first.assign(&(*points)[0], &(*points)[0] + 6);
        for (int32_t i = 0; i < 6; ++i) ExpectNear((*points)[i], first[i], 1e-4f);
    }
}

TEST_F(SurfaceLayerTest, AFollowIndexWithoutASweepThereBuildsNothing) {
    const ScriptRef<MeshDeformSurfaceMeshLayer> layer = Follow<MeshDeformSurfaceMeshLayer>();
    layer->middleMesh = PieceMesh(3, 1);
    ASSERT_TRUE(layer->CanBuild());
    layer->followLayerIndex = 1;
    EXPECT_FALSE(layer->CanBuild());
    EXPECT_FALSE(layer->UsesLayer(sweep));
    AddBehaviour<MeshDeformSurfaceMeshLayer>(m_Scene, *road);  // a layer there, but no sweep
    roadBuilder->dirty = true;
    roadBuilder->Rebuild();
    EXPECT_FALSE(layer->CanBuild());
    layer->followLayerIndex = 0;
    EXPECT_TRUE(layer->CanBuild());
    EXPECT_TRUE(layer->UsesLayer(sweep));
    EXPECT_TRUE(layer->UsesBuilder(roadBuilder));
    EXPECT_FALSE(layer->UsesBuilder(builder));
}

TEST_F(SurfaceLayerTest, AChangedRoadRebuildsTheFollowingBuilderOnce) {
    const ScriptRef<MeshDeformSurfaceMeshLayer> layer = Follow<MeshDeformSurfaceMeshLayer>();
    layer->middleMesh = PieceMesh(3, 2);
    layer->across = 0.5f;
    const ScriptRef<CountedLayer> counted = AddBehaviour<CountedLayer>(m_Scene, *object);
    builder->Rebuild();
    ExpectNear((*builder->mesh->get_vertices())[2], Vector3(0, 1, 2), 1e-3f);
    EXPECT_FALSE(builder->dirty);
    ASSERT_EQ(counted->firsts->get_Count(), 1);
    SetRoadPath(Vector3(0, 3, 0), Vector3(0, 3, 10));
    roadBuilder->OnShapeChanged(roadPath);
    roadBuilder->Rebuild();
    // The road's rebuild rebuilt its follower once, which is left clean.
    EXPECT_EQ(counted->firsts->get_Count(), 2);
    EXPECT_FALSE(builder->dirty);
    EXPECT_EQ(builder->mesh->get_vertexCount(), 3 + counted->vertexTotal);
    ExpectNear((*builder->mesh->get_vertices())[2], Vector3(0, 4, 2), 1e-3f);
}

TEST_F(SurfaceLayerTest, ACopyOfALayerOnItsOwnBuildersSurfaceFollowsTheCopy) {
    const ScriptRef<MeshDeformSurfaceMeshLayer> own = AddBehaviour<MeshDeformSurfaceMeshLayer>(m_Scene, *road);
    own->followBuilder = roadBuilder;
    const ScriptRef<MeshDeformSurfaceMeshLayer> other = Follow<MeshDeformSurfaceMeshLayer>();
    GameObject& copy = m_Scene.Make("copy");
    const ScriptRef<MeshKit::MeshDeformBuilder> copyBuilder = AddBehaviour<MeshKit::MeshDeformBuilder>(m_Scene, copy);
    own->CopyTo(Handle(copy));
    other->CopyTo(Handle(copy));
    const auto copies = Handle(copy)->GetComponents<MeshDeformSurfaceMeshLayer>();
    ASSERT_EQ(copies->GetLength(), 2);
    EXPECT_EQ(copies->Get(0)->followBuilder.Object(), copyBuilder.Object());
    EXPECT_EQ(copies->Get(1)->followBuilder.Object(), roadBuilder.Object());
}

// A count below the refused ones over a large piece, for both kinds of piece: its vertices and
// indices times the count overflowed the layer's sizes, and the build raised instead of refusing.
TEST_F(SurfaceLayerTest, MiddleCopiesOfALargePiecePastTheLimitAreRefusedByTheBuilder) {
    const ScriptRef<MeshDeformSurfaceMeshLayer> meshes = Follow<MeshDeformSurfaceMeshLayer>();
    meshes->middleMesh = PieceMesh(40000, 2);
    const ScriptRef<MeshDeformSurfaceObjectLayer> objects = Follow<MeshDeformSurfaceObjectLayer>();
    objects->middleObject = PieceObject("middle", PieceMesh(40000, 2));
    meshes->fillFraction = objects->fillFraction = 0;
    meshes->middleCount = objects->middleCount = 60000;
    for (const bool meshLayer : {true, false}) {
        meshes->active = meshLayer;
        objects->active = !meshLayer;
        ASSERT_TRUE(meshLayer ? meshes->CanBuild() : objects->CanBuild());
        builder->dirty = true;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "") << meshLayer;
        EXPECT_EQ(builder->mesh->get_vertexCount(), 0) << meshLayer;
    }
}

// A middle piece with no extent along the axis cannot fill the path; the count kept from before
// was sized and laid all the same: a negative one raised the overflow error at every build, and a
// huge one made the builder refuse the whole mesh. It is reported, and the start and end are laid.
TEST_F(SurfaceLayerTest, AMiddlePieceThatCannotFillIsReportedAndNoMiddleCopiesLaid) {
    const ScriptRef<MeshDeformSurfaceMeshLayer> meshes = Follow<MeshDeformSurfaceMeshLayer>();
    const ScriptRef<MeshDeformSurfaceObjectLayer> objects = Follow<MeshDeformSurfaceObjectLayer>();
    meshes->startMesh = meshes->endMesh = PieceMesh(3, 1);
    meshes->middleMesh = PieceMesh(3, 0);
    objects->startObject = objects->endObject = PieceObject("piece", PieceMesh(3, 1));
    objects->middleObject = PieceObject("flat", PieceMesh(3, 0));
    meshes->axis = objects->axis = 2;
    meshes->fillFraction = objects->fillFraction = 1;
    for (const int32_t kept : {-3, std::numeric_limits<int32_t>::max()})
        for (const bool meshLayer : {true, false}) {
            meshes->active = meshLayer;
            objects->active = !meshLayer;
            meshes->middleCount = objects->middleCount = kept;
            builder->dirty = true;
            OrvexTest::LogCapture log;
            EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "") << kept << meshLayer;
            EXPECT_EQ(builder->mesh->get_vertexCount(), 6) << kept << meshLayer;
            EXPECT_TRUE(Logged(log, "cannot fill the path")) << kept << meshLayer;
        }
}

}}  // namespace ::ORVEX_FILE_ID
