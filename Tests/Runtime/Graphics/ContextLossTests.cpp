// Losing the GL context: the device reloads its resources and the engine's textures, shaders and
// render textures come back, so a mesh, a dynamic mesh, a mesh that is no longer readable, a
// dynamic batch, a texture and a render texture draw the same pixels as before, with no GL error
// on the way.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/GraphicsResourceReloading.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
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

// Probe points of the scene: the corners of its quads, and a spot nothing covers.
const std::array<int, 2> kProbes[] = {{8, 8},   {24, 24}, {40, 8},  {56, 24},  {8, 40}, {24, 56},
                                      {40, 40}, {56, 40}, {40, 56}, {56, 56}, {24, 40}, {8, 56}};

class ContextLossTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        m_PreviousReload = GetGraphicsResourceReloadFunction();
        SetGraphicsResourceReloadFunction(&ReloadEngineGraphicsResources);
        m_TexturedShader = MakeShader(WithES3SubPrograms(TexturedShaderText("Test/Textured", "texel")));
        ASSERT_TRUE(m_TexturedShader->IsSupported());
        m_Textured = Material::CreateMaterial(*m_TexturedShader, 0);
        // Red left, blue right: sampled at the texel centres.
        m_Texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        m_Texture->Reset();
        KeepForCleanup(*m_Texture);
        ASSERT_TRUE(m_Texture->InitTexture(2, 1, kTexFormatRGBA32, 0));
        const ColorRGBAf texels[2] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        ASSERT_TRUE(m_Texture->SetPixels(0, 0, 2, 1, 2, texels, 0, 0));
        m_Texture->SetFilterMode(kTexFilterNearest);
        m_Texture->Apply(false, false);
        m_Textured->SetTexture(Quillet::FastPropertyName("_MainTex").index, m_Texture);
    }
    void TearDown() override {
        SetGraphicsResourceReloadFunction(m_PreviousReload);
        DestroyTestObject(m_Textured);
        DrawingTest::TearDown();
        DestroyTestObject(m_TexturedShader);
    }

    // Into the render texture: a plain mesh (lower left), a dynamic mesh (lower right), two meshes
    // of one dynamic batch (upper left) beside a mesh that is no longer readable, and the textured
    // mesh (upper right).
    void BuildScene() {
        Mesh& plain = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}});
        Mesh& dynamic = MakeQuadMesh({{0.5f, 0.0f, 1.0f, 0.5f}});
        dynamic.MarkDynamic();
        Mesh& small = MakeQuadMesh({{0.0f, 0.0f, 0.25f, 0.25f}});
        Mesh& textured = MakeQuadMesh({{0.5f, 0.5f, 1.0f, 1.0f}});
        const Vector2f uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        textured.SetUv(0, uvs, 4);
        // No longer readable, as a loaded level's meshes are: it gave its data up once uploaded.
        Mesh& sealed = MakeQuadMesh({{0.25f, 0.5f, 0.5f, 0.75f}});
        sealed.UploadMeshData(true);
        m_Alone = {&MakeRenderer(plain, Vector3f(0, 0, 0)), &MakeRenderer(dynamic, Vector3f(0, 0, 0)),
                   &MakeRenderer(sealed, Vector3f(0, 0, 0))};
        m_Batched = {&MakeRenderer(small, Vector3f(0, 0.5f, 0)), &MakeRenderer(small, Vector3f(0.25f, 0.75f, 0))};
        m_TexturedRenderer = &MakeRenderer(textured, Vector3f(0, 0, 0));
        m_TexturedRenderer->SetMaterial(m_Textured, 0);
        m_Target = &MakeTarget();
    }

    static void DrawAlone(MeshRenderer& renderer, const ChannelBindingSet& channels) {
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
        renderer.Render(0, channels);
    }

    std::vector<std::array<int, 4>> DrawScene() {
        const ChannelBindingSet* channels = BeginTargetFrame(*m_Target);
        const int before = DrawCalls();
        for (MeshRenderer* renderer : m_Alone) DrawAlone(*renderer, *channels);
        BatchRenderer batch;
        for (MeshRenderer* renderer : m_Batched)
            batch.Add(renderer, 0, channels, renderer->GetWorldMatrix(), renderer->GetTransformType());
        batch.Flush();
        DrawAlone(*m_TexturedRenderer, *m_Textured->SetPass(0, 0));
        // The plain, the dynamic and the unreadable mesh alone, the two small ones in one batch,
        // the textured one.
        EXPECT_EQ(DrawCalls() - before, 5);
        std::vector<std::array<int, 4>> pixels;
        for (const std::array<int, 2>& probe : kProbes) pixels.push_back(ReadPixel(probe[0], probe[1]));
        EndTargetFrame();
        return pixels;
    }

    GraphicsResourceReloadFunction m_PreviousReload = nullptr;
    Shader* m_TexturedShader = nullptr;
    Material* m_Textured = nullptr;
    Texture2D* m_Texture = nullptr;
    std::vector<MeshRenderer*> m_Alone;
    std::vector<MeshRenderer*> m_Batched;
    MeshRenderer* m_TexturedRenderer = nullptr;
    RenderTexture* m_Target = nullptr;
};

std::string Describe(const std::vector<LoggedMessage>& messages) {
    std::string text;
    for (const LoggedMessage& message : messages) text += message.message + "\n";
    return text;
}

TEST_F(ContextLossTest, EverythingDrawsTheSamePixelsAfterTheContextIsLostAndReloaded) {
    BuildScene();
    const std::vector<std::array<int, 4>> before = DrawScene();
    const std::array<int, 4> red = {255, 0, 0, 255}, blue = {0, 0, 255, 255}, black = {0, 0, 0, 255};
    const std::vector<std::array<int, 4>> expected = {red, red, red, red, red, red, red, blue, red, blue, red, black};
    ASSERT_EQ(before.size(), expected.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(PixelNear(before[i], expected[i][0], expected[i][1], expected[i][2], expected[i][3]))
            << kProbes[i][0] << "," << kProbes[i][1];

    LogCapture log;
    StartGLCallRecording();
    ASSERT_TRUE(DropTestContext());
    StopGLCallRecording();
    // Names of the lost context may be GL's again for what was just reloaded: none is deleted.
    for (const char* call : {"DeleteTextures", "DeleteBuffers", "DeleteFramebuffers", "DeleteRenderbuffers",
                             "DeleteProgram", "DeleteShader"})
        EXPECT_EQ(CountRecordedGLCalls(call), 0u) << call;
    EXPECT_GT(CountRecordedGLCalls("TexImage2D"), 0u);  // the texture went up again
    ClearRecordedGLCalls();
    const std::vector<std::array<int, 4>> after = DrawScene();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
    // The scene draws again frame after frame.
    EXPECT_EQ(DrawScene(), before);
}

// Lost in the middle of a frame, with the render texture the target: the frame goes on into the
// back buffer without a GL error, the target is made again at the next frame's first use, and that
// frame draws what the frames before the loss drew.
TEST_F(ContextLossTest, AContextLostInMidFrameLeavesTheNextFrameDrawingTheSame) {
    BuildScene();
    const std::vector<std::array<int, 4>> before = DrawScene();
    LogCapture log;
    const ChannelBindingSet* channels = BeginTargetFrame(*m_Target);
    DrawAlone(*m_Alone[0], *channels);
    ASSERT_TRUE(DropTestContext());
    EXPECT_FALSE(m_Target->IsCreated());
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
    channels = m_Material->SetPass(0, 0);
    ASSERT_NE(channels, nullptr);
    DrawAlone(*m_Alone[1], *channels);
    DrawAlone(*m_TexturedRenderer, *m_Textured->SetPass(0, 0));
    EndTargetFrame();
    EXPECT_EQ(DrawScene(), before);
    EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
}

// Lost at each step of a frame in turn, the same context frame after frame: every loss logs
// nothing and the next frame draws what the frames before drew. On the ES 3.0 device the vertex
// buffers' names stayed in the memory records until their storage was rebuilt, after the new
// context had given the same names out again: a loss just after a batch was drawn logged
// "already registered", and the new buffer's record was dropped with the old one.
TEST_F(ContextLossTest, AContextLostAtAnyStepOfAFrameLeavesTheNextFrameDrawingTheSame) {
    BuildScene();
    const std::vector<std::array<int, 4>> before = DrawScene();
    const ColorRGBAf texels[2] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (int lostAt = 0; lostAt < 12; ++lostAt) {
        SCOPED_TRACE(testing::Message() << "lost after step " << lostAt);
        LogCapture log;
        int step = 0;
        const auto next = [&] {
            if (step++ == lostAt) {
                EXPECT_TRUE(DropTestContext());
            }
        };
        next();
        BeginTargetFrame(*m_Target);
        next();
        for (MeshRenderer* renderer : m_Alone) {
            DrawAlone(*renderer, *m_Material->SetPass(0, 0));
            next();
        }
        BatchRenderer batch;
        for (MeshRenderer* renderer : m_Batched) {
            batch.Add(renderer, 0, m_Material->SetPass(0, 0), renderer->GetWorldMatrix(), renderer->GetTransformType());
            // The held draws point at the channels of the pass, which the loss's shader reload frees:
            // the device delivers a loss between frames, where no batch is held, so the batch goes out
            // first (drawn after the loss, it read freed memory, which only the sanitized build shows).
            if (step == lostAt) batch.Flush();
            next();
        }
        batch.Flush();
        next();
        ASSERT_TRUE(m_Texture->SetPixels(0, 0, 2, 1, 2, texels, 0, 0));
        next();
        m_Texture->Apply(false, false);
        next();
        DrawAlone(*m_TexturedRenderer, *m_Textured->SetPass(0, 0));
        next();
        ReadPixel(8, 8);
        EndTargetFrame();
        next();
        EXPECT_EQ(DrawScene(), before);
        EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
    }
}

// Lost while an anti-aliased render texture is the target: its surfaces are let go with the lost
// context, not resolved first, which on the ES 3.0 device blitted between framebuffers made in the
// new context around renderbuffer names it does not have.
TEST_F(ContextLossTest, AnAntiAliasedTargetLostInMidFrameIsLetGoWithoutAResolve) {
    BuildScene();
    RenderTexture& target = MakeTarget();
    target.Release();
    target.SetAntiAliasing(4);
    LogCapture log;
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    DrawAlone(*m_Alone[0], *channels);
    ASSERT_TRUE(DropTestContext());
    EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
    EXPECT_FALSE(target.IsCreated());
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
    EndTargetFrame();
    BeginTargetFrame(target);
    EXPECT_EQ(RenderTexture::GetActive(), &target);
    EndTargetFrame();
    EXPECT_EQ(DrawScene()[0], (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
}

// A target with mip maps made after rendering, left just before the loss: the ES 2.0 device made
// those mip maps at its next binding, which came while it reloaded, from the lost context's name
// of the texture (an empty texture in the new context, and a GL error).
TEST_F(ContextLossTest, AMipmappedTargetLeftJustBeforeTheLossMakesNoMipsFromTheLostTexture) {
    BuildScene();
    RenderTexture& target = MakeTarget();
    target.Release();
    target.SetMipMap(true);
    LogCapture log;
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    DrawAlone(*m_Alone[0], *channels);
    EndTargetFrame();
    ASSERT_TRUE(log.Get().empty()) << Describe(log.Get());
    ASSERT_TRUE(DropTestContext());
    EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
    BeginTargetFrame(target);
    DrawAlone(*m_Alone[0], *m_Material->SetPass(0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 255, 0, 0, 255));
    EndTargetFrame();
    EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
}

// A texture that gave its pixels up cannot come back after the loss. The name it had belongs to
// the lost context, and the new one gives it out again: textures made after the loss must not
// share it, nor may destroying the lost texture delete theirs.
TEST_F(ContextLossTest, ATextureThatCannotComeBackSharesNoNameWithTexturesMadeAfterTheLoss) {
    auto makeTexture = [this](const ColorRGBAf& colour) {
        Texture2D* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        texture->Reset();
        EXPECT_TRUE(texture->InitTexture(1, 1, kTexFormatRGBA32, 0));
        EXPECT_TRUE(texture->SetPixels(0, 0, 1, 1, 1, &colour, 0, 0));
        return texture;
    };
    Texture2D* lost = makeTexture({1, 0, 0, 1});
    lost->Apply(false, true);
    ASSERT_NE(TextureIdMap::QueryNativeTexture(lost->GetTextureID()), 0u);
    ASSERT_TRUE(DropTestContext());

    std::vector<Texture2D*> made;
    for (int i = 0; i < 32; ++i) {
        made.push_back(makeTexture({0, 1, 0, 1}));
        KeepForCleanup(*made.back());
        made.back()->Apply(false, false);
    }
    const uint32_t lostName = TextureIdMap::QueryNativeTexture(lost->GetTextureID());
    for (Texture2D* texture : made) {
        const uint32_t name = TextureIdMap::QueryNativeTexture(texture->GetTextureID());
        ASSERT_NE(name, 0u);
        EXPECT_NE(name, lostName);
    }
    DestroyTestObject(lost);
    for (Texture2D* texture : made)
        EXPECT_TRUE(gGL.IsTexture(TextureIdMap::QueryNativeTexture(texture->GetTextureID())));
}

// An unreadable mesh kept its indices for a lost context after giving them to the GPU. A script
// cut its sub-meshes, the context was lost and those indices came back whole: a sub-mesh added
// next started past them, and a copy of the mesh was refused with a load error.
TEST_F(ContextLossTest, SubMeshesCutFromAnUnreadableMeshStayCutAfterTheLoss) {
    for (size_t lowered : {size_t(1), size_t(0)}) {
        SCOPED_TRACE(lowered);
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 1.0f, 0.5f}});
        // Drawn, then made dynamic: once back, its small index array is drawn from memory, so the
        // mesh holds it.
        ASSERT_NE(mesh.GetSharedVBO(0), nullptr);
        mesh.MarkDynamic();
        mesh.UploadMeshData(true);
        mesh.SetSubMeshCount(lowered);
        ASSERT_TRUE(DropTestContext());
        const ChannelBindingSet* channels = BeginTargetFrame(MakeTarget());
        VBO* vbo = mesh.GetSharedVBO(channels->usedSources);
        if (lowered == 1) {
            ASSERT_NE(vbo, nullptr);
            const SubMesh& sub = mesh.GetSubMesh(0);
            vbo->DrawIndexed(*channels, sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
            EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 255, 0, 0, 255));
            EXPECT_TRUE(PixelNear(ReadPixel(48, 16), 0, 0, 0, 255));
        }
        EndTargetFrame();
        mesh.SetSubMeshCount(2);
        EXPECT_EQ(mesh.GetSubMesh(1).firstByte, lowered * 12);
        LogCapture log;
        Mesh* copy = static_cast<Mesh*>(CloneObject(mesh));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
        EXPECT_EQ(copy->GetVertexCount(), 8u);
        ASSERT_EQ(copy->GetSubMeshCount(), 2u);
        EXPECT_EQ(copy->GetSubMesh(0).indexCount, lowered * 6);
        DestroyTestObject(copy);
    }
}

// A script asking a level object's filter for its own mesh takes the unreadable shared mesh over in
// place, which runs its upload again with its data already on the GPU. That upload dropped the
// copy kept for a lost context: after a loss the mesh drew nothing, and copies of it were refused.
TEST_F(ContextLossTest, AnUnreadableMeshTakenOverInPlaceComesBackAfterTheLoss) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 0.5f}});
    mesh.UploadMeshData(true);
    ASSERT_EQ(mesh.GetVertexData().GetDataPtr(), nullptr);
    GameObject& owner = *CreateGameObject("Owner", "Transform", nullptr);
    ASSERT_EQ(Mesh::InstantiateForOwner(&mesh, owner), &mesh);
    ASSERT_TRUE(DropTestContext());
    LogCapture log;
    const ChannelBindingSet* channels = BeginTargetFrame(MakeTarget());
    VBO* vbo = mesh.GetSharedVBO(channels->usedSources);
    ASSERT_NE(vbo, nullptr);
    const SubMesh& sub = mesh.GetSubMesh(0);
    vbo->DrawIndexed(*channels, sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 16), 255, 0, 0, 255));
    EndTargetFrame();
    Mesh* copy = static_cast<Mesh*>(CloneObject(mesh));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Get().empty()) << Describe(log.Get());
    EXPECT_EQ(copy->GetVertexCount(), 4u);
    EXPECT_EQ(copy->GetSubMesh(0).indexCount, 6u);
    DestroyTestObject(copy);
    DestroyObjectHighLevel(&owner);
}

}}  // namespace ::ORVEX_FILE_ID
