/*
 * Checks a layer that lays a run of different meshes end to end along a spline, picking the pieces
 * from source entries by their placement. Tests add entries, set the fraction of the path to fill
 * and rebuild; the vertex positions then show both the order picked and the distances between
 * pieces. The length of the run is read from the layer's sequence after a build. Random picks
 * depend on the seed, so a repeated build can be compared exactly.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformSplineSequenceLayer.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/PieceFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformPlacement;
using MeshKit::MeshDeformSplineSequenceLayer;

class SplineSequenceLayerTest : public PieceFixture {
protected:
    void SetUp() override {
        PieceFixture::SetUp();
        layer = AddBehaviour<MeshDeformSplineSequenceLayer>(m_Scene, *object);
        layer->pathShape = pathShape;
        layer->axis = 2;
    }
    // Returns the entry that the layer now holds, so a test can still change its gaps, interval,
    // weight or position before the next build.
    ScriptRef<MeshKit::MeshDeformSequenceSource> Add(const ScriptRef<OrvexEngine::Mesh>& mesh, MeshDeformPlacement placement) {
        const auto entry = Entry(PieceObject("piece", mesh), placement);
        layer->sources->Add(entry);
        return entry;
    }
    ScriptRef<MeshDeformSplineSequenceLayer> layer;
};

TEST_F(SplineSequenceLayerTest, PiecesFollowEachOtherInSourceUnitsWithTheirGaps) {
    // A from -1 to 1, then B from 0 to 2 twice: shifts 1, 2 and 4, ending at 6.
    Add(PieceMesh(3, 2, 1, -1), MeshDeformPlacement::Start);
    const auto b = Add(PieceMesh(3, 2), MeshDeformPlacement::Random);
    layer->fillFraction = 0.4f;
    builder->Rebuild();
    ASSERT_EQ(layer->sequence->get_Count(), 3);
    const auto points = builder->mesh->get_vertices();
    // A's first vertex at -1 is shifted by 1 to 0, B's first follows A's end at 2, and vertex 8 is
    // the last of the third piece, at 4 + 2 = 6.
    ExpectNear((*points)[0], Vector3(0, 0, 0), 1e-3f);
    ExpectNear((*points)[3], Vector3(0, 0, 2), 1e-3f);
    ExpectNear((*points)[8], Vector3(0, 1, 6), 1e-3f);
    // Gaps are fractions of the piece length: 0.5 before a 2-long piece leaves 1, 0.25 after it 0.5.
    b->gapBefore = 0.5f;
    b->gapAfter = 0.25f;
    builder->dirty = true;
    builder->Rebuild();
    // A ends at 2, so the first B runs from 2 + 1 = 3 to 5 and the second starts at 5 + 0.5 + 1 =
    // 6.5: the gaps on both sides of a join add up.
    ExpectNear((*builder->mesh->get_vertices())[3], Vector3(0, 0, 3), 1e-3f);
    ExpectNear((*builder->mesh->get_vertices())[5], Vector3(0, 1, 5), 1e-3f);
    ExpectNear((*builder->mesh->get_vertices())[6], Vector3(0, 0, 6.5f), 1e-3f);
}

TEST_F(SplineSequenceLayerTest, RecordsTakeEachStandingOfTheirEntry) {
    const auto a = Add(PieceMesh(4, 1), MeshDeformPlacement::EveryNth);
    const auto b = Add(PieceMesh(3, 1), MeshDeformPlacement::Random);
    a->interval = 2;
    layer->fillFraction = 0.25f;  // three pieces: A, B, A
    ASSERT_TRUE(layer->CanBuild());
    // The layer is driven directly, Prepare before Build, so that its own triangle lists can be
    // read for each source.
    layer->Prepare(builder);
    layer->Build(builder, 0);
    ASSERT_EQ(layer->sequence->get_Count(), 3);
    const auto aIndices = layer->GetTriangles(0), bIndices = layer->GetTriangles(1);
    // A stands at vertices 0 to 3 and 7 to 10, B at 4 to 6. A's list thus holds two triangles, the
    // second starting at 4 + 3 = 7, and the total is 4 + 3 + 4 = 11.
    ASSERT_EQ(aIndices->GetLength(), 6);
    EXPECT_EQ((*aIndices)[0], 0);
    EXPECT_EQ((*aIndices)[3], 7);
    EXPECT_EQ((*bIndices)[0], 4);
    EXPECT_EQ(layer->GetVertexCount(), 11);
}

TEST_F(SplineSequenceLayerTest, TheSameSeedRebuildsTheSameGeometry) {
    Add(PieceMesh(3, 0.5f), MeshDeformPlacement::Random);
    // The entries differ in length and vertex count, so another order of picks shows in the
    // positions or in their number.
    Add(PieceMesh(5, 1.5f), MeshDeformPlacement::Random)->weight = 2;
    layer->fillFraction = 1;
    layer->seed = 11;
    const auto positions = [&] {
        builder->dirty = true;
        builder->Rebuild();
        const auto points = builder->mesh->get_vertices();
        std::vector<float> out;
        for (int32_t i = 0; i < points->GetLength(); ++i) out.push_back((*points)[i].z + (*points)[i].x);
        return out;
    };
    const std::vector<float> first = positions();
    // Exact float equality: one seed must repeat the same values, not just nearby ones.
    EXPECT_EQ(positions(), first);
    bool differs = false;
    // Another seed may happen to pick the same run, so one differing seed among these eight is
    // enough.
    for (int32_t seed = 12; seed < 20 && !differs; ++seed) {
        layer->seed = seed;
        differs = positions() != first;
    }
    EXPECT_TRUE(differs);
}

// A position entry at 0 or below is never passed from below again: the mark of its placing kept
// it out of every rebuild after the first.
TEST_F(SplineSequenceLayerTest, AnEntryAtAPositionOfZeroOrBelowComesInEveryRebuild) {
    Add(PieceMesh(3, 1), MeshDeformPlacement::Random);
    const auto marker = Add(PieceMesh(4, 1), MeshDeformPlacement::AtPosition);
    layer->fillFraction = 0.5f;
    for (const float position : {0.0f, -1.0f}) {
        marker->position = position;
        // Repeated because the first build alone cannot show state left over from an earlier one.
        for (int rebuild = 0; rebuild < 3; ++rebuild) {
            builder->dirty = true;
            builder->Rebuild();
            EXPECT_EQ(marker->useCount, 1) << position << " rebuild " << rebuild;
            // Half of the path of 10 takes five pieces of length 1: the marker once with 4
            // vertices, and four pieces of 3.
            EXPECT_EQ(builder->mesh->get_vertexCount(), 4 + 3 * 4) << position << " rebuild " << rebuild;
        }
    }
}

TEST_F(SplineSequenceLayerTest, TheTwistAppliesEvenWithItsSwitchOff) {
    Add(PieceMesh(3, 1), MeshDeformPlacement::Start);
    layer->twist = 90;
    // Starts from no keys, so that the two added ones hold the curve at 1 from end to end.
    layer->twistCurve = New<OrvexEngine::AnimationCurve>(ScriptArrayOf<OrvexEngine::Keyframe>::Create(0));
    layer->twistCurve->AddKey(0, 1);
    layer->twistCurve->AddKey(1, 1);
    // The scatter layer leaves its twist out while this switch is off; here the twist must still
    // turn the piece.
    ASSERT_FALSE(layer->useTwist);
    builder->Rebuild();
    // Vertex 1 lies at x 1, y 0.5 across the path; a quarter turn about the path swaps them.
    const Vector3 p = (*builder->mesh->get_vertices())[1];
    EXPECT_NEAR(std::fabs(p.x), 0.5f, 1e-3f);
    EXPECT_NEAR(std::fabs(p.y), 1, 1e-3f);
}

TEST_F(SplineSequenceLayerTest, DegenerateSettingsAreReportedAndTheLayerSkipped) {
    EXPECT_FALSE(layer->CanBuild());  // no sources
    Add(PieceMesh(3, 1), MeshDeformPlacement::Random);
    ASSERT_TRUE(layer->CanBuild());
    layer->axis = -1;
    EXPECT_FALSE(layer->CanBuild());
    // The axis is put back so that the next refusal comes from the index, which lies past the
    // single spline.
    layer->axis = 2;
    layer->pathSplineIndex = 3;
    EXPECT_FALSE(layer->CanBuild());
    layer->pathSplineIndex = 0;
    SetPath(0);
    EXPECT_FALSE(layer->CanBuild());
}

// A fill of 60,000 pieces of 40,000 vertices made vertex sizes past what a count holds.
TEST_F(SplineSequenceLayerTest, AFillFarPastTheVertexLimitIsRefusedByTheBuilderAndKeepsTheMesh) {
    Add(PieceMesh(3, 1), MeshDeformPlacement::Random);
    layer->fillFraction = 0.5f;
    builder->Rebuild();
    const int32_t built = builder->mesh->get_vertexCount();
    ASSERT_GT(built, 0);
    layer->sources->Clear();
    Add(PieceMesh(40000, 1), MeshDeformPlacement::Random);
    // 6000 times the path of 10 asks for 60,000 pieces of length 1.
    layer->fillFraction = 6000;
    builder->dirty = true;
    OrvexTest::LogCapture log;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "");
    EXPECT_EQ(builder->mesh->get_vertexCount(), built);
    EXPECT_TRUE(Logged(log, "65535 vertices"));
    // One piece of 40,000 vertices fits the limit and two make 80,000, so the run must stop there
    // instead of listing the whole fill.
    EXPECT_LE(layer->sequence->get_Count(), 2);
}

}}  // namespace ::ORVEX_FILE_ID
