#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformSplineMeshLayer.h"
#include "Tests/Managed/MeshKit/PieceFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformSplineMeshLayer;

class SplineMeshLayerTest : public PieceFixture {
protected:
    ScriptRef<MeshDeformSplineMeshLayer> MakeLayer() {
        ScriptRef<MeshDeformSplineMeshLayer> layer = AddBehaviour<MeshDeformSplineMeshLayer>(m_Scene, *object);
        layer->pathShape = pathShape;
        layer->axis = 2;
        return layer;
    }
};

TEST_F(SplineMeshLayerTest, TheGapJoinsThePieceLengthBeforeTheScale) {
    const ScriptRef<MeshDeformSplineMeshLayer> layer = MakeLayer();
    layer->middleMesh = PieceMesh(4, 2);
    layer->middleGap = 0.5f;
    layer->fillFraction = 1;
    ASSERT_TRUE(layer->CanBuild());
    layer->Prepare(builder);
    EXPECT_EQ(layer->middleCount, 4);
    layer->scaleFactor = 2;  // (2 + 0.5) × 2 = 5 per copy
    layer->Prepare(builder);
    EXPECT_EQ(layer->middleCount, 2);
}

TEST_F(SplineMeshLayerTest, AllPiecesWriteOneIndexArrayRaisedByTheVerticesBefore) {
    const ScriptRef<MeshDeformSplineMeshLayer> layer = MakeLayer();
    layer->startMesh = PieceMesh(3, 1);
    layer->middleMesh = PieceMesh(4, 2);
    layer->endMesh = PieceMesh(3, 1);
    layer->useEnd = false;  // still read, but laid nowhere
    layer->middleCount = 2;
    ASSERT_TRUE(layer->Prepare(builder));
    ASSERT_NE(layer->endVertices.Get(), nullptr);
    layer->Build(builder, 10);
    ASSERT_EQ(layer->GetSubmeshCount(), 1);
    const auto indices = layer->GetTriangles(0);
    ASSERT_EQ(indices->GetLength(), 9);
    EXPECT_EQ((*indices)[0], 10);
    EXPECT_EQ((*indices)[3], 13);
    EXPECT_EQ((*indices)[6], 17);
    EXPECT_EQ(layer->GetVertexCount(), 11);
}

TEST_F(SplineMeshLayerTest, PiecesBendOntoACurvedPathAndKeepTheirPlaceAcross) {
    const ScriptRef<MeshDeformSplineMeshLayer> layer = MakeLayer();
    layer->middleMesh = PieceMesh(3, 2);
    layer->middleCount = 2;
    layer->middleGap = 1;
    // A quarter turn from +z to +x: the path bends, the copies follow it.
    pathShape->splines->Clear();
    ScriptRef<MeshDeformSpline> arc = New<MeshDeformSpline>();
    const float h = 0.5517862f * 10;
    arc->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, -h), Vector3(0, 0, h));
    arc->AddPoint(Vector3(10, 0, 10), Vector3(10 - h, 0, 10), Vector3(10 + h, 0, 10));
    arc->UpdateLengths();
    pathShape->splines->Add(arc);
    builder->Rebuild();
    const auto points = builder->mesh->get_vertices();
    ASSERT_EQ(points->GetLength(), 6);
    // The first copy starts at the path's start; the second starts 3 along the arc, turned towards +x.
    ExpectNear((*points)[0], Vector3(0, 0, 0), 1e-3f);
    int32_t segment = 0;
    const Vector3 along = arc->GetPoint(3 / arc->length, true, segment);
    ExpectNear((*points)[3], along, 1e-2f);
    EXPECT_GT((*points)[5].x, along.x);
}

TEST_F(SplineMeshLayerTest, DegenerateSettingsAreReportedAndTheLayerSkipped) {
    const ScriptRef<MeshDeformSplineMeshLayer> layer = MakeLayer();
    layer->middleMesh = PieceMesh(4, 2);
    ASSERT_TRUE(layer->CanBuild());
    layer->middleCount = -2;
    EXPECT_FALSE(layer->CanBuild());
    layer->fillFraction = 1;
    layer->middleMesh = PieceMesh(2, 0);  // no length along z
    EXPECT_FALSE(layer->CanBuild());
    layer->fillFraction = -1;
    layer->middleMesh = PieceMesh(4, 2);
    EXPECT_FALSE(layer->CanBuild());
    layer->fillFraction = 0;
    layer->middleCount = 1;
    SetPath(0);
    EXPECT_FALSE(layer->CanBuild());
}

// As with any refused setting, the layer is reported and left out of the build.
TEST_F(SplineMeshLayerTest, AMiddleCountPastWhatAMeshHoldsIsReportedAndTheLayerLeftOut) {
    const ScriptRef<MeshDeformSplineMeshLayer> layer = MakeLayer();
    layer->middleMesh = PieceMesh(4, 2);
    // The largest count overflowed the layer's sizes at every build.
    for (const int32_t count : {65536, std::numeric_limits<int32_t>::max()}) {
        layer->middleCount = count;
        builder->dirty = true;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "") << count;
        EXPECT_FALSE(layer->CanBuild()) << count;
        EXPECT_EQ(builder->mesh->get_vertexCount(), 0) << count;
    }
    layer->middleCount = 65535;
    EXPECT_TRUE(layer->CanBuild());
}


// A count below the refused ones over a large piece: the piece's vertices times the count
// overflowed the layer's sizes, and the build raised instead of refusing the layers.
TEST_F(SplineMeshLayerTest, MiddleCopiesOfALargePiecePastTheLimitAreRefusedByTheBuilder) {
    const ScriptRef<MeshDeformSplineMeshLayer> layer = MakeLayer();
    layer->middleMesh = PieceMesh(40000, 2);
    layer->middleCount = 60000;
    ASSERT_TRUE(layer->CanBuild());
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "");
    EXPECT_EQ(builder->mesh->get_vertexCount(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
