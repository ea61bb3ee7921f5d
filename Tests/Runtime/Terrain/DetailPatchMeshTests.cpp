/*
 * Builds detail meshes for one terrain patch from hand-made quads and checks their counts,
 * positions, bounds and normals. Fill writes the prototypes and object counts straight into the
 * DetailDatabase, without a prototype refresh, and Build then turns patch (1, 0) into a mesh. Fill
 * therefore has to run before Build or CountPatchGeometry. The tinting test stands apart and needs
 * no terrain.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Terrain/DetailDatabase.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"

namespace { namespace ORVEX_FILE_ID {

// A mesh is an engine object and is released through DestroySingleObject, not delete. unique_ptr
// skips the deleter for null, so a Build that places nothing needs no special care.
struct MeshDeleter {
    void operator()(Mesh* mesh) const { Object::DestroySingleObject(mesh); }
};
using MeshPtr = std::unique_ptr<Mesh, MeshDeleter>;

// The grass quad's geometry, as a refresh gives a textured prototype.
DetailPrototype QuadPrototype(int renderMode) {
    DetailPrototype prototype;
    prototype.renderMode = renderMode;
    // Corners run lower left, upper left, upper right, lower right. The base lies at y = 0, so the
    // quad stands on its object's point.
    prototype.vertices = {Vector3f(-0.5f, 0, 0), Vector3f(-0.5f, 1, 0), Vector3f(0.5f, 1, 0), Vector3f(0.5f, 0, 0)};
    prototype.colors.assign(4, ColorRGBA32(255, 255, 255, 255));
    prototype.uvs = {Vector2f(0, 0), Vector2f(0, 1), Vector2f(1, 1), Vector2f(1, 0)};
    prototype.triangles = {0, 1, 2, 2, 3, 0};
    return prototype;
}

std::vector<Vector3f> Vertices(const Mesh& mesh) {
    std::vector<Vector3f> vertices(mesh.GetVertexCount());
    mesh.GetVertices(vertices.data());
    return vertices;
}

}}  // namespace ::ORVEX_FILE_ID

// A 2 x 2 patch grid of 8 x 8 cells; patch (1, 0) holds `count` objects per cell of each layer.
class DetailPatches : public testing::Test {
protected:
    void SetUp() override { m_Data = OrvexTest::MakeTerrainAsset(0, Vector3f(4, 10, 4), [](int, int) { return 0; }); }

    DetailDatabase& Details() { return m_Data->GetDetailDatabase(); }
    void Fill(const std::vector<DetailPrototype>& prototypes, int count) {
        Details().GetDetailPrototypes() = prototypes;
        // One test calls Fill twice, and the push_back below appends, so the patches have to come
        // out of this call without layers.
        Details().SetPatchGrid(2, 8);
        // Patches are stored row by row: (1, 0) in a grid 2 wide is 0 * 2 + 1 = 1.
        DetailPatch& patch = Details().GetPatches()[1];
        for (size_t layer = 0; layer < prototypes.size(); ++layer) patch.layerIndices.push_back(uint8_t(layer));
        // One count for each of the 8 * 8 = 64 cells of a layer, so two layers need 128. A count
        // is a byte, which limits it to 255.
        patch.numberOfObjects.assign(prototypes.size() * 64, uint8_t(count));
    }
    ORVEX_FILE_ID::MeshPtr Build(int mode, float density) {
        return ORVEX_FILE_ID::MeshPtr(Details().BuildPatchMesh(1, 0, m_Data->GetHeightmap().GetWorldSize(), -1, mode, density));
    }

    OrvexTest::TerrainDataPtr m_Data;
};

TEST(DetailDatabase, TintingScalesEachChannelByTheTintPlusOne) {
    const ColorRGBA32 source[2] = {ColorRGBA32(255, 128, 0, 10), ColorRGBA32(100, 100, 100, 100)};
    ColorRGBA32 out[3];
    // Writes 2 colours starting at index 1, each channel being source * (tint + 1) / 256 rounded
    // down. For the first: 255 * 256 / 256 = 255, 128 * 128 / 256 = 64, and alpha 10 * 64 / 256 =
    // 2.5 gives 2. A tint of 255 thus leaves a channel unchanged.
    DetailDatabase::TintColours(source, out, ColorRGBA32(255, 127, 0, 63), 1, 2);
    EXPECT_EQ(out[1], ColorRGBA32(255, 64, 0, 2));
    EXPECT_EQ(out[2], ColorRGBA32(100, 50, 0, 25));
}

TEST_F(DetailPatches, APatchBuiltTwiceIsTheSameAndLiesInItsPatch) {
    using namespace ORVEX_FILE_ID;
    Fill({QuadPrototype(kDetailGrass)}, 3);
    MeshPtr first = Build(kDetailGrass, 1.0f);
    MeshPtr second = Build(kDetailGrass, 1.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetVertexCount(), 64u * 3u * 4u);
    const std::vector<Vector3f> a = Vertices(*first), b = Vertices(*second);
    EXPECT_EQ(a, b);
    std::vector<Vector2f> uvA(a.size()), uvB(a.size());
    first->GetUv(1, uvA.data());
    second->GetUv(1, uvB.data());
    EXPECT_EQ(uvA, uvB);
    // Patch (1, 0) of a 64 x 64 terrain covers x 32..64 and z 0..32; quads reach half a width beside.
    for (const Vector2f& uv : uvA) {
        // The second UV set gives the place on the terrain as a fraction of its size, so x starts
        // at 32 / 64 = 0.5.
        EXPECT_GE(uv.x, 0.5f);
        EXPECT_LE(uv.x, 1.0f);
        EXPECT_LE(uv.y, 0.5f);
    }
    // Another mode has none of this patch's objects.
    EXPECT_EQ(Build(kDetailVertexLit, 1.0f), nullptr);
}

TEST_F(DetailPatches, DensityZeroPlacesNothingAndHalfDensityFollowsTheDither) {
    using namespace ORVEX_FILE_ID;
    Fill({QuadPrototype(kDetailGrass)}, 255);
    EXPECT_EQ(Build(kDetailGrass, 0.0f), nullptr);
    // With one object per cell, half density leaves the choice to the dither: a cell keeps its
    // object or loses it.
    Fill({QuadPrototype(kDetailGrass)}, 1);
    int vertices = 0, indices = 0;
    Details().CountPatchGeometry(Details().GetPatches()[1], kDetailGrass, 0.5f, vertices, indices);
    // Half of the 64 dither entries are 33 or more.
    EXPECT_EQ(vertices, 32 * 4);
    EXPECT_EQ(indices, 32 * 6);
    MeshPtr mesh = Build(kDetailGrass, 0.5f);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertexCount(), 32u * 4u);
}

TEST_F(DetailPatches, AFullPatchStaysWithinTheVertexCapAndItsCountedArrays) {
    using namespace ORVEX_FILE_ID;
    // Two layers of 64 * 255 quads each: far more than 50,000 vertices.
    Fill({QuadPrototype(kDetailGrass), QuadPrototype(kDetailGrass)}, 255);
    int countedVertices = 0, countedIndices = 0;
    Details().CountPatchGeometry(Details().GetPatches()[1], kDetailGrass, 1.0f, countedVertices, countedIndices);
    // Uncapped it would be 2 * 64 * 255 * 4 = 130560 vertices; the cap leaves room for 12500
    // quads.
    EXPECT_EQ(countedVertices, 50000);
    MeshPtr mesh = Build(kDetailGrass, 1.0f);
    ASSERT_NE(mesh, nullptr);
    // The count is an upper limit for the build, which may place fewer, so this is not a test for
    // equality.
    EXPECT_LE(int(mesh->GetVertexCount()), countedVertices);
    std::vector<uint32_t> triangles;
    ASSERT_TRUE(mesh->GetTriangles(triangles));
    EXPECT_LE(int(triangles.size()), countedIndices);
    // Cutting off at the cap must not leave triangles that point at vertices which were never
    // placed.
    for (uint32_t index : triangles) ASSERT_LT(index, mesh->GetVertexCount());
}

TEST_F(DetailPatches, BillboardsKeepEachObjectOnItsBasePointInsideGrownBounds) {
    using namespace ORVEX_FILE_ID;
    DetailPrototype billboard = QuadPrototype(kDetailBillboard);
    // Equal limits take the chance out of the size, so the offsets below can be compared exactly.
    billboard.minHeight = billboard.maxHeight = 2.0f;
    billboard.minWidth = billboard.maxWidth = 1.0f;
    Fill({billboard}, 1);
    MeshPtr mesh = Build(kDetailBillboard, 1.0f);
    ASSERT_NE(mesh, nullptr);
    const std::vector<Vector3f> vertices = Vertices(*mesh);
    std::vector<Vector4f> tangents(vertices.size());
    mesh->GetTangents(tangents.data());
    for (size_t object = 0; object < vertices.size() / 4; ++object) {
        // The four vertices share the base point, and the tangents carry the corner offsets
        // instead: half the width to either side, and the height of 2 for an upper corner.
        for (size_t k = 1; k < 4; ++k) EXPECT_EQ(vertices[object * 4 + k], vertices[object * 4]);
        EXPECT_EQ(tangents[object * 4 + 0].x, -0.5f);
        EXPECT_EQ(tangents[object * 4 + 1].y, 2.0f);
        EXPECT_EQ(tangents[object * 4 + 2].x, 0.5f);
    }
    // On flat ground at 0 the quads stand 2 high: the bounds reach from 0 to 2.
    const AABB& bounds = mesh->GetBounds();
    // The vertices alone all lie at y = 0 and would give flat bounds, so the height has to be
    // added to them.
    EXPECT_FLOAT_EQ(bounds.m_Center.y - bounds.m_Extent.y, 0.0f);
    EXPECT_FLOAT_EQ(bounds.m_Center.y + bounds.m_Extent.y, 2.0f);
}

TEST_F(DetailPatches, VertexLitQuadsWithoutNormalsTakeTheGroundsNormal) {
    using namespace ORVEX_FILE_ID;
    Fill({QuadPrototype(kDetailVertexLit)}, 1);
    MeshPtr mesh = Build(kDetailVertexLit, 1.0f);
    ASSERT_NE(mesh, nullptr);
    std::vector<Vector3f> normals(mesh->GetVertexCount());
    mesh->GetNormals(normals.data());
    // The terrain is flat, so its normal points straight up everywhere.
    for (const Vector3f& normal : normals) EXPECT_EQ(normal, Vector3f(0, 1, 0));
}
