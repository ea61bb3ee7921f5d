// Mesh renderers drawing into render textures: single draws, static and dynamic batches against
// unbatched draws (same pixels, fewer draw calls), and the mesh filter keeping the renderer's mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class MeshRendererDrawingTest : public DrawingTest {};

TEST_F(MeshRendererDrawingTest, AMeshRendererDrawsItsMeshIntoARenderTexture) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
    RenderTexture& target = MakeTarget();
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    BatchRenderer batch;
    batch.Add(&renderer, 0, channels, renderer.GetWorldMatrix(), renderer.GetTransformType());
    batch.Flush();
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 32), 0, 0, 0, 255));
    EndTargetFrame();
    // The back buffer never saw it.
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
}

// Four quads drawn one by one and through the batch renderer: the same pixels, one draw call.
// Vertices laid out as the batch's are copied and moved in place; a mesh with a channel the pass
// does not read is gathered channel by channel.
TEST_F(MeshRendererDrawingTest, DynamicBatchingDrawsTheSamePixelsWithOneDrawCall) {
    for (const bool extraChannel : {false, true}) {
        SCOPED_TRACE(extraChannel);
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f}});
        if (extraChannel) {
            const Vector2f uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            mesh.SetUv(0, uvs, 4);
        }
        std::vector<MeshRenderer*> renderers;
        for (int i = 0; i < 4; ++i) renderers.push_back(&MakeRenderer(mesh, Vector3f(0.25f * i, 0.25f * i, 0)));
        RenderTexture& target = MakeTarget();

        const ChannelBindingSet* channels = BeginTargetFrame(target);
        const int before = DrawCalls();
        for (MeshRenderer* renderer : renderers) {
            GetGfxDevice().SetWorldMatrixAndTransformType(renderer->GetWorldMatrix().m_Data, renderer->GetTransformType());
            renderer->Render(0, *channels);
        }
        EXPECT_EQ(DrawCalls() - before, 4);
        const std::vector<std::array<int, 4>> unbatched = ProbeDiagonal();
        EndTargetFrame();

        channels = BeginTargetFrame(target);
        const int batchedBefore = DrawCalls();
        BatchRenderer batch;
        for (MeshRenderer* renderer : renderers)
            batch.Add(renderer, 0, channels, renderer->GetWorldMatrix(), renderer->GetTransformType());
        EXPECT_EQ(batch.GetQueuedCount(), 4u);
        batch.Flush();
        EXPECT_EQ(DrawCalls() - batchedBefore, 1);
        EXPECT_EQ(ProbeDiagonal(), unbatched);
        EXPECT_TRUE(PixelNear(unbatched[1], 255, 0, 0, 255));
        EndTargetFrame();
    }
}

// One mesh of four submeshes, one renderer per submesh, statically batched under one root.
TEST_F(MeshRendererDrawingTest, StaticBatchingDrawsTheSamePixelsWithOneDrawCall) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f},
                               {0.25f, 0.25f, 0.5f, 0.5f},
                               {0.5f, 0.5f, 0.75f, 0.75f},
                               {0.75f, 0.75f, 1.0f, 1.0f}});
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
        renderer.SetSubsetIndex(0, i);
        EXPECT_EQ(renderer.GetStaticBatchKey(), mesh.GetInstanceID());
        renderer.RefreshTransformInfo();
        renderers.push_back(&renderer);
    }
    RenderTexture& target = MakeTarget();
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    int before = DrawCalls();
    for (MeshRenderer* renderer : renderers) {
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer->GetWorldMatrix().m_Data, renderer->GetTransformType());
        renderer->Render(renderer->GetSubsetIndex(0), *channels);
    }
    EXPECT_EQ(DrawCalls() - before, 4);
    const std::vector<std::array<int, 4>> unbatched = ProbeDiagonal();
    EndTargetFrame();

    channels = BeginTargetFrame(target);
    before = DrawCalls();
    BatchRenderer batch;
    for (MeshRenderer* renderer : renderers)
        batch.Add(renderer, renderer->GetSubsetIndex(0), channels, renderer->GetWorldMatrix(), renderer->GetTransformType());
    batch.Flush();
    EXPECT_EQ(DrawCalls() - before, 1);
    EXPECT_EQ(ProbeDiagonal(), unbatched);
    for (const std::array<int, 4>& pixel : unbatched) EXPECT_TRUE(PixelNear(pixel, 255, 0, 0, 255));
    EndTargetFrame();
}

TEST_F(MeshRendererDrawingTest, MirroredAndPlainInstancesAreNotBatchedTogether) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f}});
    MeshRenderer& plain = MakeRenderer(mesh, Vector3f(0, 0, 0));
    MeshRenderer& mirrored = MakeRenderer(mesh, Vector3f(0.75f, 0.25f, 0));
    mirrored.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(-1, 1, 1));
    mirrored.RefreshTransformInfo();
    ASSERT_NE(plain.GetTransformType(), mirrored.GetTransformType());
    RenderTexture& target = MakeTarget();
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    const int before = DrawCalls();
    BatchRenderer batch;
    batch.Add(&plain, 0, channels, plain.GetWorldMatrix(), plain.GetTransformType());
    batch.Add(&mirrored, 0, channels, mirrored.GetWorldMatrix(), mirrored.GetTransformType());
    batch.Flush();
    EXPECT_EQ(DrawCalls() - before, 2);
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 24), 255, 0, 0, 255));  // mirrored into 0.5..0.75
    EndTargetFrame();
}

TEST_F(MeshRendererDrawingTest, ANonUniformScaleDrawsAPrivateCopyUntilTheScaleIsUniformAgain) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f}});
    MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
    Transform& transform = *renderer.GetGameObject().GetTransformPtr();
    EXPECT_EQ(renderer.GetMeshToDraw(), &mesh);
    transform.SetLocalScale(Vector3f(2, 1, 1));
    Mesh* copy = renderer.GetMeshToDraw();
    ASSERT_NE(copy, &mesh);
    std::vector<Vector3f> scaled(copy->GetVertexCount());
    copy->GetVertices(scaled.data());
    EXPECT_FLOAT_EQ(scaled[1].x, 0.5f);
    // Moving without rescaling keeps the copy.
    transform.SetLocalPosition(Vector3f(0.1f, 0, 0));
    EXPECT_EQ(renderer.GetMeshToDraw(), copy);
    transform.SetLocalScale(Vector3f(1, 1, 1));
    EXPECT_EQ(renderer.GetMeshToDraw(), &mesh);
    EXPECT_FALSE(renderer.HasScaledMesh());
}

// The player's shutdown destroys every object in turn, the renderer's private copy among them.
TEST_F(MeshRendererDrawingTest, ARendererWhosePrivateCopyWentFirstLetsGoOfItOnce) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f}});
    MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
    renderer.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(2, 1, 1));
    Mesh* copy = renderer.GetMeshToDraw();
    ASSERT_NE(copy, &mesh);
    Object::DestroySingleObject(copy);
    renderer.FreeScaledMesh();
    EXPECT_FALSE(renderer.HasScaledMesh());
}

// A script that lists every mesh, hidden ones too (Resources.FindObjectsOfTypeAll), may destroy a
// renderer's private copy: the renderer drew it on from freed memory. It makes a new copy.
TEST_F(MeshRendererDrawingTest, APrivateCopyAScriptDestroyedIsMadeAgainForTheNextDraw) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f}});
    MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
    renderer.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(2, 1, 1));
    renderer.RefreshTransformInfo();
    RenderTexture& target = MakeTarget();
    const auto draw = [&] {
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        BatchRenderer batch;
        batch.Add(&renderer, 0, channels, renderer.GetWorldMatrix(), renderer.GetTransformType());
        batch.Flush();
        // The copy is twice as wide as the quad.
        EXPECT_TRUE(PixelNear(ReadPixel(24, 8), 255, 0, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(40, 8), 0, 0, 0, 255));
        EndTargetFrame();
    };
    const auto liveMeshes = [] {
        dynamic_array<Object*> meshes(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassMesh, &meshes, true);
        return std::vector<Object*>(meshes.begin(), meshes.end());
    };
    draw();
    Mesh* copy = renderer.GetMeshToDraw();
    ASSERT_NE(copy, &mesh);
    std::vector<Object*> live = liveMeshes();
    ASSERT_NE(std::find(live.begin(), live.end(), copy), live.end());
    DestroyObjectHighLevel(copy, false);
    draw();
    live = liveMeshes();
    Mesh* drawn = renderer.GetMeshToDraw();
    ASSERT_NE(std::find(live.begin(), live.end(), drawn), live.end());
    EXPECT_NE(drawn, &mesh);
    renderer.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(1, 1, 1));
    EXPECT_EQ(renderer.GetMeshToDraw(), &mesh);
    EXPECT_EQ(liveMeshes().size(), live.size() - 1);
}

// Cutting the sub-mesh list cuts the indices the device holds too: a mesh cut to its first quad
// and then to that quad's four vertices went on drawing from indices it no longer had, and the
// device refused every draw as reading past the vertices.
TEST_F(MeshRendererDrawingTest, AMeshCutToFewerSubmeshesAndVerticesStillDraws) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.5f, 1.0f, 1.0f}});
    MeshRenderer& renderer = MakeRenderer(mesh, Vector3f(0, 0, 0));
    RenderTexture& target = MakeTarget();
    DrawRenderer(renderer, BeginTargetFrame(target));
    EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 255, 0, 0, 255));
    EndTargetFrame();

    mesh.SetSubMeshCount(1);
    std::vector<Vector3f> positions(mesh.GetVertexCount());
    mesh.GetVertices(positions.data());
    ASSERT_TRUE(mesh.SetVertices(positions.data(), 4));
    OrvexTest::LogCapture log;
    DrawRenderer(renderer, BeginTargetFrame(target));
    EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 48), 0, 0, 0, 255));
    EndTargetFrame();
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
}

// A line list with an odd index count draws its whole lines and leaves the last index alone; in a
// dynamic batch that index paired with the next member's first, and every later line of that
// member was drawn between the wrong vertices.
TEST_F(MeshRendererDrawingTest, LinesOfAnOddIndexCountBatchAsTheyDrawAlone) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}});
    // One line along pixel row 16, and a third vertex that no line reaches.
    const float row = 16.5f / 64.0f;
    const Vector3f positions[3] = {{0.1f, row, 0}, {0.9f, row, 0}, {0.5f, 0.9f, 0}};
    const Vector3f normals[3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    const uint16_t line[3] = {0, 1, 2};
    ASSERT_TRUE(mesh.SetIndices(line, 0, 0, kMeshTopologyLines, Mesh::kIndices16Bit));
    ASSERT_TRUE(mesh.SetVertices(positions, 3));
    ASSERT_TRUE(mesh.SetNormals(normals, 3));
    ASSERT_TRUE(mesh.SetIndices(line, 3, 0, kMeshTopologyLines, Mesh::kIndices16Bit));
    std::vector<MeshRenderer*> renderers;
    for (float y : {0.0f, 0.5f}) renderers.push_back(&MakeRenderer(mesh, Vector3f(0, y, 0)));
    RenderTexture& target = MakeTarget();
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    const int before = DrawCalls();
    BatchRenderer batch;
    for (MeshRenderer* renderer : renderers)
        batch.Add(renderer, 0, channels, renderer->GetWorldMatrix(), renderer->GetTransformType());
    batch.Flush();
    EXPECT_EQ(DrawCalls() - before, 1);
    for (int y : {16, 48}) EXPECT_TRUE(PixelNear(ReadPixel(32, y), 255, 0, 0, 255)) << "row " << y;
    EndTargetFrame();
}

TEST(DynamicBatchLimits, SubmeshesTooLargeForTheirPassStayOut) {
    struct Case {
        uint32_t vertices;
        uint32_t passMask;
        bool batched;
    };
    const Case cases[] = {{300, 0x7, true}, {301, 0x1, false}, {300, 0xF, false}, {225, 0xF, true}};
    Mesh mesh(kMemGeometry);
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetVertices(positions, 3);
    const uint16_t indices[3] = {0, 1, 2};
    mesh.SetIndices(indices, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    for (const Case& c : cases)
        EXPECT_EQ(CanDynamicBatchMesh(mesh, c.passMask, c.vertices), c.batched) << c.vertices << " " << c.passMask;
    mesh.SetStreamCompression(1);
    EXPECT_FALSE(CanDynamicBatchMesh(mesh, 0x7, 3));
}

TEST_F(MeshRendererDrawingTest, TheMeshFilterKeepsTheRendererOnItsMesh) {
    Mesh& first = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}});
    Mesh& second = MakeQuadMesh({{0.5f, 0.5f, 1.0f, 1.0f}});
    GameObject& object = *CreateGameObject("Filtered", "Transform", "MeshFilter", nullptr);
    MeshFilter& filter = *static_cast<MeshFilter*>(object.QueryComponentExactClassID(kClassMeshFilter));
    filter.SetSharedMesh(&first);
    std::string error;
    // A renderer added after the filter shows the mesh at once.
    MeshRenderer& renderer = *static_cast<MeshRenderer*>(AddComponent(object, kClassMeshRenderer, nullptr, &error));
    EXPECT_EQ(renderer.GetCachedMesh(), &first);
    filter.SetSharedMesh(&second);
    EXPECT_EQ(renderer.GetCachedMesh(), &second);
    // Reading the filter's own mesh makes one copy and points both at it.
    Mesh* instance = filter.GetInstantiatedMesh();
    ASSERT_NE(instance, &second);
    EXPECT_EQ(filter.GetInstantiatedMesh(), instance);
    EXPECT_EQ(filter.GetSharedMesh(), instance);
    EXPECT_EQ(renderer.GetCachedMesh(), instance);
    KeepForCleanup(*instance);
    // A deleted mesh leaves the renderer with nothing to draw.
    DestroyKept(*instance);
    EXPECT_EQ(renderer.GetCachedMesh(), nullptr);
    EXPECT_EQ(renderer.GetMeshToDraw(), nullptr);
}

TEST_F(MeshRendererDrawingTest, FinishingTheMeshFilterPutsTheRendererBackOnItsMesh) {
    Mesh& first = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}});
    Mesh& second = MakeQuadMesh({{0.5f, 0.5f, 1.0f, 1.0f}});
    GameObject& object = *CreateGameObject("Filtered", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    MeshFilter& filter = *static_cast<MeshFilter*>(object.QueryComponentExactClassID(kClassMeshFilter));
    MeshRenderer& renderer = *static_cast<MeshRenderer*>(object.QueryComponentExactClassID(kClassMeshRenderer));
    // The link to the game object as a load may leave it: held as a pointer, or still as the ID.
    for (const bool linkHeldAsID : {false, true}) {
        filter.SetSharedMesh(&first);
        renderer.SetSharedMesh(&second);
        ASSERT_EQ(renderer.GetCachedMesh(), &second);
        if (linkHeldAsID) filter.SetGameObjectInstanceIDInternal(object.GetInstanceID());
        filter.FinishLoad(kAwakeFromRead);
        EXPECT_EQ(renderer.GetCachedMesh(), &first) << linkHeldAsID;
        EXPECT_EQ(filter.GetGameObjectPtr(), &object) << linkHeldAsID;
    }
}

}}  // namespace ::ORVEX_FILE_ID
