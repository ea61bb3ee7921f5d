/*
 * Checks how a layer lays mesh pieces along a sweep owned by another builder. The layer sits on
 * the fixture's object and follows layer 0 of roadBuilder, halfway across. Tests add sources,
 * change the layer's fields and read vertices through Rebuilt; fields keep their values from one
 * rebuild to the next within a test.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformSurfaceSequenceLayer.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Tests/Managed/MeshKit/SurfaceFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformPlacement;
using MeshKit::MeshDeformSurfaceSequenceLayer;

class SurfaceSequenceLayerTest : public SurfaceFixture {
protected:
    void SetUp() override {
        SurfaceFixture::SetUp();
        layer = AddBehaviour<MeshDeformSurfaceSequenceLayer>(m_Scene, *object);
        layer->followBuilder = roadBuilder;
        layer->followLayerIndex = 0;
        layer->axis = 2;
        layer->across = 0.5f;
    }
    // Returns the entry the list received, so a test can still set fields such as gapBefore on it
    // before rebuilding.
    ScriptRef<MeshKit::MeshDeformSequenceSource> Add(float length, MeshDeformPlacement placement) {
        const auto entry = Entry(PieceObject("piece", PieceMesh(3, length)), placement);
        layer->sources->Add(entry);
        return entry;
    }
    ScriptRef<ScriptArrayOf<Vector3>> Rebuilt() {
        // Tests change layer fields directly, so the builder is marked dirty by hand before each
        // rebuild.
        builder->dirty = true;
        builder->Rebuild();
        return builder->mesh->get_vertices();
    }
    ScriptRef<MeshDeformSurfaceSequenceLayer> layer;
};

TEST_F(SurfaceSequenceLayerTest, PiecesStandOnTheSurfaceAsTheBlendTurnsThem) {
    Add(2, MeshDeformPlacement::Start)->gapBefore = 0.5f;
    layer->normalBlend = 0;
    auto points = Rebuilt();
    ASSERT_EQ(points->GetLength(), 3);
    // Upright, one source unit further along for the gap of half its length.
    ExpectNear((*points)[0], Vector3(0, 0, 1), 1e-3f);
    ExpectNear((*points)[2], Vector3(0, 1, 3), 1e-3f);
    // The blend at 1 takes the sweep's own normal, which faces down on this strip.
    layer->normalBlend = 1;
    points = Rebuilt();
    EXPECT_NEAR((*points)[2].y, -1, 1e-3f);
    EXPECT_NEAR((*points)[2].z, 3, 1e-3f);
    // Off the surface frame, pieces only face along the path.
    layer->alignToSurface = false;
    layer->across = 1.5f;  // lowered below 1
    // normalBlend is still 1, yet y returns to +1: the blend has no effect once alignToSurface is
    // off.
    points = Rebuilt();
    ExpectNear((*points)[2], Vector3(1, 1, 3), 1e-3f);
}

TEST_F(SurfaceSequenceLayerTest, TheSameSeedRebuildsTheSamePieces) {
    Add(0.5f, MeshDeformPlacement::Random);
    Add(1.5f, MeshDeformPlacement::Random);
    layer->fillFraction = 1;
    layer->seed = 3;
    const auto first = Rebuilt();
    std::vector<float> a, b;
    for (int32_t i = 0; i < first->GetLength(); ++i) a.push_back((*first)[i].z);
    const auto second = Rebuilt();
    for (int32_t i = 0; i < second->GetLength(); ++i) b.push_back((*second)[i].z);
    EXPECT_EQ(a, b);
    // A piece has 3 vertices, so more than 6 means at least three pieces from two sources; it also
    // rules out two empty results comparing equal.
    EXPECT_GT(a.size(), 6u);
}

TEST_F(SurfaceSequenceLayerTest, AFollowIndexWithoutASweepThereBuildsNothing) {
    Add(1, MeshDeformPlacement::Random);
    // Passing here first pins the later refusal on the index alone.
    ASSERT_TRUE(layer->CanBuild());
    layer->followLayerIndex = 2;
    EXPECT_FALSE(layer->CanBuild());
    EXPECT_EQ(Rebuilt()->GetLength(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
