/*
 * Drives RenderDetails with a chosen camera, distance and density, then reads back the patch
 * caches, the camera's queued draws or the pixels of a rendered frame. The fixture fills the
 * terrain data first and then builds a renderer on a raw pointer to it, so the renderer is made
 * last and released first. Built patches stay cached between calls, which is why several tests
 * call ClearPatches between two renders. The last argument of RenderDetails decides whether the
 * cache follows a window round the camera or takes in the whole grid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Terrain/DetailRenderer.h"
#include "Runtime/Terrain/TerrainObjects.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Terrain/TerrainRenderingFixture.h"

namespace { namespace ORVEX_FILE_ID {

// Patches along one side of the grid, each 64 / 8 = 8 units wide. The grid set in the fixture and
// the keys formed by Cached must both use this number.
constexpr int kPatches = 8;

}}  // namespace ::ORVEX_FILE_ID

// A 64 x 64 flat terrain with an 8 x 8 patch grid; every patch holds one object per cell of each
// of three textured grass layers, one per render mode.
class DetailRendering : public OrvexTest::TerrainRenderingTest {
protected:
    void SetUp() override {
        using namespace ORVEX_FILE_ID;
        TerrainRenderingTest::SetUp();
        m_Data = OrvexTest::MakeTerrainAsset(0, Vector3f(4, 10, 4), [](int, int) { return 0; });
        m_Texture = CreateTerrainTexture();
        m_Texture->InitTexture(4, 4, 4, 0, 1);
        DetailDatabase& details = m_Data->GetDetailDatabase();
        for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
            DetailPrototype prototype;
            prototype.renderMode = mode;
            prototype.prototypeTexture = m_Texture;
            details.GetDetailPrototypes().push_back(prototype);
        }
        // The grid has to exist before the loop below, which fills the patches it made. With 2 x 2
        // cells to a patch, three layers need 3 * 4 = 12 counts.
        details.SetPatchGrid(kPatches, 2);
        for (DetailPatch& patch : details.GetPatches()) {
            patch.layerIndices = {0, 1, 2};
            patch.numberOfObjects.assign(3 * 4, 1);
        }
        m_Camera = &MakeCamera(false);
        m_Renderer = std::make_unique<DetailRenderer>(m_Data.get(), Vector3f(0, 0, 0), -1);
    }
    // Releases in reverse order of use: the renderer holds a raw pointer to the terrain data, and
    // the prototypes in that data refer to the texture. The base fixture is torn down last.
    void TearDown() override {
        m_Renderer.reset();
        m_Data.reset();
        Object::DestroySingleObject(m_Texture);
        TerrainRenderingTest::TearDown();
    }

    // Looking straight down from `height` over the point.
    void PlaceCamera(float x, float height, float z) {
        Transform& transform = *m_Camera->GetGameObject().GetTransformPtr();
        transform.SetLocalPosition(Vector3f(x, height, z));
        Quaternionf down;
        // The angle is in radians; a quarter turn about x swings the view from +z down to -y.
        EulerToQuaternion(Vector3f(3.14159265f * 0.5f, 0, 0), down);
        transform.SetLocalRotation(down);
        m_Camera->TransformChanged();
    }
    // Patches are keyed row by row, so (7, 7) is key 7 + 7 * 8 = 63. An entry counts as cached
    // even when it holds no objects.
    bool Cached(int mode, int x, int y) const {
        return m_Renderer->GetPatchCache(mode).count(x + y * ORVEX_FILE_ID::kPatches) != 0;
    }

    OrvexTest::TerrainDataPtr m_Data;
    Texture2D* m_Texture = nullptr;
    Camera* m_Camera = nullptr;
    std::unique_ptr<DetailRenderer> m_Renderer;
};

TEST_F(DetailRendering, TheWindowReachesTheDistanceAndDroppingStaleForgetsWhatIsLeftBehind) {
    PlaceCamera(32, 5, 32);
    // Distance 10 on a 64-wide terrain of 8 patches: ceil(8 * 10 / 64) + 1 = 3 patches each side of patch 4.
    m_Renderer->RenderDetails(*m_Camera, 10.0f, 0, 1.0f, true);
    // Position 32 falls in patch 32 / 8 = 4, so the window runs from 1 to 7 on both axes: 7 * 7 =
    // 49 patches for each mode.
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) EXPECT_EQ(m_Renderer->GetPatchCache(mode).size(), 49u);
    EXPECT_TRUE(Cached(2, 1, 1));
    EXPECT_TRUE(Cached(2, 7, 7));
    EXPECT_FALSE(Cached(2, 0, 4));
    // Walking to a corner keeps patches 0..4 and drops (7, 7) in the same frame.
    PlaceCamera(4, 5, 4);
    m_Renderer->RenderDetails(*m_Camera, 10.0f, 0, 1.0f, true);
    // The window would reach below patch 0 here and is clipped, leaving 0 to 4 on both axes: 5 * 5
    // = 25.
    EXPECT_EQ(m_Renderer->GetPatchCache(2).size(), 25u);
    EXPECT_FALSE(Cached(2, 7, 7));
    EXPECT_TRUE(Cached(2, 0, 0));
    // Without dropping, every patch of the grid is built on the first frame and kept.
    m_Renderer->ClearPatches();
    EXPECT_TRUE(m_Renderer->GetPatchCache(2).empty());
    m_Renderer->RenderDetails(*m_Camera, 10.0f, 0, 1.0f, false);
    EXPECT_EQ(m_Renderer->GetPatchCache(2).size(), 64u);
}

// Distances and camera places too large for an integer still clip the window to the grid.
TEST_F(DetailRendering, AHugeDistanceOrAFarCameraKeepsTheWindowOnTheGrid) {
    // The camera stands at x on both horizontal axes, so cornerX is also used for both coordinates
    // of the patch that must be cached.
    struct Case {
        float x, distance;
        size_t cached;
        int cornerX;
    };
    // A huge or infinite distance takes in all 64 patches. A camera far outside still keeps the
    // one grid corner nearest to it: (7, 7) on the positive side and (0, 0) on the negative.
    const Case cases[] = {{32.0f, 1e30f, 64u, 0}, {32.0f, INFINITY, 64u, 0}, {1e12f, 10.0f, 1u, 7}, {-1e12f, 10.0f, 1u, 0}};
    for (const Case& c : cases) {
        // Starting from an empty cache makes the count below belong to this case alone.
        m_Renderer->ClearPatches();
        PlaceCamera(c.x, 5, c.x);
        m_Renderer->RenderDetails(*m_Camera, c.distance, 0, 1.0f, true);
        EXPECT_EQ(m_Renderer->GetPatchCache(kDetailGrass).size(), c.cached) << c.x << " " << c.distance;
        EXPECT_TRUE(Cached(kDetailGrass, c.cornerX, c.cornerX)) << c.x << " " << c.distance;
    }
}

// A density that is no number places no objects instead of a negative count of them.
TEST_F(DetailRendering, ADensityThatIsNoNumberPlacesNothing) {
    // Odd counts of cells, vertices and indices, so no garbage count cancels out to zero.
    DetailDatabase& details = m_Data->GetDetailDatabase();
    // Replaces the fixture's grid, so the patches must be filled again: 3 x 3 cells and three
    // layers give 27 counts.
    details.SetPatchGrid(ORVEX_FILE_ID::kPatches, 3);
    for (DetailPatch& patch : details.GetPatches()) {
        patch.layerIndices = {0, 1, 2};
        patch.numberOfObjects.assign(3 * 9, 1);
    }
    // Done before the triangle goes in by hand, so that a refresh still pending from the setup
    // comes ahead of these edits and not after them.
    details.RefreshPrototypesIfDirty();
    // The fixture pushed one prototype per mode in mode order, so a mode number is also the index
    // of its prototype.
    DetailPrototype& triangle = details.GetDetailPrototypes()[kDetailVertexLit];
    triangle.vertices.resize(3);
    triangle.normals.resize(3);
    triangle.uvs.resize(3);
    triangle.colors.resize(3);
    triangle.triangles = {0, 1, 2};
    PlaceCamera(32, 5, 32);
    EXPECT_NO_THROW(m_Renderer->RenderDetails(*m_Camera, 10.0f, 0, NAN, false));
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        // The patches are still built and cached, all 64 because nothing is dropped; what the
        // density changes is that each entry is marked empty. The size is asserted first, since
        // the loop below would pass on an empty cache.
        ASSERT_EQ(m_Renderer->GetPatchCache(mode).size(), 64u) << mode;
        for (const auto& [key, entry] : m_Renderer->GetPatchCache(mode)) EXPECT_TRUE(entry.empty) << mode << " " << key;
    }
}

TEST_F(DetailRendering, EachModeDrawsWithItsWaveAmplitude) {
    PlaceCamera(30, 4, 30);
    m_Data->GetDetailDatabase().GetDetailPrototypes()[0].minHeight = 1.0f;
    m_Renderer->RenderDetails(*m_Camera, 20.0f, 3, 1.0f, false);
    const IntermediateRendererList& draws = GetCameraIntermediateRenderers(*m_Camera);
    ASSERT_GT(draws.GetCount(), 0);
    const Quillet::FastPropertyName wave("_WaveAndDistance"), cutoff("_Cutoff");
    const float amplitude = 0.5f * 6.0f;  // the default waving amount
    // Records which modes were met among the draws. Without it, a mode that drew nothing would
    // skip its checks and pass unnoticed.
    bool seen[kDetailRenderModeCount] = {};
    for (int i = 0; i < draws.GetCount(); ++i) {
        BaseRenderer& renderer = *draws.GetNodes()[i].renderer;
        EXPECT_EQ(renderer.GetLayer(), 3);
        EXPECT_EQ(renderer.GetLightmapIndex(), 255);
        for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
            // A draw does not say which mode it came from, so it is matched by its material; this
            // relies on the modes having different materials.
            if (renderer.GetMaterial(0).Get() != m_Renderer->GetMaterial(mode)) continue;
            seen[mode] = true;
            const float* values = renderer.GetCustomProperties()->GetVector(wave.index);
            ASSERT_NE(values, nullptr);
            // Grass modes carry the amplitude 0.5 * 6 = 3, while vertex-lit details get 0 and so
            // do not wave.
            EXPECT_EQ(values[2], mode == kDetailVertexLit ? 0.0f : amplitude);
            // The last component is the square of the distance passed to RenderDetails: 20 * 20 =
            // 400.
            EXPECT_EQ(values[3], 400.0f);
        }
    }
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        EXPECT_TRUE(seen[mode]) << mode;
        EXPECT_EQ(m_Renderer->GetMaterial(mode)->GetFloat(cutoff.index), 0.375f);
    }
}

// A vertical view has no horizontal direction for upright billboards to face, so both axes are
// expected to be exactly zero, not some arbitrary direction.
TEST_F(DetailRendering, ACameraLookingStraightDownHasNoBillboardAxes) {
    PlaceCamera(32, 5, 32);
    const DetailCameraAxes down = ComputeDetailCameraAxes(*m_Camera);
    EXPECT_EQ(down.up, Vector3f(0, 0, 0));
    EXPECT_EQ(down.right, Vector3f(0, 0, 0));
    // Looking along +z the billboards stand up and face it.
    Transform& transform = *m_Camera->GetGameObject().GetTransformPtr();
    // The identity rotation undoes the downward turn made by PlaceCamera.
    transform.SetLocalRotation(Quaternionf());
    m_Camera->TransformChanged();
    const DetailCameraAxes level = ComputeDetailCameraAxes(*m_Camera);
    EXPECT_NEAR(level.up.y, 1.0f, 1e-5f);
    // Only the size of the right axis is checked, so either sign is accepted.
    EXPECT_NEAR(std::fabs(level.right.x), 1.0f, 1e-5f);
}

TEST_F(DetailRendering, DenseGrassFillsTheFrameAndADensityOfZeroDrawsNone) {
    // Of the twelve counts in a patch, entries 8 to 11 get 255 and the rest 0. Taken layer by
    // layer with four cells each, those are the third layer's, up to 4 * 255 = 1020 objects a
    // patch.
    for (DetailPatch& patch : m_Data->GetDetailDatabase().GetPatches())
        for (size_t cell = 0; cell < patch.numberOfObjects.size(); ++cell) patch.numberOfObjects[cell] = cell >= 8 ? 255 : 0;
    Transform& transform = *m_Camera->GetGameObject().GetTransformPtr();
    // PlaceCamera is not used because it would look straight down, where billboards have no axes.
    // The camera stands low, half a unit above the flat ground.
    transform.SetLocalPosition(Vector3f(32, 0.5f, 20));
    m_Camera->TransformChanged();
    m_Renderer->RenderDetails(*m_Camera, 30.0f, 0, 1.0f, false);
    RenderFrame();
    EXPECT_TRUE(OrvexTest::PixelNear(OrvexTest::ReadPixel(32, 32), 255, 0, 0, 255));
    // Built patches keep their objects whatever the density; cleared, they are built again.
    m_Renderer->ClearPatches();
    m_Renderer->RenderDetails(*m_Camera, 30.0f, 0, 0.0f, false);
    RenderFrame();
    // With no grass in front of it the same pixel is black, which shows that the red above came
    // from the details.
    EXPECT_TRUE(OrvexTest::PixelNear(OrvexTest::ReadPixel(32, 32), 0, 0, 0, 255));
}

// What the owners hold afterwards is nothing or live, and what they made goes with them.
TEST_F(DetailRendering, ObjectsDestroyedBeforeTheirOwnersLeaveNothingDangling) {
    PlaceCamera(32, 5, 32);
    m_Renderer->RenderDetails(*m_Camera, 10.0f, 0, 1.0f, false);
    ASSERT_FALSE(m_Renderer->GetPatchCache(kDetailGrass).empty());
    // Capturing starts before anything is destroyed and lasts to the end of the test, so a message
    // from the render or from either owner's release is caught.
    OrvexTest::LogCapture log;
    // As a shutdown that destroys objects in its own order might.
    Object::DestroySingleObject(m_Data->GetDetailDatabase().GetAtlasTexture());
    Object::DestroySingleObject(m_Renderer->GetMaterial(kDetailGrass));
    // Only the meshes are destroyed. The cache entries stay, so the next RenderDetails has to cope
    // with entries whose mesh is gone.
    for (const auto& [key, entry] : m_Renderer->GetPatchCache(kDetailGrass)) Object::DestroySingleObject(entry.mesh.Get());
    m_Renderer->RenderDetails(*m_Camera, 10.0f, 0, 1.0f, true);
    EXPECT_TRUE(IsNothingOrLive(m_Data->GetDetailDatabase().GetAtlasTexture()));
    // Instance IDs are collected, not pointers, because they can still be looked up once the
    // objects themselves have been destroyed.
    std::vector<int> made;
    for (int mode = 0; mode < kDetailRenderModeCount; ++mode) {
        Material* material = m_Renderer->GetMaterial(mode);
        const bool live = IsNothingOrLive(material);
        EXPECT_TRUE(live) << mode;
        // The ID is read only after the pointer has proved live; reading it from a destroyed
        // material would touch freed memory.
        if (material != nullptr && live) made.push_back(material->GetInstanceID());
        for (const auto& [key, entry] : m_Renderer->GetPatchCache(mode)) {
            EXPECT_TRUE(IsNothingOrLive(entry.mesh.Get())) << mode;
            if (entry.mesh.Get() != nullptr) made.push_back(entry.mesh.GetInstanceID());
        }
    }
    // The destroyed grass material is not made again by the render in between.
    EXPECT_EQ(m_Renderer->GetMaterial(kDetailGrass), nullptr);
    // An empty list would let the NoneAlive check below pass without proving anything.
    EXPECT_FALSE(made.empty());
    m_Renderer.reset();
    m_Data.reset();
    EXPECT_TRUE(NoneAlive(made));
    // Any captured message fails the test, whatever its severity.
    for (const OrvexTest::LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
}
