// The cloth renderer: draws the cloth's world-space vertices with the identity world matrix, in
// white where the mesh has no colours, reports the channels it cannot give, and pauses the cloth
// while no camera sees it.
#include <gtest/gtest.h>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Platform/PhysicsKit/Cloth.h"
#include "Runtime/Physics/ClothRenderer.h"
#include "Runtime/Physics/InteractiveCloth.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Physics/ClothTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class ClothRendererTest : public ClothTest {
protected:
    // The grid of a 0.5 x 0.5 cloth facing the camera.
    static GridOptions DrawnGrid(bool colours) {
        GridOptions options;
        options.side = 3;
        options.size = 0.5f;
        options.vertical = true;
        options.colours = colours;
        return options;
    }
    // That cloth with its lower left corner at the position.
    ClothRenderer& MakeDrawnCloth(const Vector3f& position, bool colours) {
        return MakeDrawnCloth(MakeGrid(DrawnGrid(colours)), position);
    }
    // A cloth of the mesh drawn in the colour material, placed at the position.
    ClothRenderer& MakeDrawnCloth(Mesh& mesh, const Vector3f& position) {
        GameObject& object = MakeObject("Cloth", position, "ClothRenderer");
        auto& cloth = *static_cast<InteractiveCloth*>(object.QueryComponentDerived(kClassInteractiveCloth));
        cloth.SetMesh(&mesh);
        cloth.FinishLoad(kAwakeFromRead);
        auto& renderer = *static_cast<ClothRenderer*>(object.QueryComponentDerived(kClassClothRenderer));
        renderer.SetMaterialCount(1);
        renderer.SetMaterial(&ColourMaterial(), 0);
        renderer.FinishLoad(kAwakeFromRead);
        renderer.RefreshTransformInfo();
        return renderer;
    }
    InteractiveCloth& ClothOf(ClothRenderer& renderer) {
        return *static_cast<InteractiveCloth*>(renderer.GetGameObject().QueryComponentDerived(kClassInteractiveCloth));
    }
    // Draws the renderer alone with its own material; the pixels at x 0.25 and 0.75 of the middle row.
    std::vector<std::array<int, 4>> DrawAndProbe(ClothRenderer& renderer) {
        RenderTexture& target = MakeTarget();
        BeginTargetFrame(target);
        const ChannelBindingSet* channels = renderer.GetMaterial(0)->SetPass(0, 0);
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
        renderer.Render(0, *channels);
        std::vector<std::array<int, 4>> pixels = {ReadPixel(16, 32), ReadPixel(48, 32)};
        EndTargetFrame();
        return pixels;
    }
};

TEST_F(ClothRendererTest, TheClothDrawsInWorldSpaceWithTheIdentityMatrixInWhiteWithoutMeshColours) {
    for (const bool colours : {false, true}) {
        SCOPED_TRACE(colours);
        ClothRenderer& renderer = MakeDrawnCloth(Vector3f(0.5f, 0.25f, 0), colours);
        const Matrix4x4f identity;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(renderer.GetWorldMatrix().m_Data[i], identity.m_Data[i]);
        // The bounds are the simulated vertices', in world space.
        EXPECT_NEAR(renderer.GetWorldAABB().m_Center.x, 0.75f, 1e-5f);
        EXPECT_NEAR(renderer.GetWorldAABB().m_Extent.y, 0.25f, 1e-5f);
        const std::vector<std::array<int, 4>> pixels = DrawAndProbe(renderer);
        EXPECT_TRUE(PixelNear(pixels[0], 0, 0, 0, 255));
        if (colours)
            EXPECT_TRUE(PixelNear(pixels[1], 255, 0, 0, 255));
        else
            EXPECT_TRUE(PixelNear(pixels[1], 255, 255, 255, 255));
        // The fresh vertices were taken: the next draw uploads nothing new.
        EXPECT_EQ(ClothOf(renderer).GetKitVertexCount(), 0u);
    }
}

TEST_F(ClothRendererTest, ChannelsTheClothLacksAreReportedAndLeftOut) {
    ClothRenderer& renderer = MakeDrawnCloth(Vector3f(), false);
    const uint32_t tangent = 1u << kShaderChannelTangent, uv0 = 1u << kShaderChannelTexCoord0;
    const uint32_t requested = 1u | 2u | uv0 | tangent;
    EXPECT_EQ(renderer.UploadClothMesh(requested), tangent);
    EXPECT_EQ(renderer.GetChannelMask(), requested & ~tangent);
}

TEST_F(ClothRendererTest, AnInvisibleRendererPausesItsClothWhenAskedAndOnlyItResumesIt) {
    ClothRenderer& renderer = MakeDrawnCloth(Vector3f(), false);
    InteractiveCloth& cloth = ClothOf(renderer);
    renderer.RendererBecameInvisible();
    EXPECT_EQ(cloth.GetPauseCount(), 1);
    EXPECT_TRUE(cloth.IsPaused());
    EXPECT_NE(cloth.GetKitCloth()->GetFlags() & PhysicsKit::kClothStatic, 0u);
    renderer.RendererBecameVisible();
    EXPECT_EQ(cloth.GetPauseCount(), 0);
    EXPECT_FALSE(cloth.IsPaused());
    EXPECT_EQ(cloth.GetKitCloth()->GetFlags() & PhysicsKit::kClothStatic, 0u);

    // Becoming visible lowers only a pause the renderer took itself.
    cloth.SetEnabled(false);
    renderer.RendererBecameVisible();
    EXPECT_EQ(cloth.GetPauseCount(), 1);
    cloth.SetEnabled(true);

    renderer.SetPauseWhenNotVisible(false);
    renderer.RendererBecameInvisible();
    EXPECT_EQ(cloth.GetPauseCount(), 0);
    EXPECT_FALSE(cloth.IsPaused());
}

// The pause an unseen renderer holds belongs to the cloth it paused: a renderer that goes while
// unseen hands it back (its successor never took it), and a cloth put in the paused one's place is
// not resumed into a negative count (paused on screen, running off it).
TEST_F(ClothRendererTest, TheInvisibilityPauseStaysWithTheClothItWasTakenOn) {
    ClothRenderer& first = MakeDrawnCloth(Vector3f(), false);
    GameObject& object = first.GetGameObject();
    InteractiveCloth& cloth = ClothOf(first);
    first.RendererBecameInvisible();
    DestroyObjectHighLevel(&first);
    EXPECT_EQ(cloth.GetPauseCount(), 0);
    EXPECT_FALSE(cloth.IsPaused());
    EXPECT_FALSE(cloth.GetKitCloth()->IsSleeping());

    auto& renderer = *static_cast<ClothRenderer*>(AddComponent(object, kClassClothRenderer, nullptr, nullptr));
    renderer.FinishLoad(kAwakeFromRead);
    const PPtr<Mesh> mesh = cloth.GetMesh();
    renderer.RendererBecameInvisible();
    // Only the engine removes a cloth from under its renderer.
    DestroyObjectHighLevel(&cloth, true);
    auto& fresh = *static_cast<InteractiveCloth*>(AddComponent(object, kClassInteractiveCloth, nullptr, nullptr));
    fresh.SetMesh(mesh);
    fresh.FinishLoad(kAwakeFromRead);
    renderer.RendererBecameVisible();
    EXPECT_EQ(fresh.GetPauseCount(), 0);
    EXPECT_FALSE(fresh.IsPaused());
    renderer.RendererBecameInvisible();
    EXPECT_EQ(fresh.GetPauseCount(), 1);
    EXPECT_TRUE(fresh.IsPaused());
    DestroyObjectHighLevel(&object);  // the renderer and the cloth it paused go together
}

// A cloth left running out of view finds its bounds again at every step, drawn or not: with the
// bounds of its last drawn frame it was culled for good, and was never drawn again when it came
// back into view. The vertices the bounds took are still drawn, and a cloth built again where it
// started, once its object is switched off and on, has its bounds there at once.
TEST_F(ClothRendererTest, AnUnseenRunningClothKeepsItsBoundsAndIsDrawnWhereItComesBack) {
    ClothRenderer& renderer = MakeDrawnCloth(Vector3f(0.5f, 1.5f, 0), false);
    renderer.SetPauseWhenNotVisible(false);
    renderer.RendererBecameInvisible();
    InteractiveCloth& cloth = ClothOf(renderer);
    ASSERT_FALSE(renderer.IsDirty());
    // It falls from above the view into it, unseen: nothing draws it on the way.
    int steps = 0;
    while (cloth.GetRenderPositions()[0].y > 0.25f && steps < 200) {
        Step();
        ++steps;
        // The scene takes the bounds of a renderer marked dirty before it culls.
        ASSERT_TRUE(renderer.IsDirty());
        EXPECT_NEAR(renderer.GetWorldAABB().m_Center.y, cloth.GetRenderPositions()[0].y + 0.25f, 0.02f);
    }
    ASSERT_LT(steps, 200);
    const std::vector<std::array<int, 4>> pixels = DrawAndProbe(renderer);
    EXPECT_TRUE(PixelNear(pixels[0], 0, 0, 0, 255));
    EXPECT_TRUE(PixelNear(pixels[1], 255, 255, 255, 255));

    // Fallen out of view below, then switched off and on: it is built again where it started.
    Step(40);
    ASSERT_LT(renderer.GetWorldAABB().m_Center.y, -0.5f);
    renderer.GetGameObject().SetActive(false);
    renderer.GetGameObject().SetActive(true);
    ASSERT_TRUE(renderer.IsDirty());
    EXPECT_NEAR(renderer.GetWorldAABB().m_Center.y, 1.75f, 1e-4f);
}

// A cloth drawn through its weld map draws more vertices than it simulates, its torn ones last:
// the bounds are those of every vertex drawn.
TEST_F(ClothRendererTest, TheBoundsOfAWeldedClothHoldEveryVertexItDraws) {
    Mesh& grid = MakeGrid(DrawnGrid(false));
    std::vector<Vector3f> positions(9);
    std::vector<Vector2f> uvs(9);
    grid.GetVertices(positions.data());
    grid.GetUv(0, uvs.data());
    // The lowest row again in front, apart in its texture coordinates: welded, the top row is last.
    std::vector<Vector3f> seamed(positions.begin(), positions.begin() + 3);
    std::vector<Vector2f> seamedUvs(3, Vector2f(0.5f, 0.5f));
    seamed.insert(seamed.end(), positions.begin(), positions.end());
    seamedUvs.insert(seamedUvs.end(), uvs.begin(), uvs.end());
    std::vector<uint16_t> triangles(grid.GetSubMesh(0).indexCount);
    std::copy_n(grid.GetSubMeshIndexPointer(0), triangles.size(), triangles.begin());
    for (uint16_t& index : triangles) index = uint16_t(index + 3);
    ClothRenderer& renderer = MakeDrawnCloth(MakeMesh(seamed, seamedUvs, triangles), Vector3f(0.5f, 0.25f, 0));
    ASSERT_TRUE(ClothOf(renderer).HasWeldMap());
    ASSERT_EQ(ClothOf(renderer).GetRenderVertexCount(), 12u);
    const AABB& bounds = renderer.GetWorldAABB();
    EXPECT_NEAR(bounds.m_Center.y, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.m_Extent.y, 0.25f, 1e-5f);
}
}}  // namespace ::ORVEX_FILE_ID
