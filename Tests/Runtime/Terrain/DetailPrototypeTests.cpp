/*
 * Turns grass textures and prefab meshes into detail prototypes and checks the geometry, atlas
 * coordinates and atlas texture that result. A test adds entries to the database's own list, then
 * either refreshes them directly or goes through the loading-thread step followed by the
 * main-thread steps. The refresh writes its results back into the same entries, which the tests
 * read again through Prototypes.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Terrain/DetailDatabase.h"
#include "Runtime/Terrain/TerrainObjects.h"
#include "Tests/Runtime/Terrain/TerrainRenderingFixture.h"

// Detail prototypes made from grass textures and from prefab meshes, and the atlas they share.
class DetailPrototypes : public OrvexTest::TerrainRenderingTest {
protected:
    void SetUp() override {
        TerrainRenderingTest::SetUp();
        m_Data = OrvexTest::MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    }
    void TearDown() override {
        // The prototypes refer to the textures in m_Owned, so the terrain data goes first, then
        // the objects, and the base fixture last.
        m_Data.reset();
        for (Object* object : m_Owned) Object::DestroySingleObject(object);
        TerrainRenderingTest::TearDown();
    }

    Texture2D* MakeTexture(int size) {
        Texture2D* texture = CreateTerrainTexture();
        texture->InitTexture(size, size, 4, 0, 1);
        m_Owned.push_back(texture);
        return texture;
    }
    // A prefab with one quad mesh and the given materials.
    GameObject& MakePrefab(const std::vector<Material*>& materials) {
        Mesh& mesh = MakeQuads({{0.0f, Vector3f(0, 0, -1)}});
        MeshRenderer& renderer = MakeRenderer(mesh, materials.empty() ? nullptr : materials[0], Vector3f(0, 0, 0));
        // The slots have to exist before the loop fills them by index. An empty list leaves the
        // renderer with none, in spite of the null material passed above.
        renderer.SetMaterialCount(int(materials.size()));
        for (size_t i = 0; i < materials.size(); ++i) renderer.SetMaterial(materials[i], int(i));
        // The cast is unchecked, so the name has to stay that of the MeshFilter class.
        auto* filter = static_cast<MeshFilter*>(AddComponentByName(renderer.GetGameObject(), "MeshFilter", nullptr));
        filter->SetSharedMesh(&mesh);
        return renderer.GetGameObject();
    }
    Material* MakeMaterial(Texture2D* mainTexture) {
        Material* material = Material::CreateMaterial(*FindShader("Diffuse"), 0);
        m_Owned.push_back(material);
        // With null the material keeps the _MainTex it was created with; the first test uses this
        // to get coordinates at (0, 0).
        if (mainTexture != nullptr) material->SetTexture(Quillet::FastPropertyName("_MainTex").index, mainTexture);
        return material;
    }
    // The reference points into a vector that the next call may reallocate, so finish one
    // prototype before adding another.
    DetailPrototype& AddPrototype() {
        std::vector<DetailPrototype>& prototypes = m_Data->GetDetailDatabase().GetDetailPrototypes();
        prototypes.emplace_back();
        return prototypes.back();
    }
    std::vector<DetailPrototype>& Prototypes() { return m_Data->GetDetailDatabase().GetDetailPrototypes(); }

    OrvexTest::TerrainDataPtr m_Data;
    std::vector<Object*> m_Owned;
};

TEST_F(DetailPrototypes, EachPrototypeGetsGeometryOrIsClearedAndItsCoordinatesLieInTheAtlas) {
    AddPrototype().prototypeTexture = MakeTexture(8);
    AddPrototype().prototypeTexture = MakeTexture(16);
    DetailPrototype& mesh = AddPrototype();
    mesh.usePrototypeMesh = 1;
    mesh.prototype = &MakePrefab({MakeMaterial(nullptr)});
    // A mesh prototype with two materials is refused: its geometry comes out empty, as it does for
    // the entry with no source at all.
    DetailPrototype& twoMaterials = AddPrototype();
    twoMaterials.usePrototypeMesh = 1;
    twoMaterials.prototype = &MakePrefab({MakeMaterial(nullptr), MakeMaterial(nullptr)});
    AddPrototype();  // neither texture nor mesh
    DetailDatabase& details = m_Data->GetDetailDatabase();
    // Nothing here marks the prototypes dirty, so this call relies on a new terrain asset starting
    // out that way.
    details.RefreshPrototypesIfDirty();
    EXPECT_FALSE(details.ArePrototypesDirty());
    ASSERT_NE(details.GetAtlasTexture(), nullptr);
    EXPECT_EQ(details.GetAtlasTexture()->GetHideFlags(), kTerrainHideFlags);

    // The quads keep their corners' order inside their own atlas rectangles, apart from each other.
    const std::vector<DetailPrototype>& prototypes = Prototypes();
    ASSERT_EQ(prototypes[0].vertices.size(), 4u);
    EXPECT_EQ(prototypes[0].triangles, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(prototypes[0].colors[0], ColorRGBA32(160, 160, 160, 0));
    for (int p = 0; p < 2; ++p) {
        const std::vector<Vector2f>& uv = prototypes[size_t(p)].uvs;
        // Corner 0 is the lower left and corner 2 the upper right, so both comparisons hold only
        // if the rectangle is neither flipped nor empty.
        EXPECT_LT(uv[0].x, uv[2].x);
        EXPECT_LT(uv[0].y, uv[2].y);
        for (const Vector2f& corner : uv) {
            EXPECT_GE(corner.x, 0.0f);
            EXPECT_LE(corner.x, 1.0f);
        }
    }
    // The same corner of two different textures must not coincide, or their rectangles would
    // overlap in the atlas.
    EXPECT_FALSE(prototypes[0].uvs[2] == prototypes[1].uvs[2]);
    // The mesh's material has no 2-D main texture: its coordinates all fall on (0, 0).
    ASSERT_EQ(prototypes[2].vertices.size(), 4u);
    for (const Vector2f& uv : prototypes[2].uvs) EXPECT_EQ(uv, Vector2f(0, 0));
    // A mesh prototype brings its own normals, here the direction MakePrefab gave the quad.
    EXPECT_EQ(prototypes[2].normals[0], Vector3f(0, 0, -1));
    // Refused entries stay in the list, emptied, so the indices of the others do not shift.
    EXPECT_TRUE(prototypes[3].vertices.empty());
    EXPECT_TRUE(prototypes[4].vertices.empty());
}

// A quad has no normals of its own and takes the ground's: none are left from the mesh it replaced.
TEST_F(DetailPrototypes, AMeshTurnedIntoAGrassTextureKeepsNoneOfTheMeshsNormals) {
    DetailPrototype& prototype = AddPrototype();
    prototype.usePrototypeMesh = 1;
    prototype.prototype = &MakePrefab({MakeMaterial(nullptr)});
    DetailDatabase& details = m_Data->GetDetailDatabase();
    details.RefreshPrototypes();
    ASSERT_EQ(Prototypes()[0].normals.size(), 4u);
    Prototypes()[0].usePrototypeMesh = 0;
    Prototypes()[0].prototypeTexture = MakeTexture(8);
    // The fields were changed directly, which marks nothing dirty, so the refresh is called
    // without the dirty check.
    details.RefreshPrototypes();
    EXPECT_EQ(Prototypes()[0].vertices.size(), 4u);
    EXPECT_TRUE(Prototypes()[0].normals.empty());
}

TEST_F(DetailPrototypes, AnAtlasPackedWhileLoadingIsRegisteredWithItsRectangles) {
    Texture2D* grass = MakeTexture(8);
    AddPrototype().prototypeTexture = grass;
    AddPrototype().prototypeTexture = grass;
    DetailDatabase& details = m_Data->GetDetailDatabase();
    // A list shorter than the prototypes: the second keeps its own coordinates.
    details.GetPreloadTextureAtlasData() = {PPtr<Texture2D>(grass)};
    // Packs the atlas but does not register the texture yet, which is why its instance ID is still
    // 0 below.
    m_Data->FinishLoadOnLoadingThread();
    ASSERT_NE(details.GetAtlasTexture(), nullptr);
    EXPECT_EQ(details.GetAtlasTexture()->GetInstanceID(), 0);
    // The main thread's part, as after a load: the queued upload, then the registration.
    Texture2D::UploadPendingTextures();
    details.RefreshPrototypesIfDirty();
    EXPECT_NE(details.GetAtlasTexture()->GetInstanceID(), 0);
    EXPECT_EQ(details.GetAtlasTexture()->GetHideFlags(), kTerrainHideFlags);
    EXPECT_FALSE(details.ArePrototypesDirty());
    // The second prototype has no entry in the preload list and so no rectangle; its upper right
    // corner stays at (1, 1).
    EXPECT_EQ(Prototypes()[1].uvs[2], Vector2f(1, 1));
    EXPECT_LE(Prototypes()[0].uvs[2].x, 1.0f);
}
