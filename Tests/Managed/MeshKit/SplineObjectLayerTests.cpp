/*
 * Lays start, middle and end pieces along a path and checks the counts, indices and positions that
 * result. CanBuild vets the settings, Prepare settles how many copies and vertices there will be,
 * Build works from a given base index, and GetTriangles then serves the indices by submesh. Tests
 * either drive these steps by hand or let the builder's Rebuild run them, marking the builder
 * dirty when settings change after a build.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformSplineObjectLayer.h"
#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Tests/Managed/MeshKit/PieceFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformSplineObjectLayer;

class SplineObjectLayerTest : public PieceFixture {
protected:
    ScriptRef<MeshDeformSplineObjectLayer> MakeLayer() {
        ScriptRef<MeshDeformSplineObjectLayer> layer = AddBehaviour<MeshDeformSplineObjectLayer>(m_Scene, *object);
        layer->pathShape = pathShape;
        layer->axis = 2;
        return layer;
    }
};

TEST_F(SplineObjectLayerTest, TheFillCountsMiddleCopiesOverTheFraction) {
    const ScriptRef<MeshDeformSplineObjectLayer> layer = MakeLayer();
    layer->fillFraction = 1;
    for (const auto& [pieceLength, count] : {std::pair{2.0f, 5}, {3.0f, 3}}) {
        layer->middleObject = PieceObject("middle", PieceMesh(4, pieceLength));
        ASSERT_TRUE(layer->CanBuild());
        // Prepare overwrites middleCount when a fill is set. On the path of 10, 10 / 2 gives 5
        // copies and 10 / 3 = 3.33 gives 3, so 20 and 12 vertices, known before Build has run.
        layer->Prepare(builder);
        EXPECT_EQ(layer->middleCount, count) << pieceLength;
        EXPECT_EQ(layer->GetVertexCount(), 4 * count);
    }
}

TEST_F(SplineObjectLayerTest, EachCopyRaisesItsIndicesByTheVerticesBeforeIt) {
    const ScriptRef<MeshDeformSplineObjectLayer> layer = MakeLayer();
    layer->startObject = PieceObject("start", PieceMesh(4, 1));
    layer->middleObject = PieceObject("middle", PieceMesh(6, 2));
    layer->endObject = PieceObject("end", PieceMesh(5, 1));
    layer->middleCount = 2;
    ASSERT_TRUE(layer->Prepare(builder));
    // Build hands back the base of 100 it was given, not the next free index. The pieces start at
    // 100, 100 + 4 = 104, 104 + 6 = 110 and 110 + 6 = 116.
    EXPECT_EQ(layer->Build(builder, 100), 100);
    ASSERT_EQ(layer->GetSubmeshCount(), 3);
    const auto start = layer->GetTriangles(0), middle = layer->GetTriangles(1), end = layer->GetTriangles(2);
    EXPECT_EQ((std::vector<int32_t>{(*start)[0], (*start)[1], (*start)[2]}), (std::vector<int32_t>{100, 101, 102}));
    ASSERT_EQ(middle->GetLength(), 6);
    EXPECT_EQ((*middle)[0], 104);
    EXPECT_EQ((*middle)[3], 110);
    EXPECT_EQ((*end)[0], 116);
    EXPECT_EQ(layer->GetVertexCount(), 4 + 12 + 5);
}

TEST_F(SplineObjectLayerTest, PiecesLieEndToEndAlongThePathWithTheirGaps) {
    const ScriptRef<MeshDeformSplineObjectLayer> layer = MakeLayer();
    layer->startObject = PieceObject("start", PieceMesh(3, 1));
    layer->middleObject = PieceObject("middle", PieceMesh(3, 2));
    layer->endObject = PieceObject("end", PieceMesh(3, 1));
    layer->middleCount = 2;
    layer->startGap = 0.5f;
    layer->scaleFactor = 1;
    builder->Rebuild();
    const auto points = builder->mesh->get_vertices();
    ASSERT_EQ(points->GetLength(), 12);
    // Start 0..1, gap 0.5, middles 1.5..3.5 and 3.5..5.5, end 5.5..6.5; x and y kept across.
    ExpectNear((*points)[0], Vector3(0, 0, 0), 1e-3f);
    // Each piece has 3 vertices, so the start is 0 to 2, the middles 3 to 8 and the end 9 to 11.
    // Vertex 2 of a piece sits at its far end and vertex 1 halfway, hence z = 5.5 + 0.5 = 6 for
    // number 10.
    ExpectNear((*points)[2], Vector3(0, 1, 1), 1e-3f);
    ExpectNear((*points)[3], Vector3(0, 0, 1.5f), 1e-3f);
    ExpectNear((*points)[8], Vector3(0, 1, 5.5f), 1e-3f);
    ExpectNear((*points)[10], Vector3(1, 0.5f, 6), 1e-3f);
    EXPECT_EQ(builder->mesh->get_subMeshCount(), 3);
    // Without middle copies the end follows the start after both gaps.
    layer->middleCount = 0;
    layer->endGap = 0.25f;
    builder->dirty = true;
    builder->Rebuild();
    ASSERT_EQ(builder->mesh->get_vertexCount(), 6);
    ExpectNear((*builder->mesh->get_vertices())[3], Vector3(0, 0, 1.75f), 1e-3f);
}

TEST_F(SplineObjectLayerTest, AnUnusedMiddleAddsNothingAndSubmeshesFollowThePieces) {
    const ScriptRef<MeshDeformSplineObjectLayer> layer = MakeLayer();
    layer->startObject = PieceObject("start", PieceMesh(4, 1, 2));
    layer->middleObject = PieceObject("middle", PieceMesh(4, 1));
    layer->endObject = PieceObject("end", PieceMesh(4, 1));
    layer->Prepare(builder);
    layer->Build(builder, 0);
    ASSERT_EQ(layer->GetSubmeshCount(), 4);
    // Comparing pointers shows that GetTriangles returns the stored array itself. Submeshes count
    // through start, middle and end, so the start's two push the middle to 2 and the end to 3.
    EXPECT_EQ(layer->GetTriangles(0).Get(), layer->startSubmeshes->get_Item(0)->triangles.Get());
    EXPECT_EQ(layer->GetTriangles(1).Get(), layer->startSubmeshes->get_Item(1)->triangles.Get());
    EXPECT_EQ(layer->GetTriangles(2).Get(), layer->middleSubmeshes->get_Item(0)->triangles.Get());
    EXPECT_EQ(layer->GetTriangles(3).Get(), layer->endSubmeshes->get_Item(0)->triangles.Get());
    layer->useMiddle = false;
    layer->Prepare(builder);
    EXPECT_EQ(layer->GetVertexCount(), 8);
    EXPECT_EQ(layer->GetSubmeshCount(), 3);
}

TEST_F(SplineObjectLayerTest, PiecesPastAnOpenEndRunStraightAndASlopeOfZeroKeepsThemLevel) {
    const ScriptRef<MeshDeformSplineObjectLayer> layer = MakeLayer();
    layer->middleObject = PieceObject("middle", PieceMesh(3, 2));
    layer->middleCount = 6;  // 12 along a path of 10
    builder->Rebuild();
    const auto points = builder->mesh->get_vertices();
    // Number 17 is the last of 6 × 3 vertices. Its z of 12 is 2 past the end of the path, where
    // the last piece runs on in a straight line.
    ExpectNear((*points)[17], Vector3(0, 1, 12), 1e-2f);
    // A climbing path: with the slope dropped, a piece's own up stays straight up.
    pathShape->splines->Clear();
    pathShape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(0, 10, 10)));
    layer->middleCount = 1;
    layer->slopeFactor = 0;
    layer->alignToFirstSpline = true;  // on spline 0 itself it changes nothing
    builder->dirty = true;
    builder->Rebuild();
    const auto level = builder->mesh->get_vertices();
    const Vector3 base = (*level)[0], top = (*level)[2];
    EXPECT_NEAR(top.x - base.x, 0, 1e-3f);
    EXPECT_GT(top.z - base.z, 1);
    // The path climbs at 45 degrees, so a length of 2 adds about 1.414 to both y and z, and the
    // upright height of 1 adds to y alone: y - z = 1. Tilted with the slope, the height would lean
    // back and the difference would be about 1.414.
    EXPECT_NEAR(top.y - top.z, 1, 1e-3f);
    ExpectNear(base, Vector3(0, 0, 0), 1e-3f);
}

TEST_F(SplineObjectLayerTest, DegenerateSettingsAreReportedAndTheLayerSkipped) {
    const ScriptRef<MeshDeformSplineObjectLayer> layer = MakeLayer();
    layer->middleObject = PieceObject("middle", PieceMesh(4, 2));
    ASSERT_TRUE(layer->CanBuild());
    layer->middleCount = -1;
    EXPECT_FALSE(layer->CanBuild());
    // A valid count is put back so that the next refusal comes from the setting under test.
    layer->middleCount = 1;
    layer->fillFraction = 1;
    layer->axis = 0;  // the piece is flat across x, so it has no extent to fill with
    layer->middleObject = PieceObject("flat", [] {
        ScriptRef<OrvexEngine::Mesh> mesh = PieceMesh(3, 1);
        auto points = mesh->get_vertices();
        for (int32_t i = 0; i < points->GetLength(); ++i) (*points)[i].x = 0;
        mesh->set_vertices(points);
        mesh->RecalculateBounds();
        return mesh;
    }());
    EXPECT_FALSE(layer->CanBuild());
    layer->fillFraction = 0;
    layer->axis = 3;
    EXPECT_FALSE(layer->CanBuild());
    layer->axis = 2;
    layer->pathSplineIndex = 1;
    EXPECT_FALSE(layer->CanBuild());
    layer->pathSplineIndex = 0;
    // A path of length 0, then a path shape with no splines at all: neither gives a length to lay
    // pieces along.
    SetPath(0);
    EXPECT_FALSE(layer->CanBuild());
    pathShape->splines->Clear();
    EXPECT_FALSE(layer->CanBuild());
    builder->Rebuild();
    EXPECT_EQ(builder->mesh->get_vertexCount(), 0);
}

// A count below the refused ones over a large piece: the piece's vertices and indices times the
// count overflowed the layer's sizes, and the build raised instead of refusing the layers.
TEST_F(SplineObjectLayerTest, MiddleCopiesOfALargePiecePastTheLimitAreRefusedByTheBuilder) {
    const ScriptRef<MeshDeformSplineObjectLayer> layer = MakeLayer();
    layer->middleObject = PieceObject("middle", PieceMesh(40000, 2));
    layer->middleCount = 60000;
    // The count alone passes CanBuild. The product 40000 × 60000 = 2,400,000,000 exceeds the
    // 2,147,483,647 an int32_t holds, so the total is judged in Rebuild, which leaves the mesh
    // empty instead of raising.
    ASSERT_TRUE(layer->CanBuild());
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "");
    EXPECT_EQ(builder->mesh->get_vertexCount(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
