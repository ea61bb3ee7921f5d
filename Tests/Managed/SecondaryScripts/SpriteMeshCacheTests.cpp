// The sprite mesh caches: meshes split at one mesh's worth of indices, each sprite collapsed on
// its cell's clip-space point with its corner and cell in the texture coordinates, and a cache
// kept by the sprite count until it is cleaned up or one of its meshes is destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/SecondaryScripts/QuadSpriteMeshes.h"
#include "Managed/SecondaryScripts/TriangleSpriteMeshes.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Resources;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using SecondaryGame::QuadSpriteMeshes;
using SecondaryGame::SpriteMeshArray;
using SecondaryGame::TriangleSpriteMeshes;

class SpriteMeshCaches : public EffectDrawingTest {
protected:
    void TearDown() override {
        QuadSpriteMeshes::cleanup();
        TriangleSpriteMeshes::cleanup();
        EffectDrawingTest::TearDown();
    }
    static std::vector<int32_t> SpriteCounts(const SpriteMeshArray& meshes, int32_t corners) {
        std::vector<int32_t> counts;
        for (int32_t i = 0; i < meshes->GetLength(); ++i) counts.push_back(meshes->Get(i)->get_vertexCount() / corners);
        return counts;
    }
};

TEST_F(SpriteMeshCaches, AGridIsSplitAtOneMeshsWorthOfIndices) {
    const SpriteMeshArray quads = QuadSpriteMeshes::getMeshes(256, 192);
    EXPECT_EQ(SpriteCounts(quads, 4), (std::vector<int32_t>{10833, 10833, 10833, 10833, 5820}));
    EXPECT_EQ(quads->Get(0)->get_triangles()->GetLength(), 64998);
    const SpriteMeshArray triangles = TriangleSpriteMeshes::getMeshes(256, 192);
    EXPECT_EQ(SpriteCounts(triangles, 3), (std::vector<int32_t>{21666, 21666, 5820}));
    EXPECT_EQ(triangles->Get(2)->get_triangles()->GetLength(), 5820 * 3);
}

TEST_F(SpriteMeshCaches, EachSpriteSitsOnItsCellWithItsCornerAndCell) {
    // Sprites 4 and 5 of a 3 x 2 grid, built as one mesh of two.
    ScriptRef<OrvexEngine::Mesh> quads = QuadSpriteMeshes::getMesh(2, 4, 3, 2);
    auto vertices = quads->get_vertices();
    auto corners = quads->get_uv();
    auto cells = quads->get_uv2();
    auto indices = quads->get_triangles();
    ASSERT_EQ(vertices->GetLength(), 8);
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ((*vertices)[k].x, 2 * (1.0f / 3) - 1) << k;
        EXPECT_FLOAT_EQ((*vertices)[k].y, 0.0f);
        EXPECT_FLOAT_EQ((*vertices)[k].z, 1.0f);
        EXPECT_FLOAT_EQ((*cells)[k].x, 1.0f / 3);
        EXPECT_FLOAT_EQ((*cells)[k].y, 0.5f);
        EXPECT_FLOAT_EQ((*vertices)[4 + k].x, 2 * (2.0f / 3) - 1);
    }
    const Vector2 expectedCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ((*corners)[4 + k].x, expectedCorners[k].x);
        EXPECT_EQ((*corners)[4 + k].y, expectedCorners[k].y);
    }
    const int32_t expectedIndices[] = {0, 1, 2, 1, 2, 3, 4, 5, 6, 5, 6, 7};
    ASSERT_EQ(indices->GetLength(), 12);
    for (int32_t i = 0; i < 12; ++i) EXPECT_EQ((*indices)[i], expectedIndices[i]) << i;

    ScriptRef<OrvexEngine::Mesh> triangles = TriangleSpriteMeshes::getMesh(1, 5, 3, 2);
    ASSERT_EQ(triangles->get_vertexCount(), 3);
    EXPECT_FLOAT_EQ(triangles->get_vertices()->operator[](2).x, 2 * (2.0f / 3) - 1);
    EXPECT_EQ(triangles->get_uv()->operator[](2).y, 1.0f);
    for (const ScriptRef<OrvexEngine::Mesh>& mesh : {quads, triangles}) OrvexEngine::Object::DestroyImmediate(mesh);
}

TEST_F(SpriteMeshCaches, TheCacheIsKeptBySpriteCountUntilCleanedUpOrBroken) {
    EXPECT_FALSE(QuadSpriteMeshes::hasMeshes());
    const SpriteMeshArray first = QuadSpriteMeshes::getMeshes(256, 192);
    EXPECT_TRUE(QuadSpriteMeshes::hasMeshes());
    EXPECT_EQ(QuadSpriteMeshes::getMeshes(256, 192).Object(), first.Object());
    EXPECT_EQ(QuadSpriteMeshes::getMeshes(384, 128).Object(), first.Object()) << "the same sprite count";
    const SpriteMeshArray other = QuadSpriteMeshes::getMeshes(16, 16);
    EXPECT_NE(other.Object(), first.Object());
    EXPECT_EQ(other->GetLength(), 1);
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(first->Get(0))) << "a rebuild leaves the old meshes to the clean-up";

    QuadSpriteMeshes::cleanup();
    EXPECT_FALSE(QuadSpriteMeshes::hasMeshes());
    EXPECT_EQ(QuadSpriteMeshes::cachedCount, 256) << "the count stays";
    const SpriteMeshArray rebuilt = QuadSpriteMeshes::getMeshes(16, 16);
    EXPECT_NE(rebuilt.Object(), other.Object());
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(other->Get(0))) << "the clean-up destroyed them";

    OrvexEngine::Object::DestroyImmediate(rebuilt->Get(0));
    EXPECT_FALSE(QuadSpriteMeshes::hasMeshes());
    EXPECT_NE(QuadSpriteMeshes::getMeshes(16, 16).Object(), rebuilt.Object()) << "a destroyed mesh rebuilds them all";
    for (int32_t i = 0; i < first->GetLength(); ++i) OrvexEngine::Object::DestroyImmediate(first->Get(i));
}

// A script may ask for one mesh of a grid it gives: a width of 0 is the runtime's division error
// for each kind of sprite, not the end of the process, and leaves no mesh that nothing holds (the
// sanitized build's leak check also caught that mesh).
TEST_F(SpriteMeshCaches, AMeshOfAGridOfNoWidthRaisesTheDivisionError) {
    const auto meshCount = [] {
        return Resources::FindObjectsOfTypeAll(System::Type::Of(OrvexEngine::Mesh::StaticClass()))->GetLength();
    };
    const int32_t meshesBefore = meshCount();
    using Build = ScriptRef<OrvexEngine::Mesh> (*)(int32_t, int32_t, int32_t, int32_t);
    for (const Build build : {Build(&QuadSpriteMeshes::getMesh), Build(&TriangleSpriteMeshes::getMesh)}) {
        std::string raised;
        try {
            build(3, 0, 0, 4);
        } catch (const ScriptException& e) {
            raised = e.GetException()->GetClass()->name;
        }
        EXPECT_EQ(raised, "DivideByZeroException");
    }
    EXPECT_EQ(meshCount(), meshesBefore);
    // A grid of no cells asks for no division.
    const ScriptRef<OrvexEngine::Mesh> empty = QuadSpriteMeshes::getMesh(0, 0, 0, 4);
    EXPECT_EQ(empty->get_vertexCount(), 0);
    OrvexEngine::Object::DestroyImmediate(empty);
}

}}  // namespace ::ORVEX_FILE_ID
